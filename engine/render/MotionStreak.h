#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/Blend.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

namespace engine {

/// A fading ribbon behind a moving point, with its texture stretched once along it.
class MotionStreak : public Node, public Blendable {
public:
    /// For `minSegment`: a fifth of the stroke.
    static constexpr float kAutomaticSegment = -1;

    /// A point lasts `fade` seconds, and a new one is laid every `minSegment` points of way. Null without a texture.
    static MotionStreak* create(float fade, float minSegment, float stroke, Color3 color, Texture* texture);
    static MotionStreak* create(float fade, float minSegment, float stroke, Color3 color, const std::string& file);
    bool initWithFade(float fade, float minSegment, float stroke, Color3 color, Texture* texture);
    bool initWithFade(float fade, float minSegment, float stroke, Color3 color, const std::string& file);

    /// Moves the ribbon's head. The node itself stays at the origin.
    void setPosition(Point head) override;
    using Node::setPosition;
    /// The ribbon fades by itself: its opacity stays 0 and has no effect.
    void setOpacity(int) override {}
    /// Sets the colour, also of the points that are already laid.
    void tintWithColor(Color3 color);
    /// Drops every point; the next update starts anew from the head.
    void reset();

    void setTexture(Texture* texture) { texture_ = texture; }
    Texture* getTexture() const { return texture_; }
    /// On at first: a point keeps the direction that it was laid in. Off, every update rounds all the bends.
    void setFastMode(bool fast) { fastMode_ = fast; }

    float getStroke() const { return stroke_; }
    size_t getMaxPoints() const { return maxPoints_; }
    size_t getPointCount() const { return points_.size(); }
    /// Two vertices to a point, the oldest first.
    std::span<const Vertex> getStrip() const { return {strip_.data(), 2 * points_.size()}; }

    void update(float seconds) override;
    void draw(Renderer& renderer) override;

protected:
    /// Gives the vertices their texture coordinates. Runs whenever the number of points has changed.
    virtual void mapTexture(std::span<Vertex> strip) const;

private:
    struct TrailPoint {
        Point position;
        float life;  ///< falls from 1 to 0
    };

    void age(float decay);
    bool headIsApart() const;
    void appendHead();
    void widen(size_t index);

    Ref<Texture> texture_;
    std::vector<TrailPoint> points_;
    std::vector<Vertex> strip_;
    Point head_;
    float stroke_ = 0;
    float fadeRate_ = 0;
    float minSegmentSquared_ = 0;
    size_t maxPoints_ = 0;
    size_t mappedCount_ = 0;
    bool fastMode_ = true;
    bool headSet_ = false;
};

}  // namespace engine
