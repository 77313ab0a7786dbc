#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/platform/Application.h"

/// Starts the game and follows the app into the background and back.
class AppDelegate : public engine::Application {
public:
    /// Null before the first surface exists.
    static AppDelegate* shared();

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationDidEnd() override;
    virtual void applicationDidBecomeActive();
    virtual void applicationWillResignActive();

    void resumeBackgroundMusic();

    static bool isLongScreen(float width, float height);
    /// 640 by 1136 or 960 points, turned like the frame; a square frame counts as landscape.
    static engine::Size designSizeFor(engine::Size frame, bool longScreen);

private:
    void settingSearchPath();
    void initScriptPlayer();
    std::string secondsInBackground() const;

    /// In milliseconds of the steady clock, which a wall clock set by hand does not move.
    int64_t backgroundSince_ = 0;
};
