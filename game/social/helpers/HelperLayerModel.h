#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "game/collection/records/ColorAttribute.h"

/// One helper offered for a floor: a player from the server's list, with the master data of the grimoire they lend.
class HelperLayerModel : public engine::Object {
public:
    static HelperLayerModel* create() { return engine::make<HelperLayerModel>(); }
    HelperLayerModel* clone() const { return engine::make<HelperLayerModel>(*this); }

    /// An entry of the helper list with its grimoire's master data; null when the device does not know the grimoire.
    /// Nothing calls it: the helper choice looks up all its grimoires at once.
    static HelperLayerModel* create(const engine::Dictionary& entry);

    /// Adds an entry of the helper list to a record that `DaoMst` has filled.
    void addHelperUserData(const engine::Dictionary& entry);
    /// How long ago the helper last played, in minutes below an hour and in whole hours above.
    std::string getRemainingTime() const;

    // ---- From the helper list

    /// Sent back as "helper_seq".
    int seq = 0;
    int userId = 0;
    std::string userName;
    /// Empty unless the helper is a social-network friend.
    std::string snsName;
    std::string picturePath;
    int rank = 0;
    bool isFriend = false;
    int areaCoordinateId = 0;
    int areaId = 0;
    int currentDungeon = 0;
    std::string lastLoginDate;
    int minutesSinceLogin = 0;
    int level = 0;
    int hp = 0;
    int attack = 0;
    int heal = 0;
    int skillLevel = 0;

    // ---- From the master data

    int grimoireId = 0;
    std::string grimoireName;
    std::string comment;
    ColorAttribute color = kColorNone;
    int cost = 0;
    int rare = 0;
    int maxLevel = 0;
    int type = 0;

    int skillId = 0;
    std::string skillName;
    std::string skillComment;
    int skillCost = 0;
    int skillEffectId = 0;
    float skillEffectValue = 0;
    float skillEffectValue2 = 0;
    int skillEffectTurn = 0;

    int groupSkillId = 0;
    std::string groupSkillName;
    std::string groupSkillComment;
    int groupSkillEffectId = 0;
    int groupSkillEffectColor = 0;
    float groupSkillEffectValue = 0;
    float groupSkillEffectValue2 = 0;
};
