#pragma once

#include "engine/Engine.h"

/// A sprite that adds its light to what lies beneath, whatever frame it is given.
class CCAddSprite : public engine::Sprite {
public:
    static CCAddSprite* create() { return engine::make<CCAddSprite>(); }
    CCAddSprite() { setBlendFunc(engine::BlendFunc::additive()); }
};
