#pragma once

#include <functional>
#include <string>

#include "game/tutorial/battle/TutorialBattleLayer.h"
#include "server/core/World.h"
#include "server/player/Player.h"
#include "tests/support/Game.h"

class MapScene;
class TutorialBattleScene;

namespace support {

// The first run of a new install, step by step, as a player takes it: the account, the name, the starter, the first
// battle. The map's lessons that follow are in Lessons.h.

inline const Query nextButton = picture("Button/ButtonNext.png");
inline const Query nameBox = ofType<engine::EditBox>().nth(0);
/// The overlay of a lesson of the first battle.
inline const Query lessonOverlay = ofType<TutorialBattleLayer>();

/// Leaves the player only what the first run gives with the first starter, and its tutorial at `flag`.
void ownTheFirstRunSet(server::World& world, server::Player& player, int flag);
/// At the title of a new device: makes a guest account and reads the prologue while the first download runs.
void becomeAGuest(Game& game);
/// Reads up to the name box, types the name and goes on.
void giveName(Game& game, const std::string& name);
/// Goes past the offer to link an account.
void skipTheLink(Game& game);
/// Turns the carousel to the starter of `page` and says yes to it. The carousel shows the first, the third and the
/// second candidate.
void askForStarter(Game& game, int page);
/// The same, and watches the starter arrive, as a draw would.
void chooseStarter(Game& game, int page);
/// Reads the contact's stories up to the first battle.
TutorialBattleScene* enterTheTutorialBattle(Game& game);

/// The lessons of the first wave, from the first shot to the repeat question, which it leaves open. `markersRead` says
/// whether the lesson's markers can be read, and so must stand on the battle.
void learnToCut(Game& game, TutorialBattleScene* scene, bool letGoTooSoon, bool markersRead = true);
/// Every lesson of the first battle, with a hold let go too soon, a repeat and a wipe, up to its clear.
void winTheTutorialBattle(Game& game, TutorialBattleScene* scene, bool markersRead = true);

/// Cuts every block of every turn until a lesson begins.
void fightUntilLesson(Game& game, double seconds = 120);
/// Lets the enemies strike, turn after turn, until a lesson begins.
void passUntilLesson(Game& game, double seconds = 120);

/// The whole first run of a new device from its title to the home map, with the starter of `page`.
MapScene* playTheFirstRun(Game& game, int page, const std::string& name = "Mira");

}  // namespace support
