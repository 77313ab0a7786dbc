#pragma once

#include "game/collection/list/GrimoireGridScreen.h"

/// Every grimoire that the player owns, as the local database had them when the screen opened.
class GrimoireListLayer : public GrimoireGridScreen {
public:
    static GrimoireListLayer* create();

    void initPosition() override;

private:
    void initialize() override;
    void thumb_Tapped(int index) override;
    void thumb_swiped(PageChange) { setFavorites(); }
    void setFavorites() { grid_->showFavorites(); }
};
