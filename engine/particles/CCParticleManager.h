#pragma once

#include <vector>

namespace engine {

class ParticleSystem;

/// The particle budget. It limits the systems that are set up between `StartManageParticle` and `EndManegeParticle`.
class CCParticleManager {
public:
    static constexpr int kNoLimit = -1;

    static CCParticleManager* GetInstance();

    void StartManageParticle() { managing_ = true; }
    /// Systems that are set up from now on get what they ask for.
    void EndManegeParticle() { managing_ = false; }
    /// Forgets the managed systems and the limits.
    void Clear() { *this = {}; }

    /// Returns to a rate of 1 and no limits. Like any change, it reaches live systems with `SetLimitParticles`.
    void ResetLimit();
    /// Grants each system its request times the rate, up to the limit per system; then, while the sum exceeds the
    /// total limit, the oldest system that has any particles loses them.
    void SetLimitParticles();

    float rate = 1;
    int systemLimit = kNoLimit;
    int totalLimit = kNoLimit;

private:
    friend class ParticleSystem;

    void manage(ParticleSystem* system);
    void forget(ParticleSystem* system);

    std::vector<ParticleSystem*> systems_;
    bool managing_ = false;
};

}  // namespace engine
