#pragma once

#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "game/collection/records/ColorAttribute.h"

/// One kind of grimoire as the compendium and the friend screens show it.
class BookComModel : public engine::Object {
public:
    /// The type of the grimoires that evolutions consume.
    static constexpr int kEvolutionMaterialType = 92;

    static BookComModel* create() { return engine::make<BookComModel>(); }
    static BookComModel* createWidthData(const engine::Dictionary& data);

    /// Reads a reply's dictionary. A missing key reads as 0 or as empty.
    virtual bool initWithData(const engine::Dictionary& data);

    /// The master id: which kind of grimoire this is.
    int getTargetId() const { return targetId_; }
    void setTargetId(int value) { targetId_ = value; }
    const std::string& getName() const { return name_; }
    void setName(std::string value) { name_ = std::move(value); }
    ColorAttribute getColorAttr() const { return colorAttr_; }
    void setColorAttr(ColorAttribute value) { colorAttr_ = value; }
    /// The number of stars.
    int getRare() const { return rare_; }
    void setRare(int value) { rare_ = value; }
    int getType() const { return type_; }
    void setType(int value) { type_ = value; }
    int getCost() const { return cost_; }
    void setCost(int value) { cost_ = value; }
    /// The name of the type.
    const std::string& getTribeName() const { return tribeName_; }
    void setTribeName(std::string value) { tribeName_ = std::move(value); }
    const std::string& getComment() const { return comment_; }
    void setComment(std::string value) { comment_ = std::move(value); }

    int getLevel() const { return level_; }
    void setLevel(int value) { level_ = value; }
    int getInitLevel() const { return initLevel_; }
    void setInitLevel(int value) { initLevel_ = value; }
    int getMaxLevel() const { return maxLevel_; }
    void setMaxLevel(int value) { maxLevel_ = value; }
    int getHp() const { return hp_; }
    void setHp(int value) { hp_ = value; }
    int getAttack() const { return attack_; }
    void setAttack(int value) { attack_ = value; }
    int getHeal() const { return heal_; }
    void setHeal(int value) { heal_ = value; }

    int getSkillId() const { return skillId_; }
    void setSkillId(int value) { skillId_ = value; }
    const std::string& getSkillName() const { return skillName_; }
    void setSkillName(std::string value) { skillName_ = std::move(value); }
    int getSkillLevel() const { return skillLevel_; }
    void setSkillLevel(int value) { skillLevel_ = value; }
    /// At skill level 1.
    int getSkillCost() const { return skillCost_; }
    void setSkillCost(int value) { skillCost_ = value; }
    /// Only the local database knows it.
    int getSkillMaxLevel() const { return skillMaxLevel_; }
    void setSkillMaxLevel(int value) { skillMaxLevel_ = value; }
    const std::string& getSkillComment() const { return skillComment_; }
    void setSkillComment(std::string value) { skillComment_ = std::move(value); }
    /// The party skill; below 1 means none.
    int getGroupSkillId() const { return groupSkillId_; }
    void setGroupSkillId(int value) { groupSkillId_ = value; }
    const std::string& getGroupSkillName() const { return groupSkillName_; }
    void setGroupSkillName(std::string value) { groupSkillName_ = std::move(value); }
    const std::string& getGroupSkillComment() const { return groupSkillComment_; }
    void setGroupSkillComment(std::string value) { groupSkillComment_ = std::move(value); }

    /// Whether the player has met this kind. The compendium clears the next two flags for those not met.
    bool getIsEncount() const { return isEncount_; }
    void setIsEncount(bool value) { isEncount_ = value; }
    bool getHasImage() const { return hasImage_; }
    void setHasImage(bool value) { hasImage_ = value; }
    bool getCanShowDetail() const { return canShowDetail_; }
    void setCanShowDetail(bool value) { canShowDetail_ = value; }

    /// This and the next two are spare: nothing fills them.
    int getDefance() const { return defance_; }
    void setDefance(int value) { defance_ = value; }
    const engine::Array& getDrop() const { return drop_; }
    void setDrop(engine::Array value) { drop_ = std::move(value); }
    int getNeedPiece() const { return needPiece_; }
    void setNeedPiece(int value) { needPiece_ = value; }

private:
    int targetId_ = 0;
    std::string name_;
    ColorAttribute colorAttr_ = kColorNone;
    int rare_ = 0;
    int type_ = 0;
    int cost_ = 0;
    std::string tribeName_;
    std::string comment_;
    int level_ = 0;
    int initLevel_ = 0;
    int maxLevel_ = 0;
    int hp_ = 0;
    int attack_ = 0;
    int heal_ = 0;
    int skillId_ = 0;
    std::string skillName_;
    int skillLevel_ = 0;
    int skillCost_ = 0;
    int skillMaxLevel_ = 0;
    std::string skillComment_;
    int groupSkillId_ = 0;
    std::string groupSkillName_;
    std::string groupSkillComment_;
    bool isEncount_ = false;
    bool hasImage_ = true;
    bool canShowDetail_ = true;
    int defance_ = 0;
    engine::Array drop_;
    int needPiece_ = 0;
};
