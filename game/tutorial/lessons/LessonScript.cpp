/*
 * Gives the lesson screens a script player looked up by script name, so screens that ask for the
 * same script share one player and its progress.
 */
#include "game/tutorial/lessons/LessonScript.h"

#include "game/script/player/ScriptPlayerManager.h"
#include "game/ui/screens/OrientedLayout.h"

using namespace engine;

namespace lesson {

ScriptPlayer* setUpPlayer(const std::string& script) {
    ScriptPlayer* player = ScriptPlayerManager::getInstance()->getScriptPlayer(script);
    // A player with a parent is already in use; setting it up again would restart its script.
    if (player->getParent()) return player;
    player->setAssetPathDirectory("Scenario/defs/");
    player->setSceneFile("Scenario/Demo_Shared/DemoScene_PL.ccbi", "Scenario/Demo_Shared/DemoScene_LS.ccbi");
    player->isRotatable(true);
    player->buildScene(isWindowLandscape() ? DEVICE_ORIENTATION::Landscape : DEVICE_ORIENTATION::Portrait);
    player->playScript(script);
    return player;
}

void resume(ScriptPlayer* player) {
    if (player && player->isPausing()) player->resume();
}

}  // namespace lesson
