#pragma once

#include "game/app/platform/BrowserLauncher.h"

/// The web page's link "gacha": opens the gacha tab as if its tab had been tapped.
class GachaLayerStrategy : public IBrowserActionStrategy {
public:
    void show() override;
};
