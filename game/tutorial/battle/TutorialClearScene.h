#pragma once

#include "game/battle/flow/end/ClearScene.h"

class TransferDataModel;

/// The clear screen of the first battle. It sends the win as after any battle; when the player leaves it, it asks the
/// server for the tutorial flag, as often as it takes, and has the battle replaced by the tutorial map.
class TutorialClearScene : public ClearScene {
public:
    static engine::Scene* scene() { return engine::Scene::createWith(create()); }
    static TutorialClearScene* create() { return engine::make<TutorialClearScene>(); }

protected:
    void moveToMap(BattleResultModel* result) override;

private:
    void askForFlag();
    void successGetTutorialFlag(TransferDataModel* reply);
    void failGetTutorialFlag();

    engine::Ref<BattleResultModel> result_;
};
