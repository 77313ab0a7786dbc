#pragma once

#include <optional>
#include <vector>

#include "game/data/database/AbstractDao.h"

class SwordModel;

/// One owned sword: the columns of its row, then its master data.
class DtoHolderArms : public engine::Object {
public:
    static DtoHolderArms* create() { return engine::make<DtoHolderArms>(); }

    SwordModel* convSwordModel() const;
    /// Takes over every value that the model has.
    void convDto(const SwordModel* model);

    int SEQ = 0;
    int user_id = 0;
    int arm_id = 0;
    int level = 0;
    int limit_level = 0;
    int favorite = 0;
    float red_adjust = 0;
    float blue_adjust = 0;
    float green_adjust = 0;
    float yellow_adjust = 0;
    float purple_adjust = 0;
    float hp_adjust = 0;
    int effect_id = 0;
    int skill_id = 0;
    int is_equip = 0;

    std::string arm_name;
    std::string comment;
    int color = 0;
    int rare = 0;
    int max_level = 0;
    int max_level_over = 0;
    int price = 0;
};

enum class HARMS_SORT_TARGET {
    SeqAsc,
    SeqDesc,
    UserIdAsc,
    UserIdDesc,
    ArmIdAsc,
    ArmIdDesc,
    LevelAsc,
    LevelDesc,
    LimitLevelAsc,
    LimitLevelDesc,
    FavoriteAsc,
    FavoriteDesc,
    RedAdjustAsc,
    RedAdjustDesc,
    BlueAdjustAsc,
    BlueAdjustDesc,
    GreenAdjustAsc,
    GreenAdjustDesc,
    YellowAdjustAsc,
    YellowAdjustDesc,
    PurpleAdjustAsc,
    PurpleAdjustDesc,
    HpAdjustAsc,
    HpAdjustDesc,
    EffectIdAsc,
    EffectIdDesc,
    SkillIdAsc,
    SkillIdDesc,
};

/// The current user's swords. One without a master row is not listed.
class DaoHolderArms : public AbstractDao {
public:
    static DaoHolderArms* create() { return engine::make<DaoHolderArms>(); }

    std::string getTableName() const override { return "tblHolderArms"; }
    bool createTable() override;

    /// Stores the record under the current user, and sets its `user_id` so.
    bool replaceHolderArm(DtoHolderArms* record);
    bool insertNewHolderArm(DtoHolderArms* record) { return replaceHolderArm(record); }
    bool deleteHolderArm(int seq) { return deleteUserRow("SEQ", seq); }
    /// Deletes them all.
    bool deleteHolderArm() { return deleteUserRows(); }

    using List = engine::RefVector<DtoHolderArms>;
    using Order = std::vector<HARMS_SORT_TARGET>;

    /// An id or a SEQ narrows the list.
    List getHolderArms(std::optional<int> armId = {}, std::optional<int> seq = {},
                       const Order& order = {HARMS_SORT_TARGET::SeqAsc});
    List getHolderArms(const Order& order) { return getHolderArms({}, {}, order); }
    /// An empty list narrows nothing: with two of them the answer is every sword.
    List getHolderArmsWithList(const std::vector<int>& armIds, const std::vector<int>& seqs, const Order& order = {});
};
