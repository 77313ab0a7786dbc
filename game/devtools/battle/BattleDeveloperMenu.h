#pragma once

#include "engine/Engine.h"

/// A column of the battle header's developer handlers over the running battle, for a developer build to show. Each
/// item passes itself to its handler, so a screen that retitles its caller retitles the item.
class BattleDeveloperMenu : public engine::Layer {
public:
    static constexpr int kTag = 0x0DEF;

    /// Adds the menu to the battle's layer, or removes it when it is there.
    static void toggle();
    static BattleDeveloperMenu* create() { return engine::make<BattleDeveloperMenu>(); }
    bool init() override;

    bool onTouchBegan(const engine::Touch& touch) override;
};
