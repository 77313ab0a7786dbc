/*
 * Creates the ribbon and lays its texture along it by the distance covered.
 */
#include "game/ui/graphics/CCMotionStreak2.h"

#include "engine/Engine.h"

using namespace engine;

CCMotionStreak2* CCMotionStreak2::create(float fade, float minSegment, float stroke, Color3 color, Texture* texture) {
    auto* streak = make<CCMotionStreak2>();
    return streak->initWithFade(fade, minSegment, stroke, color, texture) ? streak : nullptr;
}

CCMotionStreak2* CCMotionStreak2::create(float fade, float minSegment, float stroke, Color3 color,
                                         const std::string& file) {
    return create(fade, minSegment, stroke, color, textureCache().addImage(file));
}

void CCMotionStreak2::mapTexture(std::span<Vertex> strip) const {
    if (!getTexture()) return;
    const Size picture = getTexture()->getContentSize();
    // A tile keeps the picture's proportions: a stroke of 20 with a picture 40 wide and 80 high
    // gives tiles 40 long.
    const float tileLength = getStroke() / picture.width * picture.height;
    float length = 0;
    // Vertices come in pairs across the ribbon. The length is summed along the edge of the first
    // ones, and v grows by 1 per tile.
    for (size_t first = 0; first < strip.size(); first += 2) {
        if (first > 0) length += strip[first].position.distance(strip[first - 2].position);
        strip[first].uv = {0, length / tileLength};
        strip[first + 1].uv = {1, length / tileLength};
    }
}
