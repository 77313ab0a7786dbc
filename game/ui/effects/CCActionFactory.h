#pragma once

#include "engine/Engine.h"

/// Preset actions.
class CCActionFactory {
public:
    static const CCActionFactory* GetInstance();

    /// Shakes the node that stands at `home` by `distance` in x and y. It takes ten times `step` and ends at home.
    engine::Action* CreateQuake(engine::Point home, float step, float distance) const;
};
