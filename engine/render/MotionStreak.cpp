/*
 * Turns the path of a moving head into a textured strip of triangles that fades with age.
 * `setPosition` merely records the head; `update` then ages the points, lays a new one if the head
 * is far enough away, and refreshes edges and texture coordinates in that order. `points_` and
 * `strip_` run in parallel, oldest first, with vertices 2i and 2i+1 belonging to point i. `strip_`
 * never shrinks, so it can be longer than the live points need, and `draw` passes on just the live
 * part.
 */
#include "engine/render/MotionStreak.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr float kMostPointsPerSecond = 60;

}  // namespace

MotionStreak* MotionStreak::create(float fade, float minSegment, float stroke, Color3 color, Texture* texture) {
    auto* streak = make<MotionStreak>();
    return streak->initWithFade(fade, minSegment, stroke, color, texture) ? streak : nullptr;
}

MotionStreak* MotionStreak::create(float fade, float minSegment, float stroke, Color3 color, const std::string& file) {
    return create(fade, minSegment, stroke, color, textureCache().addImage(file));
}

bool MotionStreak::initWithFade(float fade, float minSegment, float stroke, Color3 color, const std::string& file) {
    return initWithFade(fade, minSegment, stroke, color, textureCache().addImage(file));
}

// The test on `fade` also guards the division below. With a fade of 0.5 seconds and a stroke of
// 20, the automatic segment is 4, its stored square 16, and the limit 0.5 * 60 + 2 = 32 points.
bool MotionStreak::initWithFade(float fade, float minSegment, float stroke, Color3 color, Texture* texture) {
    if (!texture || fade <= 0) return false;
    if (minSegment == kAutomaticSegment) minSegment = stroke / 5;
    minSegmentSquared_ = minSegment * minSegment;
    stroke_ = stroke;
    fadeRate_ = 1 / fade;
    maxPoints_ = static_cast<size_t>(fade * kMostPointsPerSecond) + 2;
    points_.reserve(maxPoints_);
    strip_.reserve(2 * maxPoints_);
    texture_ = texture;
    setIgnoreAnchorPointForPosition(true);
    setColor(color);
    // The qualified call is needed, since this class's own `setOpacity` does nothing.
    Node::setOpacity(0);
    scheduleUpdate();
    return true;
}

void MotionStreak::setPosition(Point head) {
    head_ = head;
    headSet_ = true;
}

void MotionStreak::tintWithColor(Color3 color) {
    setColor(color);
    // Alpha is kept because it holds each point's remaining life.
    for (Vertex& vertex : strip_) vertex.color = {color, vertex.color.a};
}

void MotionStreak::reset() {
    // The strip keeps its old vertices and their texture coordinates, which is why `mappedCount_`
    // remains valid here.
    points_.clear();
}

void MotionStreak::update(float seconds) {
    // Until a position has been set there is no head to draw from, and a point would be laid at a
    // place nobody chose.
    if (!headSet_) return;
    age(seconds * fadeRate_);
    if (points_.size() < maxPoints_ && headIsApart()) appendHead();
    if (!fastMode_ && points_.size() > 1) {
        for (size_t i = 0; i < points_.size(); ++i) widen(i);
    }
    // Coordinates depend solely on a vertex's slot and the number of points. When one point dies
    // and another is laid in the same update, the count is unchanged and nothing needs mapping.
    if (!points_.empty() && points_.size() != mappedCount_) {
        mapTexture({strip_.data(), 2 * points_.size()});
        mappedCount_ = points_.size();
    }
}

/// The texture coordinates stay in their places while the surviving points move down.
void MotionStreak::age(float decay) {
    size_t kept = 0;
    for (size_t i = 0; i < points_.size(); ++i) {
        const float life = points_[i].life - decay;
        if (life <= 0) continue;
        points_[kept] = {points_[i].position, life};
        for (const size_t side : {0, 1}) {
            Vertex& vertex = strip_[2 * kept + side];
            vertex.position = strip_[2 * i + side].position;
            vertex.color = strip_[2 * i + side].color;
            vertex.color.a = toChannel(life * 255);
        }
        ++kept;
    }
    points_.resize(kept);
}

// The head must be a segment from the last point and about 1.41 segments from the one before,
// which refuses sharp turns back. For a segment of 4 the squares are 16 and 32: after a straight
// step of 4, a right-angled step of 4 just passes.
bool MotionStreak::headIsApart() const {
    const size_t count = points_.size();
    const auto distanceSquared = [this](size_t index) { return (head_ - points_[index].position).lengthSquared(); };
    if (count >= 1 && distanceSquared(count - 1) < minSegmentSquared_) return false;
    return count < 2 || distanceSquared(count - 2) >= 2 * minSegmentSquared_;
}

void MotionStreak::appendHead() {
    const size_t index = points_.size();
    points_.push_back({head_, 1});
    strip_.resize(std::max(strip_.size(), 2 * points_.size()));
    for (const size_t side : {0, 1}) {
        strip_[2 * index + side].position = head_;
        strip_[2 * index + side].color = getDisplayedColor();
    }
    if (!fastMode_ || index == 0) return;
    // The first point had no direction until a second was laid, and both its vertices still lay on
    // the point itself.
    if (index == 1) widen(0);
    widen(index);
}

/// Sets a point's two vertices half the stroke to either side of the line through its neighbours.
void MotionStreak::widen(size_t index) {
    // An end point stands in for its own missing neighbour, so its direction comes from the one
    // segment it touches.
    const Point before = points_[index > 0 ? index - 1 : 0].position;
    const Point after = points_[std::min(index + 1, points_.size() - 1)].position;
    const Point side = (after - before).normalized().perpendicular() * (stroke_ / 2);
    strip_[2 * index].position = points_[index].position + side;
    strip_[2 * index + 1].position = points_[index].position - side;
}

void MotionStreak::mapTexture(std::span<Vertex> strip) const {
    const size_t count = strip.size() / 2;
    for (size_t i = 0; i < strip.size(); ++i) {
        const size_t pair = i / 2;  // The two vertices of a pair share their place along the streak.
        // One coordinate is 0 or 1 across the ribbon; the other is the point's share of the count,
        // so four points get 0, 0.25, 0.5 and 0.75.
        strip[i].uv = {i % 2, static_cast<float>(pair) / count};
    }
}

void MotionStreak::draw(Renderer& renderer) {
    renderer.drawTriangleStrip({texture_, getBlendFunc()}, getStrip());
}

}  // namespace engine
