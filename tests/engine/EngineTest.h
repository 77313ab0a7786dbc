/*
 * Gives engine tests a running director with an empty scene, a fixed clock and helpers for frames,
 * touches and notes. The constructor fixes clock and view before the scene starts, and the
 * destructor clears the director again, because these objects are shared by the tests of a
 * process. Time passes only through `step`, so a test decides exactly how many frames run. Log
 * lines gather in `logged`, while callbacks made by `note` gather in `events` until `happened`
 * collects them.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "tests/support/Printing.h"

namespace engine {

MATCHER_P2(IsNear, x, y, "") {
    return arg.distance(Point(x, y)) < 0.01f;
}

/// An empty scene of 640 by 960 points, stepped in thirtieths of a second without drawing.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 30;

    EngineTest() {
        // `logged` is static and outlives each fixture, so lines from an earlier test are dropped
        // first.
        logged.clear();
        setLogSink([](LogLevel, const char*, const char* line) { logged.push_back(line); });
        Clock::setFixedFrameTime(1.0 / 30);
        View::shared().setFrameSize({640, 960});
        View::shared().setDesignResolutionSize({640, 960});
        director().setDrawingEnabled(false);
        stage = Scene::create();
        director().runWithScene(stage);
        step();
    }

    ~EngineTest() override {
        director().clear();
        step();
        // The sink goes last, so that lines logged while the scene is torn down still reach
        // `logged`.
        setLogSink(nullptr);
    }

    static void step(int frames = 1) {
        while (frames-- > 0) director().runFrame();
    }

    // Takes design points and converts them to frame pixels, as the view expects from the
    // platform. `finger` tells simultaneous touches apart.
    static void touch(TouchPhase phase, Point location, int finger = 0) {
        const Point pixel = View::shared().toFrame(location);
        const Pointer pointer{finger, pixel.x, pixel.y};
        View::shared().handleTouches(phase, {&pointer, 1});
    }

    static void tap(Point location) {
        touch(TouchPhase::Began, location);
        touch(TouchPhase::Ended, location);
    }

    /// A function that writes `event` down.
    auto note(std::string event) {
        // The text is copied but the fixture is captured by pointer, so the function must not run
        // after the test has ended.
        return [this, event] { events.push_back(event); };
    }

    /// What has been written down since the last call, separated by spaces.
    std::string happened() {
        std::string all;
        // The exchange empties `events`, so a second call in a row returns an empty string.
        for (const auto& event : std::exchange(events, {})) all += (all.empty() ? "" : " ") + event;
        return all;
    }

    static inline std::vector<std::string> logged;
    std::vector<std::string> events;
    Ref<Scene> stage;
};

}  // namespace engine
