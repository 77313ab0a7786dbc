#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/battle/flow/model/BattleModel.h"

class GrimoireModel;

/// What the reply to a won battle and the battle itself hand to the result screen. Reading the reply writes the won
/// grimoires and swords into the local database and adds the clear treasure to the player's state.
class BattleResultModel : public engine::Object {
public:
    /// The kinds of a floor's clear treasure.
    enum TreasureType {
        NoTreasure = 0,
        TreasureGrimoires = 1,
        TreasureCrystals = 2,
        TreasureMana = 3,
        TreasureFriendPoints = 4
    };

    static BattleResultModel* create() { return engine::make<BattleResultModel>(); }

    /// Takes the battle's names, experience, mana, drops, prize and helper. The model is kept.
    void setBattleModel(BattleModel* model);
    /// Reads the reply's values and writes what they grant. False when the local database could not take the won
    /// grimoires and swords; the rest is read all the same.
    bool setReceiveData(const engine::Dictionary& values);

    /// Each writes in one transaction; false when a row failed, and then none is kept.
    static bool insertGrimoireListToLocalDB(const engine::Array& list);
    static bool insertArmsDataToLocalDB(const engine::Array& list);

    int getAfterRank() const { return userAfter.getInt("rank"); }
    int getAfterExperience() const { return userAfter.getInt("experience"); }
    int getAfterNeedExperience() const { return userAfter.getInt("need_exp"); }
    int getAfterMaxStamina() const { return userAfter.getInt("max_stamina"); }
    int getAfterMaxCost() const { return userAfter.getInt("max_cost"); }
    int getAfterDrawCount() const { return userAfter.getInt("draw_count"); }
    /// The player's mana after the battle, when the reply tells it.
    bool hasAfterMana() const { return userAfter.has("mana"); }
    int getAfterMana() const { return userAfter.getInt("mana"); }
    /// The fill of the experience bar, in percent, for each rank from the one before to the one after: 100 for every
    /// rank that was passed.
    std::vector<std::string> getUserExperienceProgress() const;
    bool hasRankedUp() const { return getUserExperienceProgress().size() > 1; }

    /// 500 x 100 lines of the rank-up dialog: the value before, an arrow and the value after.
    engine::Node* getUserMaxStamina() const { return createChangeLine("WORD_MAX_STAMINA", "max_stamina"); }
    engine::Node* getUserMaxCost() const { return createChangeLine("WORD_TOTAL_COST", "max_cost"); }

    const engine::RefVector<GrimoireModel>& getTresureGrimoires() const { return tresureGrimoires; }
    int getTresureType() const { return tresureType; }
    int getTresureValue() const { return tresureValue; }

    engine::Dictionary userBefore;
    engine::Dictionary userAfter;
    engine::RefVector<GrimoireModel> tresureGrimoires;
    int tresureType = NoTreasure;
    int tresureValue = 0;
    std::string dungeonName;
    std::string layerName;
    /// The player experience that the floor gives.
    int rankExp = 0;
    int acquisitionExperience = 0;
    int acquisitionMana = 0;
    BattleModel::Drops acquisitionGrimoire;
    BattleModel::Drops acquisitionSword;
    /// Null without a helper.
    engine::Ref<BattleHelperModel> helperModel;
    int everyday = 0;
    engine::Dictionary clearDungeonPrize;
    std::string nextDungeonMessage;
    bool review = false;
    engine::Value clearArea;
    engine::Ref<BattleModel> battleModel;
    /// The won grimoires that the player had never owned, as the local database holds them.
    engine::RefVector<GrimoireModel> newGrimoires;
    /// Nothing marks a sword new.
    engine::RefVector<engine::Object> newSwords;
    int dungeonId = 0;
    int typeId = 0;
    bool treasureFirst = false;
    bool releaseEvent = false;
    int releaseDungeonId = 0;

private:
    bool readTreasure(const engine::Value& treasure);
    void readNewGrimoires(const engine::Array& won);
    engine::Node* createChangeLine(const char* titleKey, const char* key) const;
};
