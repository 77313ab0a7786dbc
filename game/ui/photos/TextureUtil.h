#pragma once

#include <string>

#include "engine/Engine.h"

/// Large pictures that are shown once, loaded outside the texture cache so that they go with their sprite.
namespace TextureUtil {

/// Null when the file is missing or does not decode.
inline engine::Texture* getTexture(const std::string& file) {
    return engine::Texture::create(file);
}

inline engine::Sprite* createSprite(const std::string& file) {
    engine::Texture* texture = getTexture(file);
    return texture ? engine::Sprite::createWithTexture(texture) : nullptr;
}

}  // namespace TextureUtil
