#pragma once

#include "game/battle/board/selector/SelectBlockUI4.h"

/// The selector before it had a hint and a banner for the critical shot. It shares everything else with its successor.
class SelectBlockUI2 : public SelectBlockUI4 {
public:
    static SelectBlockUI2* create() { return engine::make<SelectBlockUI2>(); }
    bool init() override {
        if (!SelectBlockUI4::init()) return false;
        DestroyArrowEffect();
        return true;
    }

    void CreateStraightEffect() override {}
};
