/*
 * Draws the part of a sprite that a percentage uncovers, and supplies actions that animate that
 * percentage. The sprite is held but not added as a child, so it appears through `draw` alone. An
 * action stores just its end values; each start makes a separate run that holds the bar and calls
 * `setPercentage`.
 */
#include "engine/render/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

class Progress : public Action {
public:
    Progress(float seconds, std::optional<float> from, float to) : Action(seconds), from_(from), to_(to) {}

    std::unique_ptr<ActionRun> start(Node& node) const override {
        auto run = std::make_unique<Run>();
        // On a node of another type this is null, and the run passes without effect.
        run->bar = dynamic_cast<ProgressTimer*>(&node);
        // Without a given start, the value is read when the action starts, not when it is made, so
        // it picks up where an earlier action left the bar.
        run->from = from_.value_or(run->bar ? run->bar->getPercentage() : 0);
        run->to = to_;
        return run;
    }

private:
    struct Run : ActionRun {
        void update(float progress) override {
            if (bar) bar->setPercentage(std::lerp(from, to, progress));
        }

        ProgressTimer* bar = nullptr;
        float from = 0;
        float to = 0;
    };

    std::optional<float> from_;
    float to_;
};

}  // namespace

ProgressTimer::ProgressTimer(Sprite* sprite) {
    Node::setAnchorPoint(anchor::Center);
    setSprite(sprite);
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    if (sprite) Node::setContentSize(sprite->getContentSize());
}

void ProgressTimer::setPercentage(float percentage) {
    // Written so that NaN, which fails every comparison, also ends up as 0.
    percentage_ = percentage > 0 ? std::min(percentage, 100.f) : 0;
}

void ProgressTimer::draw(Renderer& renderer) {
    if (!sprite_) return;
    // At 25 percent with a rate of (1, 0), 0.75 is missing and the shown part is 0.25 wide and 1
    // high. A midpoint x of 0.5 would put its left edge at 0.75 * 0.5 = 0.375.
    const float missing = 1 - percentage_ / 100;
    const Size shown(1 - missing * changeRate_.x, 1 - missing * changeRate_.y);
    const Point origin((1 - shown.width) * midpoint_.x, (1 - shown.height) * midpoint_.y);
    const Color4 own = displayedTint(*this);
    const Color4 picture = displayedTint(*sprite_);
    sprite_->drawPart(
        renderer, {origin, shown},
        {own.r * picture.r / 255, own.g * picture.g / 255, own.b * picture.b / 255, own.a * picture.a / 255});
}

Action* progressTo(float seconds, float percentage) {
    return make<Progress>(seconds, std::nullopt, percentage);
}

Action* progressFromTo(float seconds, float from, float to) {
    return make<Progress>(seconds, from, to);
}

}  // namespace engine
