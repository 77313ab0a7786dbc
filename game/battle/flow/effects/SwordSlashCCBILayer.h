#pragma once

#include "engine/Engine.h"

/// The root of a sword trail's layout. It hides and removes itself when its timeline ends.
class SwordSlashCCBILayer : public engine::Layer, public engine::TimelineDelegate {
public:
    /// Asks to be told of the next end of a timeline.
    void setAnimationManager();
    /// `angle` is in degrees clockwise from the left.
    void setRotationByTest(float angle) { setRotation(angle - 90); }

    void completedAnimationSequenceNamed(const std::string& name) override;
};
