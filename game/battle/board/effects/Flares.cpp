/*
 * Puts lights on the battle's UI layer and keeps them in one list until the last has finished. A
 * light counts as running while its node has an action, so actions serve as timers here.
 * UpdateEmitter has to be called again and again, since it moves the trails, hides what has ended
 * and finally clears the list.
 */
#include "game/battle/board/effects/Flares.h"

#include "game/battle/flow/Attributes.h"
#include "game/battle/flow/BattleManager.h"
#include "game/ui/effects/CCEmitterFactory.h"

using namespace engine;

namespace {

constexpr int kLightZ = 151;
constexpr float kFlightTime = 0.3f;
constexpr float kRestTime = 0.1f;
constexpr float kStreakFade = 0.5f;
constexpr float kStreakWidth = 25;
constexpr Color4F kBurstColor{0.76f, 0.25f, 0.12f, 1};
constexpr float kBurstTime = 1;

}  // namespace

void Flares::CreateEmitter(Point start, std::span<const Point> targets, int color) {
    for (const Point target : targets) CreateParticle(start, target, color);
}

void Flares::CreateBurst(std::span<const Point> targets) {
    for (const Point target : targets) CreateDiaBurstParticle(target);
}

void Flares::CreateParticle(Point start, Point target, int color) {
    Layer* layer = battle().getUILayer();
    Sprite* flare = layer->add(Sprite::create(format("Flare_%d.png", color)), start, kLightZ);
    if (!flare) return;
    flare->setBlendFunc(BlendFunc::additive());
    // The bend depends on the target alone: for (100, 200) it is (60, 160), wherever the flare
    // starts.
    const Point swerve(target.x * 0.6f, target.y * 0.8f);
    // The rest keeps the action alive after landing, so the flare stays visible for 0.4 seconds in
    // all.
    flare->runAction(sequence(bezierTo(kFlightTime, start, swerve, target), delay(kRestTime)));

    auto* streak =
        MotionStreak::create(kStreakFade, kStreakWidth, kStreakWidth, attributeColor(color), "glowDiaMore.png");
    if (layer->add(streak, start, kLightZ)) streak->setBlendFunc(BlendFunc::additive());
    lights_.push_back({flare, streak});
}

void Flares::CreateDiaBurstParticle(Point target) {
    ParticleSystem* burst =
        battle().getUILayer()->add(CCEmitterFactory::GetInstance()->CreateDiaBurst(), target, kLightZ);
    if (!burst) return;
    burst->setStartColor(kBurstColor);
    burst->setScale(0.5f);
    // The delay changes nothing on the burst itself. Without it UpdateEmitter would find no action
    // and hide the burst at once.
    burst->runAction(delay(kBurstTime));
    lights_.push_back({burst, nullptr});
}

bool Flares::UpdateEmitter() {
    bool running = false;
    for (const auto& [node, streak] : lights_) {
        // The trail has no action of its own and is drawn along by hand.
        if (streak) streak->setPosition(node->getPosition());
        node->setVisible(node->isRunningActions());
        running |= node->isRunningActions();
    }
    // A light that ends early is only hidden; its node is removed together with the last one.
    if (!running) DestroyEmitter();
    return running;
}

void Flares::DestroyEmitter() {
    for (const auto& [node, streak] : lights_) {
        node->removeFromParent();
        if (streak) streak->removeFromParent();
    }
    lights_.clear();
}
