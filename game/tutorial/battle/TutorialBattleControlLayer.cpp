#include "game/tutorial/battle/TutorialBattleControlLayer.h"

#include "game/battle/flow/BattleManager.h"
#include "game/script/layout/CCBHandlerNode.h"
#include "game/script/layout/CCBManager.h"

using namespace engine;
using SPlayer::CCBHandlerNode;

namespace {

constexpr int kOKMarkZ = 500;

}  // namespace

CCBHandlerNode* TutorialBattleControlLayer::addMarker(const char* file, const char* removingTimeline, Point at,
                                                      int zOrder) {
    // The reader has reported a file that it cannot read; an empty marker would never end, and so never leave.
    CCBHandlerNode* node = SPlayer::CCBManager::sharedManager()->createNodeWithHandler(file);
    if (!node->getNode()) return nullptr;
    if (removingTimeline) node->isAutoRemoveOnFinish(true, removingTimeline);
    battle().getBattleLayer()->addChild(node, zOrder);
    node->setPosition(at);
    return node;
}

void TutorialBattleControlLayer::showOKMark() {
    addMarker("view/BattleTutorial/Tutorial_OKMark.ccbi", CCBHandlerNode::kDefaultTimeline, {}, kOKMarkZ);
}
