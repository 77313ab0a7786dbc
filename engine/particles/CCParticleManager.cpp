/*
 * Shares out the particle budget among the systems, held in the order in which they joined. A
 * system joins when its total is set while managing is on, and each such call divides the budget
 * afresh over all of them.
 */
#include "engine/particles/CCParticleManager.h"

#include <algorithm>

#include "engine/particles/ParticleSystem.h"

namespace engine {

CCParticleManager* CCParticleManager::GetInstance() {
    static auto* manager = new CCParticleManager;
    return manager;
}

void CCParticleManager::ResetLimit() {
    rate = 1;
    systemLimit = kNoLimit;
    totalLimit = kNoLimit;
}

void CCParticleManager::SetLimitParticles() {
    int sum = 0;
    for (ParticleSystem* system : systems_) {
        // A request of 100 at a rate of 0.5 makes 50, which a systemLimit of 30 cuts to 30.
        const int share = std::max(static_cast<int>(static_cast<float>(system->requestedTotal_) * rate), 0);
        system->grant(systemLimit < 0 ? share : std::min(share, systemLimit));
        sum += system->getTotalParticles();
    }
    for (ParticleSystem* system : systems_) {
        if (totalLimit < 0 || sum <= totalLimit) break;
        sum -= system->getTotalParticles();
        system->grant(0);
    }
}

void CCParticleManager::manage(ParticleSystem* system) {
    if (!managing_) return;
    if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
    SetLimitParticles();
}

void CCParticleManager::forget(ParticleSystem* system) {
    std::erase(systems_, system);
}

}  // namespace engine
