#pragma once

#include <optional>
#include <vector>

#include "engine/Engine.h"

/// A gesture of the card grid. It listens to the touches, without swallowing them, while it has a handler.
template <class Handler>
class PuzzleGesture : public engine::Object, public engine::TouchDelegate {
public:
    /// Keeps `target` alive until it is removed.
    void addHandler(engine::Object* target, Handler handler) {
        handlers_.push_back({target, std::move(handler)});
        engine::touchDispatcher().addTargetedDelegate(this, 0, false);
    }
    void removeHandler(const engine::Object* target) {
        std::erase_if(handlers_, [&](const Entry& entry) { return entry.target.get() == target; });
        if (handlers_.empty()) engine::touchDispatcher().removeDelegate(this);
    }

protected:
    struct Entry {
        engine::Ref<engine::Object> target;
        Handler handler;
    };

    /// A copy, because a handler may remove itself.
    std::vector<Entry> handlers() const { return handlers_; }

private:
    std::vector<Entry> handlers_;
};

struct DialHandler {
    /// The start, the finger, and the drag's angle from 0 to 360 degrees.
    engine::Callback<void(engine::Point, engine::Point, float)> dialled;
    /// The start and the end.
    engine::Callback<void(engine::Point, engine::Point)> ended;
};

/// Reports the direction of a drag.
class DialGesture : public PuzzleGesture<DialHandler> {
public:
    static DialGesture* sharedInstance();

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }
};

/// Reports a touch at once, and again and again while the finger stays near it.
class LongTapGesture : public PuzzleGesture<engine::Callback<void(engine::Point)>> {
public:
    static LongTapGesture* sharedInstance();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch&) override { stop(); }
    void onTouchCancelled(const engine::Touch&) override { stop(); }

private:
    void report();
    void stop();

    std::optional<engine::Point> held_;
};
