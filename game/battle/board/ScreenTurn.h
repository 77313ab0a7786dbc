#pragma once

#include "engine/Engine.h"

/// Where a point of the board lies once the screen has been turned to portrait or to landscape. The window already
/// has its new size.
inline engine::Point turnedWithScreen(engine::Point point, bool toPortrait) {
    const engine::Size window = engine::winSize();
    return toPortrait ? engine::Point(window.width - point.y, point.x)
                      : engine::Point(point.y, window.height - point.x);
}
