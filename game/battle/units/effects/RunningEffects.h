#pragma once

#include "engine/Engine.h"

class CCAnimationSprite;

/// A sprite sheet that plays once, from frame 1.
struct SheetAnimation {
    /// The sheet's file name without ".plist" or ".png".
    const char* sheet;
    const char* frameFormat;
    int lastFrame;
    float framesPerSecond;
    bool additive = false;
};

/// The particle systems and animations that one skill or status has put on stage.
class RunningEffects {
public:
    /// Particles count as running for one second. Each call answers the new node, or null for a missing file.
    engine::ParticleSystem* addParticles(const char* file, engine::Node* parent, engine::Point position, int z = 0);
    CCAnimationSprite* addAnimation(const SheetAnimation& animation, engine::Node* parent, engine::Point position,
                                    int z = 0);

    /// Takes what has finished off the stage, and answers whether anything is left.
    bool removeFinished();
    void removeParticles();
    void removeAll();

private:
    engine::RefVector<engine::Node> particles_;
    engine::RefVector<CCAnimationSprite> animations_;
};
