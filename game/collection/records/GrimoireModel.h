#pragma once

#include <string>
#include <vector>

#include "game/collection/records/BookComModel.h"

/// One copy of a grimoire: owned, or shown from a reply as a draw, a drop, a present or a friend's leader.
class GrimoireModel : public BookComModel {
public:
    static GrimoireModel* create() { return engine::make<GrimoireModel>(); }
    static GrimoireModel* createWidthData(const engine::Dictionary& data);

    bool initWithData(const engine::Dictionary& data) override;

    /// The pieces between the separators that are not empty.
    static std::vector<std::string> split(const std::string& text, char separator);

    /// What requests send as "SEQ"; 0 for a record that is no owned copy.
    int getSeqNo() const { return seqNo_; }
    void setSeqNo(int value) { seqNo_ = value; }
    /// Counted within the current level.
    int getExperience() const { return experience_; }
    void setExperience(int value) { experience_ = value; }
    int getNeedExp() const { return needExp_; }
    void setNeedExp(int value) { needExp_ = value; }
    /// What this copy gives as a powerup sacrifice.
    int getGainExperience() const { return gainExperience_; }
    void setGainExperience(int value) { gainExperience_ = value; }
    /// Mana per level when the copy is sold.
    int getUnitPrice() const { return unitPrice_; }
    void setUnitPrice(int value) { unitPrice_ = value; }
    bool getIsHelper() const { return isHelper_; }
    void setIsHelper(bool value) { isHelper_ = value; }
    int getIsPartyMember() const { return isPartyMember_; }
    void setIsPartyMember(int value) { isPartyMember_ = value; }
    /// A favourite is locked against sale and sacrifice.
    bool getIsFavorite() const { return isFavorite_; }
    void setIsFavorite(bool value) { isFavorite_ = value; }

    /// 0, -1 and 800 mean none.
    int getEvolutionId() const { return evolutionId_; }
    void setEvolutionId(int value) { evolutionId_ = value; }
    int getEvolutionPrice() const { return evolutionPrice_; }
    void setEvolutionPrice(int value) { evolutionPrice_ = value; }
    /// The evolution list's verdict.
    int getEvolutionFlg() const { return evolutionFlg_; }
    void setEvolutionFlg(int value) { evolutionFlg_ = value; }
    /// Whether the player owns this material of an evolution.
    int getExists() const { return exists_; }
    void setExists(int value) { exists_ = value; }

    /// Of the active skill. The other effect values come only from the local database.
    int getEffectId() const { return effectId_; }
    void setEffectId(int value) { effectId_ = value; }
    float getSkillEffectValue() const { return skillEffectValue_; }
    void setSkillEffectValue(float value) { skillEffectValue_ = value; }
    float getSkillEffectValue2() const { return skillEffectValue2_; }
    void setSkillEffectValue2(float value) { skillEffectValue2_ = value; }
    int getSkillEffectTurn() const { return skillEffectTurn_; }
    void setSkillEffectTurn(int value) { skillEffectTurn_ = value; }
    int getGroupSkillEffectId() const { return groupSkillEffectId_; }
    void setGroupSkillEffectId(int value) { groupSkillEffectId_ = value; }
    int getGroupSkillEffectColor() const { return groupSkillEffectColor_; }
    void setGroupSkillEffectColor(int value) { groupSkillEffectColor_ = value; }
    float getGroupSkillEffectValue() const { return groupSkillEffectValue_; }
    void setGroupSkillEffectValue(float value) { groupSkillEffectValue_ = value; }
    float getGroupSkillEffectValue2() const { return groupSkillEffectValue2_; }
    void setGroupSkillEffectValue2(float value) { groupSkillEffectValue2_ = value; }

    /// No screen uses the three fusion values.
    int getFusionPrice() const { return fusionPrice_; }
    void setFusionPrice(int value) { fusionPrice_ = value; }
    int getFusionLevel() const { return fusionLevel_; }
    void setFusionLevel(int value) { fusionLevel_ = value; }
    const std::vector<std::string>& getFusionIds() const { return fusionIds_; }
    void setFusionIds(std::vector<std::string> value) { fusionIds_ = std::move(value); }

private:
    int seqNo_ = 0;
    int experience_ = 0;
    int needExp_ = 0;
    int gainExperience_ = 0;
    int unitPrice_ = 0;
    bool isHelper_ = false;
    int isPartyMember_ = 0;
    bool isFavorite_ = false;
    int evolutionId_ = 0;
    int evolutionPrice_ = 0;
    int evolutionFlg_ = 0;
    int exists_ = 0;
    int effectId_ = 0;
    float skillEffectValue_ = 0;
    float skillEffectValue2_ = 0;
    int skillEffectTurn_ = 0;
    int groupSkillEffectId_ = 0;
    int groupSkillEffectColor_ = 0;
    float groupSkillEffectValue_ = 0;
    float groupSkillEffectValue2_ = 0;
    int fusionPrice_ = 0;
    int fusionLevel_ = 0;
    std::vector<std::string> fusionIds_;
};
