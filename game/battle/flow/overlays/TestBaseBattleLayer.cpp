/*
 * Puts a picture of the running battle and a dimmer behind an overlay, and renews the picture when
 * the window turns; BaseInit must come before SetPos or a turn, which use its dimmer.
 */
#include "game/battle/flow/overlays/TestBaseBattleLayer.h"

#include "game/battle/flow/BattleManager.h"

using namespace engine;

namespace {

constexpr int kDimmerOpacity = 180;
constexpr float kItemPitch = 72;

}  // namespace

void TestBaseBattleLayer::BaseInit() {
    ResetScreenShot();
    dimmer_ = BattleManager::CreateBlackBG();
    dimmer_->setOpacity(kDimmerOpacity);
    addChild(dimmer_, 0, kNoTag);
}

void TestBaseBattleLayer::ResetScreenShot() {
    if (backdrop_) backdrop_->removeFromParent();
    backdrop_ = add(battle().CreateScreenShot(), winCenter(), kBackdropZ);
}

void TestBaseBattleLayer::SetPos() {
    float y = winSize().height;
    // In a window 960 high the items land at 888, 816 and so on.
    for (Node* item : items_) item->setPosition(winCenter().x, y -= kItemPitch);
    dimmer_->setPosition(winCenter());
    dimmer_->setScale(winSize().width, winSize().height);
}

void TestBaseBattleLayer::turnTo(SystemFlag orientation) {
    // The battle turns first, so that the new picture shows its new layout.
    battle().turnTo(orientation);
    ResetScreenShot();
    SetPos();
}
