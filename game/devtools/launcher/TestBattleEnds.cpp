/*
 * Ends a test battle without reporting an outcome. The clear, game-over and give-up hooks all run
 * leaveTestBattle(), which pops the end screen, drops the stored battle and has the running one
 * leave for a launcher. The continue overlay instead revives the party and pops itself, so the
 * battle beneath goes on.
 */
#include "game/devtools/launcher/TestBattleEnds.h"

#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/devtools/launcher/TestBattleTitle.h"

using namespace engine;

namespace {

constexpr char kFont[] = "Thonburi";
constexpr float kFontSize = 40;
constexpr int kSwallowingPriority = 0;

}  // namespace

void leaveTestBattle() {
    director().popScene();
    // A test battle is not one to be resumed by the title.
    BattleModel::clear();
    battle().leaveFor(TestBattleTitle::sceneOrHub());
}

void ClearScene2::startSaveWin() {
    leaveTestBattle();
}

void GameOverScene2::startSaveLose() {
    leaveTestBattle();
}

void BattleOptionMenuScene2::sendGiveup() {
    setTouchEnabled(false);
    leaveTestBattle();
}

bool TestContinueScene::init() {
    if (!BattleSubLayer::init()) return false;
    menu_ = add(Menu::create(MenuItemLabel::create("return", kFont, kFontSize, bind(this, &TestContinueScene::revive))),
                winCenter());
    // The battle under it takes no finger.
    enableTouch(kSwallowingPriority);
    return true;
}

void TestContinueScene::setPortraitLayout() {
    BattleSubLayer::setPortraitLayout();
    // menu_ is null until init() has built it, so an earlier layout pass moves nothing here.
    if (menu_) menu_->setPosition(winCenter());
}

void TestContinueScene::setLandscapeLayout() {
    BattleSubLayer::setLandscapeLayout();
    if (menu_) menu_->setPosition(winCenter());
}

void TestContinueScene::revive() {
    // Disabled first, so a second tap cannot revive and pop again.
    menu_->setEnabled(false);
    playerManager().PlayerRevival();
    director().popScene();
}
