#pragma once

#include <string>

#include "engine/Engine.h"

/// A sprite of a layout file whose picture follows the player's language.
class CCLocalizedSprite : public engine::Sprite {
public:
    static CCLocalizedSprite* create() { return engine::make<CCLocalizedSprite>(); }

    /// Takes the picture of that path in the language's folder. The texture rectangle stays as it is.
    void SetTexPath(const std::string& path);
};

/// Makes `CCLocalizedSprite`s and gives them their "path" property.
struct CCLocalizedSpriteLoader {
    static engine::NodeLoader* loader();
};
