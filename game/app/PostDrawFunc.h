#pragma once

#include "engine/scene/Director.h"

/// Fills the border between the design area and the edge of the screen with two pillars.
class PostDrawFunc : public engine::PostDrawHook {
public:
    /// The one instance, built on first use for the design size of that moment.
    static PostDrawFunc* create();

    void draw(engine::Renderer& renderer) override;
    /// No pillars show beside the splash.
    void setIsSplash(bool isSplash) { isSplash_ = isSplash; }
    void SetPosition();
    virtual void onOrientationChanged();

private:
    PostDrawFunc();

    bool isSplash_ = true;
    engine::Ref<engine::Node> holder_;
    /// Below and above the design area in landscape. Null without their pictures.
    engine::Node* left_;
    engine::Node* right_;
};
