/*
 * Swaps the pause, stage clear, continue and game over overlays for the test battle's own screens,
 * and leaves every other request to the ordinary battle.
 */
#include "game/devtools/launcher/BattleScene2.h"

#include "game/devtools/launcher/TestBattleEnds.h"

using namespace engine;

Scene* BattleScene2::createOverlay(SystemFlag request) {
    switch (request) {
        case SystemFlag::PauseMenu: return BattleOptionMenuScene2::scene();
        case SystemFlag::StageClear: return ClearScene2::scene();
        case SystemFlag::Continue: return TestContinueScene::scene();
        case SystemFlag::GameOver: return GameOverScene2::scene();
        default: return BattleScene::createOverlay(request);
    }
}
