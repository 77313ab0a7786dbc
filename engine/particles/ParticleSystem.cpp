/*
 * Simulates and draws particle systems. Each update moves the live particles, removes those whose
 * life is over and then emits new ones into the room that is left; draw turns the survivors into
 * one batch of quads. The room is total_, which setTotalParticles requests and CCParticleManager
 * may lower through grant. Particles stay in order of birth, because new ones are appended and
 * removal keeps the order, and grant relies on that to drop the oldest.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/PropertyList.h"
#include "engine/files/FileUtils.h"
#include "engine/particles/CCParticleManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr int kSunParticles = 300;

// Spreads evenly around the mean: 24 with a variance of 6 gives 18 to 30. Without a variance the
// generator is not advanced.
float vary(float mean, float variance) {
    static std::minstd_rand generator;
    if (variance == 0) return mean;
    return mean + variance * (2 * static_cast<float>(generator()) / static_cast<float>(generator.max()) - 1);
}

float pick(const Varied<float>& value) {
    return vary(value.mean, value.variance);
}

Point pick(const Varied<Point>& value) {
    return {vary(value.mean.x, value.variance.x), vary(value.mean.y, value.variance.y)};
}

Color4F pick(const Varied<Color4F>& value) {
    const auto& [mean, variance] = value;
    return {vary(mean.r, variance.r), vary(mean.g, variance.g), vary(mean.b, variance.b), vary(mean.a, variance.a)};
}

float mix(float from, float to, float share) {
    return from + (to - from) * share;
}

}  // namespace

struct ParticleSystem::Particle {
    Point birthplace;  ///< where the system stood in the world
    Point position;    ///< from there, in the system's coordinates
    Point velocity;
    float radialAcceleration, tangentialAcceleration;
    float startSize, endSize;
    float startSpin, endSpin;
    Color4F startColor, endColor;
    float life;
    float age = 0;

    void fly(Point gravity, float seconds) {
        Point acceleration = gravity;
        // At the origin there is no outward direction, so a particle there feels gravity alone.
        if ((radialAcceleration != 0 || tangentialAcceleration != 0) && position != Point()) {
            const Point outwards = position.normalized();
            acceleration += outwards * radialAcceleration + outwards.perpendicular() * tangentialAcceleration;
        }
        // The new velocity already counts for this step's move, so the order of these two lines
        // shapes the path.
        velocity += acceleration * seconds;
        position += velocity * seconds;
        age += seconds;
    }

    void addQuad(std::vector<Vertex>& quads, Point origin, float opacity) const {
        // From 0 at birth towards 1 at death. It stays below 1 and the division is sound, because
        // emit keeps only particles with a positive life and update removes a particle once its
        // age reaches it.
        const float share = age / life;
        const Color4 color =
            Color4F(mix(startColor.r, endColor.r, share), mix(startColor.g, endColor.g, share),
                    mix(startColor.b, endColor.b, share), mix(startColor.a, endColor.a, share) * opacity)
                .bytes();
        if (color.a == 0) return;
        const Point center = origin + position;
        // Half a side long, so that a size of 32 puts each edge 16 from the center. Since up is
        // derived from right, the quad stays square at any spin.
        const Point right =
            Point(mix(startSize, endSize, share) / 2, 0).rotated(-toRadians(mix(startSpin, endSpin, share)));
        const Point up = right.perpendicular();
        quads.insert(quads.end(), {{center - right - up, color, {0, 1}},
                                   {center + right - up, color, {1, 1}},
                                   {center - right + up, color, {0, 0}},
                                   {center + right + up, color, {1, 0}}});
    }
};

ParticleSystem* ParticleSystem::create(const std::string& file) {
    auto* system = make<ParticleSystem>();
    return system->initWithFile(file) ? system : nullptr;
}

ParticleSystem* ParticleSystem::createSun() {
    auto* sun = make<ParticleSystem>();
    sun->settings_ = {.emissionRate = kSunParticles,
                      .life = {1, 0.4f},
                      .angle = {90, 180},
                      .speed = {24, 6},
                      .gravity = {0, 12},
                      .startSize = {32, 8},
                      .startColor = {{0.8f, 0.3f, 0.1f, 1}},
                      .endColor = {{0.1f, 0, 0, 0}}};
    sun->setBlendFunc(BlendFunc::additive());
    sun->setTotalParticles(kSunParticles);
    return sun;
}

ParticleSystem::ParticleSystem() {
    scheduleUpdate();
}

ParticleSystem::~ParticleSystem() {
    CCParticleManager::GetInstance()->forget(this);
}

bool ParticleSystem::initWithFile(const std::string& file) {
    const Dictionary content = parsePropertyList(fileUtils().read(file).value_or("")).asDictionary();
    // Both this check and the one on the texture come before the first change to a member, which
    // is what lets a failed load leave the system as it was.
    if (!content.has("texture") || !content.has("maxParticles") || !content.has("life")) {
        logMissing("particle system", file);
        return false;
    }
    Texture* texture = textureCache().addImage(pictureBeside(file, content.getString("texture")));
    if (!texture) return false;

    texture_ = texture;
    settings_ = ParticleSettings::fromDictionary(content);
    setBlendFunc(content.getBool("additive") ? BlendFunc::additive() : BlendFunc::normal());
    setTotalParticles(content.getInt("maxParticles"));
    resetSystem();
    scheduleUpdate();
    return true;
}

void ParticleSystem::setTotalParticles(int total) {
    requestedTotal_ = std::max(total, 0);
    // The full request is granted first. If the manager is managing, the call below may cut it at
    // once, and it may cut other systems too.
    grant(requestedTotal_);
    CCParticleManager::GetInstance()->manage(this);
}

int ParticleSystem::getParticleCount() const {
    return static_cast<int>(particles_.size());
}

void ParticleSystem::grant(int total) {
    total_ = total;
    // The oldest particles stand in front, so they go first: of 50 with a new total of 30, the
    // first 20 are dropped.
    if (getParticleCount() > total) particles_.erase(particles_.begin(), particles_.end() - total);
}

void ParticleSystem::resetSystem() {
    particles_.clear();
    lastPlace_.reset();
    elapsed_ = 0;
    due_ = 0;
    active_ = true;
}

void ParticleSystem::stopSystem() {
    active_ = false;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Without this, the first particles after a return to the stage would be strewn from the place
    // where the system stood before it left.
    lastPlace_.reset();
    // A system that was removed with clean-up has lost its update.
    scheduleUpdate();
}

void ParticleSystem::update(float seconds) {
    for (Particle& particle : particles_) particle.fly(settings_.gravity, seconds);
    // Removal comes before emission, so the dead make room for newcomers in the same frame.
    // Newcomers are not moved until the next update and are first drawn where they were born.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (active_) {
        emit(seconds);
    } else if (removesItself_ && particles_.empty()) {
        removeFromParent();
    }
}

/// The frame's particles are spread along the way that the system has come, or a fast one would leave clumps.
void ParticleSystem::emit(float seconds) {
    const Point place = convertToWorldSpace({});
    const Point from = lastPlace_.value_or(place);
    lastPlace_ = place;

    // Fractions carry over between frames: 100 a second over 0.016 seconds owes 1.6, of which 1 is
    // born now and 0.6 waits. The cap at the free room keeps a full system from saving up births
    // and releasing them in a burst.
    due_ = std::min(due_ + settings_.emissionRate * seconds, static_cast<float>(total_ - getParticleCount()));
    const auto count = static_cast<int>(due_);
    due_ -= static_cast<float>(count);
    for (int i = 1; i <= count; ++i) {
        // With a count of 4 the shares are 0.25, 0.5, 0.75 and 1, so the last particle is born at
        // the present place.
        const Particle particle = spawn(from.lerp(place, static_cast<float>(i) / static_cast<float>(count)));
        // A wide variance can draw a life of zero or less. Such a particle is dropped, though it
        // has used up its share of due_.
        if (particle.life > 0) particles_.push_back(particle);
    }

    elapsed_ += seconds;
    // Checked after the births, so even a duration of 0 emits for one frame. A negative duration
    // has no end.
    if (settings_.duration >= 0 && elapsed_ >= settings_.duration) stopSystem();
}

ParticleSystem::Particle ParticleSystem::spawn(Point birthplace) const {
    const float startSize = std::max(pick(settings_.startSize), 0.f);
    // Tested on the mean, before any variance, so that the end size copies the very start size
    // drawn for this particle.
    const bool keepsSize = settings_.endSize.mean == ParticleSettings::kStartSize;
    const float speed = pick(settings_.speed);
    return {.birthplace = birthplace,
            .position = pick(settings_.source),
            .velocity = Point(speed, 0).rotated(toRadians(pick(settings_.angle))),
            .radialAcceleration = pick(settings_.radialAcceleration),
            .tangentialAcceleration = pick(settings_.tangentialAcceleration),
            .startSize = startSize,
            .endSize = keepsSize ? startSize : std::max(pick(settings_.endSize), 0.f),
            .startSpin = pick(settings_.startSpin),
            .endSpin = pick(settings_.endSpin),
            .startColor = pick(settings_.startColor),
            .endColor = pick(settings_.endColor),
            .life = pick(settings_.life)};
}

void ParticleSystem::draw(Renderer& renderer) {
    if (!texture_ || particles_.empty()) return;
    const Transform toLocal = getTransformToWorld().inverse();
    const float opacity = static_cast<float>(getDisplayedOpacity()) / 255;
    std::vector<Vertex> quads;
    quads.reserve(4 * particles_.size());
    for (const Particle& particle : particles_) {
        // Birthplaces are kept in the world, so taking them back through the node's present
        // transform leaves the particles where they were born. Attached ones are drawn around the
        // node's own origin and move with it.
        particle.addQuad(quads, settings_.attached ? Point() : toLocal.apply(particle.birthplace), opacity);
    }
    renderer.drawQuads({texture_, getBlendFunc()}, quads);
}

}  // namespace engine
