/*
 * Lets a visibility switch control the emission; the inherited `setVisible` is not called.
 */
#include "game/ui/effects/CCParticleSystemQuadForCCB.h"

using namespace engine;

void CCParticleSystemQuadForCCB::loadFile(const std::string& path) {
    setPath(path);
    if (!initWithFile(path)) return;
    setSourcePosition({0, 0});
    resetSystem();
}

void CCParticleSystemQuadForCCB::setVisible(bool visible) {
    if (!visible) {
        stopSystem();
    } else if (!isActive() && getParticleCount() == 0) {
        // Emission has ended and the last particle is gone, so the restart cuts nothing off.
        resetSystem();
    }
}
