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
    streakTexture_ = textureCache().addImage("line2.png");
    if (streakTexture_) streakTexture_->setWrap(TextureWrap::Repeat);
    outSensor_.Create(kOutSensorDiameter);
}

void BlockTouchSensor::Destroy() {
    outSensor_.Destroy();
    destroyBlade();
    streakTexture_ = nullptr;
}

void BlockTouchSensor::Update(int index) {
    const InputManager& input = *InputManager::GetInstance();
    if (input.justPressed()) CreateSensor(kCutting.diameter, index);
    // A finger that was down before the player could cut has no blade.
    if (!data_.body) return;

    if (input.isPressed() || isCutting()) MoveSensor();
    if (!input.isPressed() && !isCutting()) {
        DestroySensor();
        board().judgeEndOfStroke();
    }
}

void BlockTouchSensor::CreateSensor(float diameter, int index) {
    if (data_.body) return;
    createBlade(diameter, index, fingerPosition());
    streak_ = CCMotionStreak2::create(kStreakFade, kStreakWidth, kStreakWidth, {255, 255, 255}, streakTexture_);
    board().getBlockLayer()->add(streak_.get(), fingerPosition(), kStreakZ);
    CreateOtherSensor(index);
    showSwordTrail();
    extendSwordTrail(fingerPosition());
}

void BlockTouchSensor::CreateOtherSensor(int index) {
    outSensor_.CreateSensor(index, fingerPosition());
    b2Body* outer = outSensor_.GetBlockDataPtr()->body;
    weld(data_.body, outer);
    weld(outer, data_.body);
}

void BlockTouchSensor::createBlade(float diameter, int index, Point position) {
    data_.bladeIndex = index;
    data_.body = adopt(physicsFactory().CreateSensor(diameter));
    SetTransform(toMetres(position), 0);
}

void BlockTouchSensor::destroyBlade() {
    lastPosition_ = getBladePosition();
    data_.DestroyBody();
}

void BlockTouchSensor::DestroySensor() {
    destroyBlade();
    if (streak_) streak_->removeFromParent();
    streak_ = nullptr;
    outSensor_.DestroySensor();
    pendingPoints_.clear();
    hideSwordTrail();
}

Point BlockTouchSensor::getBladePosition() const {
    return data_.body ? toPoints(GetPosition()) : lastPosition_;
}

void BlockTouchSensor::MoveSensor() {
    if (InputManager::GetInstance()->isMoved() && recording) {
        pendingPoints_.push_back(fingerPosition());
        replayPoints_.push_back(fingerPosition());
    }
    if (!isCutting()) return setVelocity({0, 0});

    ChangeScreenDir();
    const Point blade = getBladePosition();
    const Point target = pendingPoints_.front();
    if (kCutting.reaches(blade, target)) {
        reachedPoints_.push_back(blade);
        pendingPoints_.pop_front();
    }
    if (recording && streak_) streak_->setPosition(fingerPosition());
    extendSwordTrail(fingerPosition());

    const float slowFrame = std::max(1.f, static_cast<float>(battle().getSubStepTime()) / PhysicsManager::kTimeStep);
    setVelocity(1 / slowFrame * kCutting.velocity(blade, target));
}

void BlockTouchSensor::setVelocity(const b2Vec2& velocity) {
    SetLinearVelocity(velocity);
    outSensor_.MoveSensor(velocity);
}

void BlockTouchSensor::UndoPos() {
    if (reachedPoints_.empty() || !data_.body) return;
    const Point here = getBladePosition();
    pendingPoints_.insert(pendingPoints_.begin(), {reachedPoints_.back(), here});
    reachedPoints_.pop_back();

    // The new bodies need no joint: they are always given the same velocity.
    destroyBlade();
    outSensor_.DestroySensor();
    createBlade(kCutting.diameter, data_.bladeIndex, here);
    outSensor_.CreateSensor(data_.bladeIndex, here);
}

void BlockTouchSensor::StartReplay(int index) {
    replaying_ = true;
    showSwordTrail();
    if (data_.body) return;
    // A finger that cut a ball without moving has left no sample.
    if (replayPoints_.empty()) replayPoints_.push_back(lastPosition_);
    createBlade(kReplay.diameter, index, replayPoints_.front() + kReplayRunUp);
}

void BlockTouchSensor::UpdateReplay() {
    if (!replaying_) return;
    ChangeScreenDir();
    if (replayPoints_.empty() || !data_.body) {
        destroyBlade();
        forgetStroke();
        hideSwordTrail();
        return;
    }

    const Point blade = getBladePosition();
    SetLinearVelocity(kReplay.velocity(blade, replayPoints_.front()));
    extendSwordTrail(blade);
    std::erase_if(replayPoints_, [blade](Point sample) { return kReplay.reaches(blade, sample); });
}

void BlockTouchSensor::forgetStroke() {
    replayPoints_.clear();
    pendingPoints_.clear();
    reachedPoints_.clear();
    replaying_ = false;
}

void BlockTouchSensor::ChangeScreenDir() {
    if (!battle().flags().turned()) return;
    for (Point& sample : replayPoints_) sample = turnedWithScreen(sample, battle().isPortrait());
}

void BlockTouchSensor::MoveCamera(Point point) {
    board().getBlockLayer()->setPosition((winCenter() - point) * 0.05f);
}

void BlockTouchSensor::showSwordTrail() {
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
