#pragma once

#include "engine/Engine.h"
#include "engine/extras/GestureLayer.h"

/// A layer over the whole window that calls back on a vertical flick. The battle makes one and does not attach it: a
/// tap on the queue starts the turn.
class SlashShootButton : public engine::GestureLayer {
public:
    /// May take the button.
    using Callback = engine::Callback<void(engine::Node*)>;

    static SlashShootButton* create(Callback flicked) { return engine::make<SlashShootButton>(std::move(flicked)); }
    bool init(Callback flicked);

    void activate() { flicked_(this); }
    void update(float dt) override;

protected:
    void onGestureBegan(engine::Point point) override;
    void onGestureMoved(engine::Point point) override;
    void onGestureEnded(engine::Point point) override;

private:
    void arm();

    /// Where the hold was armed.
    engine::Point startPoint;
    engine::Point currentPoint;
    int flickDistance = 150;
    bool armed = false;
    bool wasTouching = false;
    bool touching = false;
    /// Seconds since the touch began or last moved, and how many of them arm the button.
    float holdTime = 0;
    float holdDelay = 0;
    Callback flicked_;
    /// Never shown; its fades time the arming.
    engine::Sprite* marker = nullptr;
};
