#pragma once

#include "game/ui/dialogs/DialogLayer.h"

class BattleResultModel;
class CCBILayer;

/// Announces the new rank with the new maximum stamina and cost, and gives the player state the new rank and
/// experience. Its one button runs the caller's callback, which removes it.
class RankUpDialogLayer : public DialogLayer {
public:
    static RankUpDialogLayer* create(engine::Size size, engine::MenuCallback tapped, BattleResultModel* model) {
        return engine::make<RankUpDialogLayer>(size, std::move(tapped), model);
    }
    using DialogLayer::init;
    bool init(engine::Size size, engine::MenuCallback tapped, BattleResultModel* model);

private:
    CCBILayer* animation_ = nullptr;
};
