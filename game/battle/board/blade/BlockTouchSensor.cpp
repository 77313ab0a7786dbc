/*
 * Turns the finger's movement into a physics body that chases it, and can run the same stroke
 * again as a replay. While cutting, `Update` makes the blade on a press, and `MoveSensor` queues
 * finger samples and steers towards the oldest one. Every sample also goes to a second list, which
 * `StartReplay` and `UpdateReplay` use up later. The outer sensor shares the blade's velocity
 * while cutting, and the sword, if there is one, shows the trail.
 */
#include "game/battle/board/blade/BlockTouchSensor.h"

#include "game/battle/board/BlockManager.h"
#include "game/battle/board/ScreenTurn.h"
#include "game/battle/board/blade/BladeTest.h"
#include "game/battle/board/blade/InputManager.h"
#include "game/battle/board/physics/PhysicsManager.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/units/sword/TestSwordBase.h"
#include "game/ui/graphics/CCMotionStreak2.h"

using namespace engine;

namespace {

/// How a blade follows a stroke.
struct Chase {
    float diameter;
    /// In metres a second. Within a metre of its target the blade slows down.
    float topSpeed;
    /// A sample counts as reached from less than this many points on both axes.
    float reach;

    // Two metres from the target a cutting blade moves at the full 20 metres a second, at a
    // quarter of a metre at 5. On the target itself the distance is zero, and so is the velocity.
    b2Vec2 velocity(Point from, Point to) const {
        b2Vec2 direction = toMetres(to - from);
        const float distance = direction.Normalize();
        return std::min(distance, 1.f) * topSpeed * direction;
    }
    bool reaches(Point blade, Point sample) const {
        return std::abs(blade.x - sample.x) < reach && std::abs(blade.y - sample.y) < reach;
    }
};

constexpr Chase kCutting{25, 20, 40};
constexpr Chase kReplay{90, 80, 50};
constexpr float kOutSensorDiameter = 40;
/// The replay starts this far above the stroke.
constexpr Point kReplayRunUp{0, 100};

constexpr float kStreakFade = 999;
constexpr float kStreakWidth = 16;
constexpr int kStreakZ = 20;

Point fingerPosition() {
    return InputManager::GetInstance()->getTouchPosition();
}

}  // namespace

void BlockTouchSensor::Create() {
    data_.kind = BlockData::Kind::Blade;
    streakTexture = textureCache().addImage("line2.png");
    if (streakTexture) streakTexture->setWrap(TextureWrap::Repeat);
    outSensor.Create(kOutSensorDiameter);
}

void BlockTouchSensor::Destroy() {
    outSensor.Destroy();
    destroyBlade();
    streakTexture = nullptr;
}

void BlockTouchSensor::Update(int index) {
    const InputManager& input = *InputManager::GetInstance();
    if (input.justPressed()) CreateSensor(kCutting.diameter, index);
    // A finger that was down before the player could cut has no blade.
    if (!data_.body) return;

    if (input.isPressed() || isCutting()) MoveSensor();
    // Asked anew, because `MoveSensor` may just have used up the last sample. A blade that lags
    // behind a lifted finger lives on until it has caught up.
    if (!input.isPressed() && !isCutting()) {
        DestroySensor();
        board().judgeEndOfStroke();
    }
}

void BlockTouchSensor::CreateSensor(float diameter, int index) {
    // A new press while the old blade is still catching up keeps that blade, and its samples join
    // the same queue.
    if (data_.body) return;
    createBlade(diameter, index, fingerPosition());
    streak = CCMotionStreak2::create(kStreakFade, kStreakWidth, kStreakWidth, {255, 255, 255}, streakTexture);
    board().getBlockLayer()->add(streak.get(), fingerPosition(), kStreakZ);
    CreateOtherSensor(index);
    showSwordTrail();
    extendSwordTrail(fingerPosition());
}

void BlockTouchSensor::CreateOtherSensor(int index) {
    outSensor.CreateSensor(index, fingerPosition());
    b2Body* outer = outSensor.GetBlockDataPtr()->body;
    weld(data_.body, outer);
    weld(outer, data_.body);
}

void BlockTouchSensor::createBlade(float diameter, int index, Point position) {
    data_.bladeIndex = index;
    data_.body = adopt(physicsFactory().CreateSensor(diameter));
    SetTransform(toMetres(position), 0);
}

void BlockTouchSensor::destroyBlade() {
    // The position is saved while the body still exists, because `getBladePosition` falls back on
    // it afterwards.
    lastPosition_ = getBladePosition();
    data_.DestroyBody();
}

void BlockTouchSensor::DestroySensor() {
    destroyBlade();
    if (streak) streak->removeFromParent();
    streak = nullptr;
    outSensor.DestroySensor();
    pendingPoints.clear();
    hideSwordTrail();
}

Point BlockTouchSensor::getBladePosition() const {
    return data_.body ? toPoints(GetPosition()) : lastPosition_;
}

void BlockTouchSensor::MoveSensor() {
    if (InputManager::GetInstance()->isMoved() && recording) {
        pendingPoints.push_back(fingerPosition());
        replayPoints.push_back(fingerPosition());
    }
    // Without a target the blade has to be stopped, or it would drift on with its last velocity.
    if (!isCutting()) return setVelocity({0, 0});

    ChangeScreenDir();
    const Point blade = getBladePosition();
    // A copy, since the sample may leave the queue below. The blade still heads for it in this
    // step and turns to the next sample in the following one, so each call uses up one sample at
    // most.
    const Point target = pendingPoints.front();
    if (kCutting.reaches(blade, target)) {
        reachedPoints.push_back(blade);
        pendingPoints.pop_front();
    }
    if (recording && streak) streak->setPosition(fingerPosition());
    extendSwordTrail(fingerPosition());

    // A sub-step twice as long as `kTimeStep` halves the speed, so that a slow frame does not
    // carry the blade further in one step. Shorter sub-steps change nothing.
    const float slowFrame = std::max(1.f, static_cast<float>(battle().getSubStepTime()) / PhysicsManager::kTimeStep);
    setVelocity(1 / slowFrame * kCutting.velocity(blade, target));
}

void BlockTouchSensor::setVelocity(const b2Vec2& velocity) {
    SetLinearVelocity(velocity);
    outSensor.MoveSensor(velocity);
}

// Sends the blade back to the last point it reached, then over the same stretch again. With A and
// B reached, C pending and the blade at H, the queue becomes B, H, C and only A stays reached.
void BlockTouchSensor::UndoPos() {
    if (reachedPoints.empty() || !data_.body) return;
    const Point here = getBladePosition();
    pendingPoints.insert(pendingPoints.begin(), {reachedPoints.back(), here});
    reachedPoints.pop_back();

    // The new bodies need no joint: they are always given the same velocity.
    destroyBlade();
    outSensor.DestroySensor();
    createBlade(kCutting.diameter, data_.bladeIndex, here);
    outSensor.CreateSensor(data_.bladeIndex, here);
}

void BlockTouchSensor::StartReplay(int index) {
    replaying = true;
    showSwordTrail();
    // A blade that still exists is taken over where it is, with its own diameter.
    if (data_.body) return;
    // A finger that cut a ball without moving has left no sample.
    if (replayPoints.empty()) replayPoints.push_back(lastPosition_);
    createBlade(kReplay.diameter, index, replayPoints.front() + kReplayRunUp);
}

void BlockTouchSensor::UpdateReplay() {
    if (!replaying) return;
    ChangeScreenDir();
    // The replay ends here, one call after its last sample was reached, or at once if the body is
    // gone.
    if (replayPoints.empty() || !data_.body) {
        destroyBlade();
        forgetStroke();
        hideSwordTrail();
        return;
    }

    const Point blade = getBladePosition();
    SetLinearVelocity(kReplay.velocity(blade, replayPoints.front()));
    extendSwordTrail(blade);
    // Drops every sample within reach, not just the first, so the blade skips parts of the stroke
    // that pass close to where it is now.
    std::erase_if(replayPoints, [blade](Point sample) { return kReplay.reaches(blade, sample); });
}

void BlockTouchSensor::forgetStroke() {
    replayPoints.clear();
    pendingPoints.clear();
    reachedPoints.clear();
    replaying = false;
}

void BlockTouchSensor::ChangeScreenDir() {
    if (!battle().flags().turned()) return;
    // In a window 640 wide that has turned to portrait, the sample (100, 50) moves to (590, 100).
    for (Point& sample : replayPoints) sample = turnedWithScreen(sample, battle().isPortrait());
}

void BlockTouchSensor::MoveCamera(Point point) {
    // The layer shifts against the point by a twentieth of its distance from the centre: 200
    // points to the right move it 10 to the left.
    board().getBlockLayer()->setPosition((winCenter() - point) * 0.05f);
}

void BlockTouchSensor::showSwordTrail() {
    // Without a sword the blade still moves and cuts, only with no trail of the sword's.
    if (!sword_) return;
    sword_->GetSwordEffect()->ResetMotionStreak();
    sword_->SetVisibleEffect(true);
}

void BlockTouchSensor::extendSwordTrail(Point point) {
    if (sword_) sword_->GetSwordEffect()->AddMotionStreakPoint(point);
}

void BlockTouchSensor::hideSwordTrail() {
    if (sword_) sword_->SetVisibleEffect(false);
}
