/*
 * Plays the boss warning over a picture of the battle. The first update starts the animation,
 * whose timeline calls back through BossAnimationCCBLayer to change the ground midway, and later
 * updates poll for its end and pop the scene. The music is tended on each update.
 */
#include "game/battle/flow/overlays/BossBattleAnimationScene.h"

#include "game/app/platform/DeviceScreenUtil.h"
#include "game/battle/flow/BattleMusic.h"
#include "game/battle/grounds/BattleGroundManager.h"
#include "game/ui/audio/AudioManager.h"

using namespace engine;

namespace {

constexpr int kAnimationZ = 999;

}  // namespace

Callback<> BossAnimationCCBLayer::onResolveTimelineCallback(const std::string& name) {
    if (name == "ChangeToBossMap") return bind(this, &BossAnimationCCBLayer::ChangeToBossMap);
    return {};
}

void BossAnimationCCBLayer::ChangeToBossMap() {
    // The layer finds its scene through its parents, so the callback must come while it is
    // attached.
    findAncestor<BossBattleAnimationScene>()->showBossGround();
}

Scene* BossBattleAnimationScene::scene() {
    return Scene::createWith(create());
}

bool BossBattleAnimationScene::init() {
    BaseInit();
    dimmer_->setVisible(false);
    scheduleUpdate();
    return true;
}

void BossBattleAnimationScene::continueBossMusic() {
    AudioManager* audio = AudioManager::getInstance();
    if (audio->isPlayindSound(battleMusic::BossIntro) != 0) return;
    audio->stopBGM();
    audio->playBGM(battleMusic::BossLoop, true);
}

void BossBattleAnimationScene::update(float) {
    // The flag is set as it is read, so start runs on the first update only.
    if (!std::exchange(started_, true)) start();
    continueBossMusic();
    if (!animation_ || animation_->isFinished()) close();
}

void BossBattleAnimationScene::start() {
    DeviceScreenUtil::setScreenOrientationFixed(true);
    animation_ = OverlayAnimation::read<BossAnimationCCBLayer>("view/Boss.ccbi", "BossAnimationCCBLayer");
    addChild(animation_, kAnimationZ);
    // Without a layout no timeline would call for the change, so it is made here, and the same
    // update closes the scene.
    if (!animation_) showBossGround();
}

void BossBattleAnimationScene::showBossGround() {
    BattleGroundManager* grounds = BattleGroundManager::GetInstance();
    grounds->ChangeGroundTo(BattleGroundManager::kBossGround);
    grounds->Update();
    // Comes after the ground's update, or the picture would still show the road.
    ResetScreenShot();
}

void BossBattleAnimationScene::close() {
    if (animation_) std::exchange(animation_, nullptr)->removeFromParent();
    unscheduleUpdate();
    // Releases the orientation that start fixed.
    DeviceScreenUtil::setScreenOrientationFixed(false);
    director().popScene();
}
