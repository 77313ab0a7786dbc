#pragma once

#include "engine/Engine.h"

class BookComModel;
class ThumbImageLayer;

enum class BATTLE_RESULT_TREASURE_TYPE { Grimoire = 0, Sword = 1 };

/// One drop on the result screen: a closed cover that spins away from the dropped item's tile. An item that the player
/// has never owned wears a blinking badge; a new grimoire is presented as a draw is.
class BattleResultTreasureSprite : public engine::Node {
public:
    static constexpr float kSide = 106;

    /// `model` is the owned record of a new item, or null.
    static BattleResultTreasureSprite* create(BATTLE_RESULT_TREASURE_TYPE kind, int id, int color, bool gold,
                                              bool isNew, engine::Object* model, engine::Callback<> finished);
    bool init(BATTLE_RESULT_TREASURE_TYPE kind, int id, int color, bool gold, bool isNew, engine::Object* model,
              engine::Callback<> finished);

    void startAnimation();
    /// The end of the reveal, at once.
    void EndAnimation();
    /// `EndAnimation`, then the callback.
    void AnimationFinish();
    BATTLE_RESULT_TREASURE_TYPE getTreasureType() const { return kind_; }
    bool isNewDrop() const { return isNew_; }
    bool isRevealed() const { return revealed_; }

private:
    void newGetAnimation(engine::Object* model);
    void soundSelect(const char* name);

    BATTLE_RESULT_TREASURE_TYPE kind_ = BATTLE_RESULT_TREASURE_TYPE::Grimoire;
    ThumbImageLayer* thumbnail_ = nullptr;
    engine::Sprite* cover_ = nullptr;
    engine::Sprite* badge_ = nullptr;
    bool isNew_ = false;
    bool revealed_ = false;
    engine::Ref<engine::Object> model_;
    engine::Callback<> finished_;
};
