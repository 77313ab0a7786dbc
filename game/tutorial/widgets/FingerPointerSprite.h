#pragma once

#include "engine/Engine.h"

/// The bobbing finger that the lessons put over the one control to tap. Its size is the finger's, and its lower left
/// corner is where the fingertip rests.
class FingerPointerSprite : public engine::Sprite {
public:
    static FingerPointerSprite* create() { return engine::make<FingerPointerSprite>(); }
    bool init() override;
};
