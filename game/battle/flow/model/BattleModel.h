#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/battle/flow/model/BattleGrimoireModel.h"
#include "game/battle/flow/model/BattleHelperModel.h"
#include "game/battle/flow/model/BattleMonsterModel.h"

class BlockOrderModel;
class SwordModel;

/// The kind of music that a floor asks for.
enum class BGMType { Normal = 0, Branch = 1, Special = 2 };

/// A grimoire or a sword that an enemy has dropped.
struct BattleDrop {
    int id = 0;
    int color = 0;
    int level = 0;
    int rare = 0;

    bool operator==(const BattleDrop&) const = default;
};

/// Everything that goes into one battle and everything that it has gathered so far. Written to a file, it is the save
/// from which a killed app resumes. Sortie.h fills one from the server's reply.
class BattleModel : public engine::Object {
public:
    using Party = engine::RefVector<BattleGrimoireModel>;
    using Wave = engine::RefVector<BattleMonsterModel>;
    using Drops = std::vector<BattleDrop>;
    /// A fresh model has none of its lists; filling it from the server or from the save makes them. The save writes
    /// only the lists that exist, as saves stored by earlier versions have it.
    template <class List>
    using Maybe = std::optional<List>;

    /// True while the battle being played has come from the save.
    static inline bool m_isRestoreData = false;

    static BattleModel* create() { return engine::make<BattleModel>(); }
    /// `battleList` has the boss first.
    void initWithData(Party grimoireList, std::vector<Wave> battleList);
    /// Empties the spoils and sums up the party.
    void initValues();

    // The save

    std::string toString() const;
    static BattleModel* fromString(const std::string& text);
    /// Writes the model and the world map's note of the floor.
    void save() const;
    /// Reads both back. Null when there is no save, or a damaged one.
    static BattleModel* load();
    /// Whether `load` would succeed. The answer also becomes `m_isRestoreData`.
    static bool canLoad();
    static void clear();
    static std::string SelectBlockListToString(const engine::Array& list);
    static engine::Array SelectBlockListFromString(const std::string& text);

    // The floor

    /// Chooses the ground.
    int getFieldId() const { return fieldId_; }
    void setFieldId(int value) { fieldId_ = value; }
    int getDungeonId() const { return dungeonId_; }
    void setDungeonId(int value) { dungeonId_ = value; }
    const std::string& getDungeonName() const { return dungeonName_; }
    void setDungeonName(std::string value) { dungeonName_ = std::move(value); }
    int getDungeonLayerId() const { return dungeonLayerId_; }
    void setDungeonLayerId(int value) { dungeonLayerId_ = value; }
    const std::string& getLayerName() const { return layerName_; }
    void setLayerName(std::string value) { layerName_ = std::move(value); }
    /// The experience for clearing the floor.
    int getRankExp() const { return rankExp_; }
    void setRankExp(int value) { rankExp_ = value; }
    /// The colours, 1 to 7, that the floor does not use.
    const std::vector<int>& getObstructiveAttributes() const { return orEmpty(obstructiveAttributes_); }
    void setObstructiveAttributes(std::vector<int> value) { obstructiveAttributes_ = std::move(value); }
    BGMType getBGM() const { return bgm_; }
    void setBGM(BGMType value) { bgm_ = value; }

    // The waves

    /// The boss first; the last entry is fought first.
    const std::vector<Wave>& getBattleList() const { return orEmpty(battleList_); }
    void setBattleList(std::vector<Wave> value) { battleList_ = std::move(value); }
    /// The number of waves behind the party. Before the first save it is the first wave's place in the list instead.
    int getCurrentBattleIndex() const { return currentBattleIndex_; }
    void setCurrentBattleIndex(int wavesBehind);
    /// The enemies of the wave being fought; empty when there is none.
    const Wave& getMonsters() const;
    bool isBossBattle() const { return placeOfCurrentWave() <= 0; }

    // The party

    /// In slot order; the helper's leader comes last.
    const Party& getGrimoireList() const { return orEmpty(grimoireList_); }
    void setGrimoireList(Party value) { grimoireList_ = std::move(value); }
    int getPartyCurrentHp() const { return partyCurrentHp_; }
    void setPartyCurrentHp(int value) { partyCurrentHp_ = value; }
    int getPartyMaxHp() const { return partyMaxHp_; }
    void setPartyMaxHp(int value) { partyMaxHp_ = value; }
    int getPartyHeal() const { return partyHeal_; }
    void setPartyHeal(int value) { partyHeal_ = value; }
    /// Null without a helper.
    BattleHelperModel* getHelperModel() const { return helperModel_; }
    void setHelperModel(BattleHelperModel* helper) { helperModel_ = helper; }

    // What the group skills add up to. A colour that has nothing reads as 0.

    int getPursuitDamage(int color) const;
    void setPursuitDamage(int color, int value);
    float getMitigationDamage(int color) const;
    void setMitigationDamage(int color, float value);
    float getIncreaseAttackPoint(int color) const;
    void setIncreaseAttackPoint(int color, float value);
    int getAllTurnHealPoint() const { return allTurnHealPoint_; }
    void setAllTurnHealPoint(int value) { allTurnHealPoint_ = value; }
    float getIncreaseHeal() const { return increaseHeal_; }
    void setIncreaseHeal(float value) { increaseHeal_ = value; }
    float getIncreaseAttack() const { return increaseAttack_; }
    void setIncreaseAttack(float value) { increaseAttack_ = value; }
    int getReRaiseCount() const { return reRaiseCount_; }
    void setReRaiseCount(int value) { reRaiseCount_ = value; }
    float getRateAcquisitionMana() const { return rateAcquisitionMana_; }
    void setRateAcquisitionMana(float value) { rateAcquisitionMana_ = value; }

    // The spoils so far

    int getAcquisitionExperience() const { return acquisitionExperience_; }
    void setAcquisitionExperience(int value) { acquisitionExperience_ = value; }
    int getAcquisitionMana() const { return acquisitionMana_; }
    void setAcquisitionMana(int value) { acquisitionMana_ = value; }
    const Drops& getAcquisitionGrimoire() const { return orEmpty(acquisitionGrimoire_); }
    void setAcquisitionGrimoire(Drops value) { acquisitionGrimoire_ = std::move(value); }
    /// Monster ids in the order of the kills.
    const std::vector<int>& getKilledMonsters() const { return orEmpty(killedMonsters_); }
    void setKilledMonsters(std::vector<int> value) { killedMonsters_ = std::move(value); }
    const Drops& getAcquisitionSword() const { return orEmpty(acquisitionSword_); }
    void addKilledMonster(int monsterId) { made(killedMonsters_).push_back(monsterId); }
    void addAcquisitionGrimoire(BattleDrop drop) { made(acquisitionGrimoire_).push_back(drop); }
    void addAcquisitionSword(BattleDrop drop) { made(acquisitionSword_).push_back(drop); }

    // Carried in the save, and changed by nothing in a battle

    int getPartySkillPoint() const { return partySkillPoint_; }
    void setPartySkillPoint(int value) { partySkillPoint_ = value; }
    int getPartyRecoveryPoint() const { return partyRecoveryPoint_; }
    void setPartyRecoveryPoint(int value) { partyRecoveryPoint_ = value; }
    int getTurnDamageDown() const { return turnDamageDown_; }
    void setTurnDamageDown(int value) { turnDamageDown_ = value; }
    float getRateDamageDown() const { return rateDamageDown_; }
    void setRateDamageDown(float value) { rateDamageDown_ = value; }
    const engine::Dictionary& getKnockMonsterPrize() const { return knockMonsterPrize_; }
    void setKnockMonsterPrize(engine::Dictionary value) { knockMonsterPrize_ = std::move(value); }
    const engine::Dictionary& getClearDungeonPrize() const { return clearDungeonPrize_; }
    void setClearDungeonPrize(engine::Dictionary value) { clearDungeonPrize_ = std::move(value); }
    int getTurnShade() const { return turnShade_; }
    void setTurnShade(int value) { turnShade_ = value; }
    int getShadeColumns() const { return shadeColumns_; }
    void setShadeColumns(int value) { shadeColumns_ = value; }

    /// Either may be null.
    engine::Ref<SwordModel> swordModel;
    engine::Ref<BlockOrderModel> blockOrderModel;
    /// The id of the story that was pending for this battle at the sortie, or empty. It is not saved.
    std::string battleStoryScript;

    // What the battle writes here before each save

    int criticalPoint = 0;
    int criticalLevel = 0;
    bool criticalEvent = false;
    int battleTurn = 0;
    /// The queue: a dictionary with the texts "color", "shape" and "ability" for each block.
    engine::Array selectBlockList;
    engine::Array blocksLog;
    /// The statuses of the whole party, each a dictionary of texts.
    engine::Array playerMasterStatus;

private:
    template <class Self, class Form>
    static void describe(Self& model, Form& form);
    int placeOfCurrentWave() const;
    template <class List>
    static const List& orEmpty(const Maybe<List>& list) {
        static const List none;
        return list ? *list : none;
    }
    template <class List>
    static List& made(Maybe<List>& list) {
        return list ? *list : list.emplace();
    }

    int fieldId_ = 0;
    int dungeonId_ = 0;
    std::string dungeonName_;
    int dungeonLayerId_ = 0;
    std::string layerName_;
    int rankExp_ = 0;
    Maybe<std::vector<int>> obstructiveAttributes_;
    BGMType bgm_ = BGMType::Normal;

    Maybe<std::vector<Wave>> battleList_;
    int currentBattleIndex_ = 0;
    bool indexCountsWavesBehind_ = false;

    Maybe<Party> grimoireList_;
    int partyCurrentHp_ = 0;
    int partyMaxHp_ = 0;
    int partyHeal_ = 0;
    engine::Ref<BattleHelperModel> helperModel_;

    Maybe<std::vector<int>> pursuitDamages_;
    Maybe<std::vector<float>> mitigationDamage_;
    Maybe<std::vector<float>> increaseAttackPoint_;
    int allTurnHealPoint_ = 0;
    float increaseHeal_ = 0;
    float increaseAttack_ = 0;
    int reRaiseCount_ = 0;
    float rateAcquisitionMana_ = 0;

    int acquisitionExperience_ = 0;
    int acquisitionMana_ = 0;
    Maybe<Drops> acquisitionGrimoire_;
    Maybe<std::vector<int>> killedMonsters_;
    Maybe<Drops> acquisitionSword_;

    int partySkillPoint_ = 0;
    int partyRecoveryPoint_ = 0;
    int turnDamageDown_ = 0;
    float rateDamageDown_ = 0;
    engine::Dictionary knockMonsterPrize_;
    engine::Dictionary clearDungeonPrize_;
    int turnShade_ = 0;
    int shadeColumns_ = 0;
};
