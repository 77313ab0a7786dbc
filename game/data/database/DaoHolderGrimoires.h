#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/data/database/AbstractDao.h"

class GrimoireModel;

/// One owned grimoire: the columns of its row, then its master data, its skill and its party skill.
class DtoHolderGrimoires : public engine::Object {
public:
    static DtoHolderGrimoires* create() { return engine::make<DtoHolderGrimoires>(); }

    GrimoireModel* convGrimoireModel() const;
    /// Takes over every value that the model has.
    void convDto(const GrimoireModel* model);

    int SEQ = 0;
    int user_id = 0;
    int grimoire_id = 0;
    int level = 0;
    int experience = 0;
    int skill_level = 0;
    int is_partymember = 0;
    int hp = 0;
    int attack = 0;
    int heal = 0;
    int need_exp = 0;
    float coefficient = 0;
    int gain_experience = 0;
    bool is_favorite = false;

    std::string grimoire_name;
    std::string tribe_name;
    int type_id = 0;
    int color = 0;
    int cost = 0;
    int rare = 0;
    int init_level = 0;
    int max_level = 0;
    int evolution_id = 0;
    int evolution_price = 0;
    int unit_exp = 0;
    int unit_price = 0;

    int skill_id = 0;
    std::string skill_name;
    std::string s_comment;
    int skill_cost = 0;
    int skill_max_level = 0;
    int s_effect_id = 0;
    float s_effect_value = 0;
    float s_effect_value2 = 0;
    int s_effect_turn = 0;

    int group_skill_id = 0;
    std::string group_skill_name;
    std::string g_comment;
    int g_effect_id = 0;
    int g_effect_color = 0;
    float g_effect_value = 0;
    float g_effect_value2 = 0;
};

enum class HGRIMOIRES_SORT_TARGET {
    SeqAsc,
    SeqDesc,
    UserIdAsc,
    UserIdDesc,
    GrimoireIdAsc,
    GrimoireIdDesc,
    LevelAsc,
    LevelDesc,
    ExperienceAsc,
    ExperienceDesc,
    SkillLevelAsc,
    SkillLevelDesc,
    PartyMemberAsc,
    PartyMemberDesc,
    HpAsc,
    HpDesc,
    AttackAsc,
    AttackDesc,
    HealAsc,
    HealDesc,
    NeedExpAsc,
    NeedExpDesc,
    CoefficientAsc,
    CoefficientDesc,
};

/// The current user's grimoires. One is listed only while its master row and those of both its skills are valid.
class DaoHolderGrimoires : public AbstractDao {
public:
    static DaoHolderGrimoires* create() { return engine::make<DaoHolderGrimoires>(); }

    std::string getTableName() const override { return "tblHolderGrimoires"; }
    bool createTable() override;

    /// Stores the record under the current user, and sets its `user_id` so.
    bool replaceHolderGrimoire(DtoHolderGrimoires* record);
    bool insertNewHolderGrimoire(DtoHolderGrimoires* record) { return replaceHolderGrimoire(record); }
    bool deleteHolderGrimoire(int seq) { return deleteUserRow("SEQ", seq); }
    /// Deletes them all.
    bool deleteHolderGrimoire() { return deleteUserRows(); }
    bool setPartyFlag(int seq, int flag);
    bool resetPartyFlag();

    using List = engine::RefVector<DtoHolderGrimoires>;
    using Order = std::vector<HGRIMOIRES_SORT_TARGET>;

    /// Party members first, then by SEQ. An id or a SEQ narrows the list.
    List getHolderGrimoires(std::optional<int> grimoireId = {}, std::optional<int> seq = {});
    List getHolderGrimoires(std::optional<int> grimoireId, std::optional<int> seq, const Order& order);
    List getHolderGrimoires(const Order& order) { return getHolderGrimoires({}, {}, order); }
    /// An empty list narrows nothing: with two of them the answer is every grimoire.
    List getHolderGrimoiresWithList(const std::vector<int>& grimoireIds, const std::vector<int>& seqs,
                                    const Order& order = {});
    List getPartyGrimoires();
    /// The number of copies by grimoire id.
    std::map<int, int> getCountOfEachGrimoires();
};
