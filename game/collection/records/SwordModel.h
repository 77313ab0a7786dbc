#pragma once

#include "game/collection/records/ItemModel.h"

/// An owned sword, which the server and the tables call an arm.
class SwordModel : public ItemModel {
public:
    static SwordModel* create() { return engine::make<SwordModel>(); }
    static SwordModel* create(const SwordModel* original) { return engine::make<SwordModel>(*original); }
    /// Reads a reply's dictionary. That holds no master values: the name, rarity, colour, price, comment and maximum
    /// levels stay empty until the sword is read back from the local database.
    static SwordModel* createWidthData(const engine::Dictionary& data);
    SwordModel() { itemKind = ItemKind::Sword; }

    /// What a battle needs of the sword, as the JSON object that its save embeds. It has no ids and no name.
    std::string toString() const;
    static SwordModel* fromString(const std::string& text);

    bool isFavorite = false;
    std::string comment;
    uint16_t level = 0;
    /// The level that the sword can reach now; a limit break raises it.
    uint16_t limitLevel = 0;
    uint16_t maxLevel = 0;
    uint16_t maxLevelOver = 0;
    /// Percent added to the attack of each colour, and to the party's HP.
    float redAdjust = 0;
    float blueAdjust = 0;
    float greenAdjust = 0;
    float yellowAdjust = 0;
    float purpleAdjust = 0;
    float hpAdjust = 0;
    uint16_t effectId = 0;
    uint16_t skillId = 0;
    /// Not 0 while some party carries the sword.
    int isEquip = 0;
};
