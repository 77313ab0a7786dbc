#pragma once

#include "engine/render/Sprite.h"

namespace engine {

/// A progress bar that shows part of a sprite's picture, tinted by both their colours. It has the sprite's size and
/// its anchor at its centre, starts at 0 percent, and grows from the left unless told otherwise.
class ProgressTimer : public Node {
public:
    /// Null for a null sprite.
    static ProgressTimer* create(Sprite* sprite) { return sprite ? make<ProgressTimer>(sprite) : nullptr; }
    explicit ProgressTimer(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_; }

    /// Held within 0 to 100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    /// The place that the bar grows from, in fractions of its size.
    void setMidpoint(Point midpoint) { midpoint_ = midpoint; }
    /// How far each axis follows the percentage: (1, 0) is a horizontal bar, (0, 1) a vertical one.
    void setBarChangeRate(Point rate) { changeRate_ = rate; }

    void draw(Renderer& renderer) override;

private:
    Ref<Sprite> sprite_;
    float percentage_ = 0;
    Point midpoint_ = anchor::Left;
    Point changeRate_{1, 0};
};

/// Moves a progress bar from where it stands.
Action* progressTo(float seconds, float percentage);
Action* progressFromTo(float seconds, float from, float to);

}  // namespace engine
