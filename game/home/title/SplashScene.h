#pragma once

#include "game/ui/screens/CCAndroidLayer.h"

/// The first scene: a picture that covers the whole screen, border included, and fades into the title after two
/// seconds.
class SplashScene : public CCAndroidLayer {
public:
    static engine::Scene* scene();
    static SplashScene* create() { return engine::make<SplashScene>(); }
    bool init() override;

    void onExit() override;
    void keyBackClicked() override {}
    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }

private:
    void layOut();
    void showPicture();
    void coverWindow();
    void openTitle();

    /// As they were at creation.
    engine::Size designSize_;
    bool beganInLandscape_ = false;
    engine::Sprite* picture_ = nullptr;
};
