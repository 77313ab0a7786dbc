#pragma once

#include <functional>
#include <string>

#include "game/collection/grids/ThumbImageLayer.h"
#include "game/collection/grids/ThumbPagingLayer.h"
#include "server/core/World.h"
#include "tests/support/Game.h"

class MapScene;
class TutorialBookDetailLayer;
class TutorialGrimoirePowerupDetailLayer;
class TutorialPremiumGachaScene;
class TutorialTabMenuLayer;

namespace engine {
class MenuItem;
}

namespace support {

/// The tile of list position `index` in the grid of `Screen`.
template <class Screen>
Query tileAt(int index) {
    return ofType<ThumbImageLayer>()
        .where("at " + std::to_string(index),
               [index](engine::Node* node) {
                   return node->getTag() == index && node->findAncestor<ThumbPagingLayer>() != nullptr;
               })
        .in(ofType<Screen>());
}

/// Taps through the battle's lesson that shows, or that comes within the time, until its overlay has gone. Stops at
/// a dialog, which the caller answers.
void readLesson(Game& game, double within = 30);

/// Runs a statement on the game's local database, such as a trigger that makes its inserts fail.
void localDatabase(const std::string& sql);

/// Taps Start at the title. A first start then tells the prologue while the first download runs; this reads it to
/// its end and waits for the download.
void startFromTheTitle(Game& game, bool firstStart = true);

/// Opens the Grimoire tab's sheet of the tutorial map and taps one of its items.
void openFromGrimoireSheet(Game& game, engine::MenuItem* (TutorialTabMenuLayer::*item)() const);
/// Taps through the level-up windows, if any, until the powerup has been shown to its end.
void watchThePowerup(Game& game, TutorialGrimoirePowerupDetailLayer* detail);

/// The map's party lesson, from its first line to the map again: the fourth slot, the grimoire under the finger,
/// Action.
/// `atRest` hears "party" at the formation and "party-choice" at the choice, each once its lines are read.
void learnTheParty(Game& game, const std::function<void(const std::string& step)>& atRest = {});
/// The map's powerup lesson, from its first line to the tutorial gacha: the starter, the grimoire under the finger,
/// Action.
void learnThePowerup(Game& game);

/// Reads the tutorial gacha's summary until the summary is a button.
void readTheSummary(Game& game, TutorialPremiumGachaScene* scene);
/// Taps the summary and watches the reveal, until its last touch opens the tutorial's detail view.
TutorialBookDetailLayer* drawTheTutorialGacha(Game& game, TutorialPremiumGachaScene* scene);
/// From the summary of the tutorial gacha to the home map: the draw, the detail, the farewell, the download.
MapScene* finishTheTutorial(Game& game);

/// Makes a player who has been through the first run one whom a won floor of `scenario` has just brought to the map's
/// next lessons: the lessons of the floors before have been seen, its own have not.
void reachTheLessonsOf(server::World& world, server::Player& player, int scenario);

/// Whether the home scene runs, and no tutorial map.
bool isHomeScene();
/// Plays the lessons that the tutorial map gives after a won floor, as a player does: reads every line, takes the
/// sword in front, and taps whatever the finger points at, until the home scene takes over.
void followTheMapLessons(Game& game);

}  // namespace support
