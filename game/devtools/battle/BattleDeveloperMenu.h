#pragma once

#include "engine/Engine.h"

/// The battle header's developer handlers over the running battle, for a developer build to show: one column in
/// portrait, two in landscape, whose window is too low for one, in the band above the block queue. Each item passes
/// itself to its handler, so a screen that retitles its caller retitles the item.
class BattleDeveloperMenu : public engine::Layer {
public:
    static constexpr int kTag = 0x0DEF;

    /// Adds the menu to the battle's layer, or removes it when it is there.
    static void toggle();
    static BattleDeveloperMenu* create() { return engine::make<BattleDeveloperMenu>(); }
    bool init() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    /// Lays the rows out again when the window has turned or the block queue has moved.
    void update(float dt) override;

private:
    /// The upper edge of the block queue's strip in the window, or 0 without a queue.
    static float queueTop();
    void layOut();

    engine::LayerColor* shade_ = nullptr;
    engine::Menu* menu_ = nullptr;
    bool landscape_ = false;
    float queueTop_ = 0;
};
