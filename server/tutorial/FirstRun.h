#pragma once

#include "server/core/Request.h"

namespace server {

/// The steps of the first run, as "tutorial_flg" counts them. Each request moves the flag on from the step before it
/// only; asked again later, it answers as it did and grants nothing a second time.
namespace firstRun {

constexpr int finished = 0;
constexpr int naming = 1;
constexpr int starterChoice = 2;
constexpr int tutorialBattle = 3;
constexpr int partyLesson = 4;
constexpr int powerupLesson = 5;
constexpr int gacha = 6;
constexpr int gachaDrawn = 7;
constexpr int download = 8;

/// The floor of the first battle, whose win ends the step `tutorialBattle`.
constexpr int tutorialDungeon = 0;

/// The grimoires that a new player chooses the first of their party from, in the order offered.
constexpr int starterIds[] = {1, 5, 9};

/// Whether the player has passed `step`, or is at it. A finished run has passed them all.
bool hasReached(const Player& player, int step);

/// Moves the flag on from `step`, when it stands there.
void advanceFrom(Player& player, int step);

/// What the starter choice gives: the starter set, and one more grimoire of the starter's colour, which stays outside
/// the party through the party lesson so that the powerup lesson can feed it to the starter.
void giveFirstRunSet(World& world, Player& player, int starter);

}  // namespace firstRun

/// The naming, the starter choice and the steps of the tutorial that only move the flag.
void addFirstRunRoutes(Routes& routes);

}  // namespace server
