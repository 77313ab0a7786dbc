#pragma once

#include "engine/Engine.h"

class CCBILayer;

/// Holds the curtain between a screen and a battle: "in" closes it over the old screen and "out" opens it.
class SingletonCCBITransition {
public:
    static constexpr int kZOrder = 9999998;

    static SingletonCCBITransition* GetInstance();

    /// Drops the current node and reads a new one. Null when its layout cannot be read.
    CCBILayer* CreateCCBITransition();
    /// Adds a new node to `parent` and plays the timeline. Without a layout, `finished` is called at once.
    void play(engine::Node* parent, const std::string& timeline, engine::Callback<> finished);
    /// Null unless a transition is up.
    CCBILayer* getNode() const { return node_; }
    /// The seconds that the battle has seen it run.
    float getElapsed() const { return elapsed_; }

    void Release();
    static void FinishCCBITransition() { GetInstance()->Release(); }
    /// Releases a node whose timeline has stopped without reporting its end.
    void UpdateAutoRelease(float dt);

private:
    float elapsed_ = 0;
    engine::Ref<CCBILayer> node_;
};
