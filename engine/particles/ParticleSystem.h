#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/particles/ParticleSettings.h"
#include "engine/render/Blend.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Emits square particles from its position, starting when it enters the stage. Unless its settings say `attached`,
/// a particle stays behind when the system moves. Particles draw on a random generator of their own, so that effects
/// never change the game's luck.
class ParticleSystem : public Node, public Blendable {
public:
    /// Null, and reported, for a missing or broken file or picture.
    static ParticleSystem* create(const std::string& file);
    /// An endless, additive ball of fire that drifts upwards. It shows once it is given a texture.
    static ParticleSystem* createSun();

    /// Without particles or a texture.
    ParticleSystem();
    ~ParticleSystem() override;
    /// Takes everything from the file and starts afresh; false, changing nothing, when it cannot be used.
    bool initWithFile(const std::string& file);

    /// Changes apply to the particles that are born from then on.
    ParticleSettings& settings() { return settings_; }
    void setDuration(float seconds) { settings_.duration = seconds; }
    void setSourcePosition(Point source) { settings_.source.mean = source; }
    void setStartColor(Color4F color) { settings_.startColor.mean = color; }
    void setEndColor(Color4F color) { settings_.endColor.mean = color; }
    void setStartSize(float size) { settings_.startSize.mean = size; }
    void setLife(float seconds) { settings_.life.mean = seconds; }
    void setSpeed(float speed) { settings_.speed.mean = speed; }

    void setTexture(Texture* texture) { texture_ = texture; }
    Texture* getTexture() const { return texture_; }

    /// Asks for room for that many particles. The budget manager may grant less.
    void setTotalParticles(int total);
    int getTotalParticles() const { return total_; }
    int getParticleCount() const;

    /// Drops the live particles and emits for the whole duration again.
    void resetSystem();
    /// Ends the emission; the live particles finish.
    void stopSystem();
    bool isActive() const { return active_; }
    /// Makes the system remove itself when the emission has ended and the last particle is gone.
    void setAutoRemoveOnFinish(bool remove) { removesItself_ = remove; }

    void onEnter() override;
    void update(float seconds) override;
    void draw(Renderer& renderer) override;

private:
    friend class CCParticleManager;
    struct Particle;

    void grant(int total);
    void emit(float seconds);
    Particle spawn(Point birthplace) const;

    ParticleSettings settings_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    std::optional<Point> lastPlace_;  ///< in the world, at the previous emission
    int requestedTotal_ = 0;
    int total_ = 0;
    float elapsed_ = 0;
    float due_ = 0;  ///< particles owed to the emission rate
    bool active_ = true;
    bool removesItself_ = false;
};

}  // namespace engine
