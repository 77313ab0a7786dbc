#pragma once

#include <span>
#include <string>

#include "engine/render/MotionStreak.h"

/// The blade's trail: a ribbon whose texture spans its width and is tiled along its length instead of stretched.
/// The texture has to repeat for that.
class CCMotionStreak2 : public engine::MotionStreak {
public:
    /// Null without a texture.
    static CCMotionStreak2* create(float fade, float minSegment, float stroke, engine::Color3 color,
                                   engine::Texture* texture);
    static CCMotionStreak2* create(float fade, float minSegment, float stroke, engine::Color3 color,
                                   const std::string& file);

protected:
    void mapTexture(std::span<engine::Vertex> strip) const override;
};
