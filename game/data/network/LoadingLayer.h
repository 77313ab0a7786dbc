#pragma once

#include "engine/Engine.h"

class CCBILayer;

/// The one overlay that dims the running scene and swallows its touches while a request is under way.
/// Calls do not nest: one hide ends any number of shows.
class LoadingLayer : public engine::LayerColor {
public:
    static constexpr int kZOrder = 99999999;
    static constexpr int kTouchPriority = -10128;

    static void showLoadingLayer();
    static void hideLoadingLayer();
    /// The same two, in the form of an action's callback.
    static void showLoading(engine::Node* = nullptr) { showLoadingLayer(); }
    static void hideLoading(engine::Node* = nullptr) { hideLoadingLayer(); }

    static bool isShowing();
    static bool canPositioning() { return isShowing(); }
    /// Follows a change of the window's size.
    static void changeLayout();
    /// Null before the first show.
    static LoadingLayer* getInstance();

    /// Enables or disables every menu below the node.
    static void setEnable(engine::Node* node, bool enabled);
    /// A scene that holds a new overlay.
    static engine::Scene* scene();

    bool init() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

private:
    void layOut();

    engine::MenuItem* blocker_ = nullptr;
    CCBILayer* animation_ = nullptr;
};
