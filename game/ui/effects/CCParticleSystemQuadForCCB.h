#pragma once

#include <string>

#include "engine/Engine.h"

/// A particle system for layout files. It is always drawn: switching its visibility starts and stops the emission, so
/// that a timeline lets the live particles finish.
class CCParticleSystemQuadForCCB : public engine::ParticleSystem {
public:
    static CCParticleSystemQuadForCCB* create() { return engine::make<CCParticleSystemQuadForCCB>(); }
    CCParticleSystemQuadForCCB() { stopSystem(); }

    /// Takes the particle file that a layout's "path" property names, and starts.
    void loadFile(const std::string& path);
    void setPath(const std::string& path) { path_ = path; }
    const std::string& getPath() const { return path_; }

    /// True restarts the system only once it has run out.
    void setVisible(bool visible) override;

private:
    std::string path_;
};
