#include "game/tutorial/battle/TutorialBattleControlLayer.h"

#include "game/battle/flow/BattleManager.h"
#include "game/script/layout/CCBManager.h"

using namespace engine;

namespace {

constexpr int kOKMarkZ = 500;

}  // namespace

void TutorialBattleControlLayer::showOKMark() {
    auto* mark =
        SPlayer::CCBManager::sharedManager()->createNodeWithHandler("view/BattleTutorial/Tutorial_OKMark.ccbi");
    if (!mark) return;
    mark->isAutoRemoveOnFinish(true, SPlayer::CCBHandlerNode::kDefaultTimeline);
    battle().getBattleLayer()->addChild(mark, kOKMarkZ);
}
