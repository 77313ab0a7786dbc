/*
 * Builds particle settings from a parsed property list. Most values are laid over the defaults of
 * ParticleSettings, so a key that is absent leaves its default standing.
 */
#include "engine/particles/ParticleSettings.h"

namespace engine {
namespace {

void read(const Value& entry, float& number) {
    // This keeps the markers intact: without an "endSize" the mean stays kStartSize, and particles
    // keep the size they were born with.
    if (!entry.isNull()) number = entry.asFloat();
}

void read(const Value& entry, Color4F& color) {
    if (entry.isArray()) color = {entry[0].asFloat(), entry[1].asFloat(), entry[2].asFloat(), entry[3].asFloat()};
}

template <class T>
void read(const Dictionary& file, const std::string& key, Varied<T>& value) {
    // For the key "life" this reads "life" and "lifeVariance", each on its own.
    read(file[key], value.mean);
    read(file[key + "Variance"], value.variance);
}

}  // namespace

ParticleSettings ParticleSettings::fromDictionary(const Dictionary& file) {
    ParticleSettings settings;
    read(file, "life", settings.life);
    read(file, "angle", settings.angle);
    read(file, "speed", settings.speed);
    read(file, "radialAcceleration", settings.radialAcceleration);
    read(file, "tangentialAcceleration", settings.tangentialAcceleration);
    read(file, "startSize", settings.startSize);
    read(file, "endSize", settings.endSize);
    read(file, "startSpin", settings.startSpin);
    read(file, "endSpin", settings.endSpin);
    read(file, "startColor", settings.startColor);
    read(file, "endColor", settings.endColor);
    settings.source = {{file.getFloat("x"), file.getFloat("y")},
                       {file.getFloat("xVariance"), file.getFloat("yVariance")}};
    settings.gravity = {file.getFloat("gravityX"), file.getFloat("gravityY")};
    settings.duration = file.getFloat("duration", kEndless);
    settings.attached = file.getBool("attached");
    // The rate at which births replace deaths once the system is full: 300 particles that live 1.5
    // seconds need 200 a second. The test avoids a division by zero.
    const float steadyRate = settings.life.mean > 0 ? file.getFloat("maxParticles") / settings.life.mean : 0;
    settings.emissionRate = file.getFloat("emissionRate", steadyRate);
    return settings;
}

}  // namespace engine
