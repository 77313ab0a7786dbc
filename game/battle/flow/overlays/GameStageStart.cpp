/*
 * Shows the stage banner over the battle and pops itself when the timeline ends. closeScene is the
 * single way out, reached from the timeline or, without a layout, from the scheduler, and it also
 * clears the battle's bannerShowing flag.
 */
#include "game/battle/flow/overlays/GameStageStart.h"

#include "game/battle/flow/BattleManager.h"
#include "game/ui/layout/CCBManager.h"

using namespace engine;

namespace {

constexpr int kBannerZ = 9999;

}  // namespace

Scene* GameStageStart::scene() {
    return Scene::createWith(create());
}

/// The banner is made long before it shows, so the battle's picture waits for `onEnter`.
bool GameStageStart::init() {
    enableTouch(Menu::kTouchPriority);

    CCBManager* layouts = CCBManager::getInstance();
    layouts->addLoader("StageStart", CCBILayerLoader<CCBILayer>::loader());
    CCBILayer* banner = layouts->readFile("view/StageStart/StageStart.ccbi");
    if (!banner) {
        // init runs while the scene is still being made, so closing at once would pop a different
        // scene.
        scheduleOnce(bind(this, &GameStageStart::closeScene));
        return true;
    }
    addPinned(banner, kBannerZ, fromCenter());
    // Set before the timeline runs, so that its end is not missed.
    banner->setTimelineEndCallback(bind(this, &GameStageStart::closeScene));
    banner->getCCBAnimationManager()->runAnimationsForSequenceNamed("Default Timeline");
    return true;
}

void GameStageStart::onEnter() {
    BattleSubLayer::onEnter();
    retakeBackdrop();
}

void GameStageStart::closeScene() {
    director().popScene();
    battle().bannerShowing = false;
}

void GameStageStart::setPortraitLayout() {
    // Only the flag is noted here; unlike the base class, this neither turns the battle nor
    // retakes the picture.
    battle().flags().setOrientation(SystemFlag::Portrait);
}

void GameStageStart::setLandscapeLayout() {
    battle().flags().setOrientation(SystemFlag::Landscape);
}
