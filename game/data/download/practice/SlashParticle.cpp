/*
 * Moves a motion streak and the loaded particle systems along with the finger, and remembers the
 * latest points so that the direction of the stroke can be read back. A touch restarts the systems
 * when it begins and stops them when it ends or is cancelled; each event also moves everything to
 * its point. The systems are held both in `particles_` and as children of the layer, so adding and
 * removing must change the two together.
 */
#include "game/data/download/practice/SlashParticle.h"

using namespace engine;

namespace {

constexpr int kParticleTag = 1025;
constexpr size_t kRecentPoints = 20;
constexpr float kStreakFade = 0.2f, kStreakSegment = 10, kStreakWidth = 30;

}  // namespace

bool SlashParticle::init() {
    enableTouch(0);
    streak_ = MotionStreak::create(kStreakFade, kStreakSegment, kStreakWidth, {255, 255, 255},
                                   "battle/texture/glowDiaMore.png");
    if (streak_) streak_->setBlendFunc(BlendFunc::additive());
    addChild(streak_);
    return true;
}

void SlashParticle::addParticle(const std::string& file) {
    ParticleSystem* system = ParticleSystem::create(file);
    if (!system) return;
    system->setSourcePosition({});
    addChild(system, 0, kParticleTag);
    particles_.push_back(system);
}

void SlashParticle::loadParticle(const std::string& file) {
    removeParticles();
    addParticle(file);
    for (ParticleSystem* system : particles_) system->setPosition(winCenter());
}

void SlashParticle::removeParticles() {
    // The member is emptied before the first child is removed; the loop runs over the old list.
    for (ParticleSystem* system : std::exchange(particles_, {})) removeChild(system);
}

void SlashParticle::moveParticle(Point point) {
    for (ParticleSystem* system : particles_) system->setPosition(point);
    if (streak_) streak_->setPosition(point);
    recentPoints_.push_back(point);
    if (recentPoints_.size() > kRecentPoints) recentPoints_.pop_front();
    currentPos_ = point;
}

float SlashParticle::getCurrentAngle() const {
    // A stroke from (0, 0) to (10, 0) gives the vector (-10, 0), so 180 degrees: the angle points
    // back along the trail.
    return recentPoints_.empty() ? 0 : toDegrees((recentPoints_.front() - currentPos_).angle());
}

bool SlashParticle::onTouchBegan(const Touch& touch) {
    for (ParticleSystem* system : particles_) system->resetSystem();
    moveParticle(touch.location);
    touching_ = true;
    return true;
}

void SlashParticle::onTouchEnded(const Touch& touch) {
    moveParticle(touch.location);
    for (ParticleSystem* system : particles_) system->stopSystem();
    touching_ = false;
}
