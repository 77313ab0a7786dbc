/*
 * Keeps the current user's grimoires, reads them joined to their master, tribe and skill data, and
 * marks which of them are in the party. Records are saved through kStoredColumns after
 * replaceHolderGrimoire has set the owner, while the list methods build on grimoiresOf and fill
 * records through kListedColumns. The two conversions carry values between such records and
 * GrimoireModel. The party flag can also be changed directly in the table, without a record, so
 * records read earlier still hold the old flag.
 */
#include "game/data/database/DaoHolderGrimoires.h"

#include "game/collection/records/GrimoireModel.h"
#include "game/data/database/Query.h"
#include "game/data/database/Schema.h"

using namespace engine;

namespace {

using Dto = DtoHolderGrimoires;

// These names must match the columns that createTable defines. The master and skill fields of a
// record are missing here on purpose of the split: they belong to other tables and are only read.
constexpr sql::Column<Dto> kStoredColumns[] = {
    {"SEQ", &Dto::SEQ},
    {"user_id", &Dto::user_id},
    {"grimoire_id", &Dto::grimoire_id},
    {"level", &Dto::level},
    {"experience", &Dto::experience},
    {"skill_level", &Dto::skill_level},
    {"is_partymember", &Dto::is_partymember},
    {"hp", &Dto::hp},
    {"attack", &Dto::attack},
    {"heal", &Dto::heal},
    {"need_exp", &Dto::need_exp},
    {"coefficient", &Dto::coefficient},
    {"gain_experience", &Dto::gain_experience},
    {"is_favorite", &Dto::is_favorite},
};

// Fills one record from five aliases: ge is the owned row, gr its master, tr the tribe, sk the
// skill and gs the group skill. Several names occur under more than one alias and go to separate
// fields: gr.max_level fills max_level but sk.max_level fills skill_max_level, and the effect_id
// of sk and gs fill s_effect_id and g_effect_id.
constexpr sql::Column<Dto> kListedColumns[] = {
    {"ge.SEQ", &Dto::SEQ},
    {"ge.user_id", &Dto::user_id},
    {"ge.grimoire_id", &Dto::grimoire_id},
    {"ge.level", &Dto::level},
    {"ge.experience", &Dto::experience},
    {"ge.skill_level", &Dto::skill_level},
    {"ge.is_partymember", &Dto::is_partymember},
    {"ge.hp", &Dto::hp},
    {"ge.attack", &Dto::attack},
    {"ge.heal", &Dto::heal},
    {"ge.need_exp", &Dto::need_exp},
    {"ge.coefficient", &Dto::coefficient},
    {"ge.gain_experience", &Dto::gain_experience},
    {"ge.is_favorite", &Dto::is_favorite},
    {"gr.`name_<loc>`", &Dto::grimoire_name},
    {"tr.`name_<loc>`", &Dto::tribe_name},
    {"gr.type_id", &Dto::type_id},
    {"gr.color", &Dto::color},
    {"gr.cost", &Dto::cost},
    {"gr.rare", &Dto::rare},
    {"gr.init_level", &Dto::init_level},
    {"gr.max_level", &Dto::max_level},
    {"gr.evolution_id", &Dto::evolution_id},
    {"gr.evolution_price", &Dto::evolution_price},
    {"gr.unit_exp", &Dto::unit_exp},
    {"gr.unit_price", &Dto::unit_price},
    {"sk.skill_id", &Dto::skill_id},
    {"sk.`name_<loc>`", &Dto::skill_name},
    {"sk.`comment_<loc>`", &Dto::s_comment},
    {"sk.skill_cost", &Dto::skill_cost},
    {"sk.max_level", &Dto::skill_max_level},
    {"sk.effect_id", &Dto::s_effect_id},
    {"sk.effect_value", &Dto::s_effect_value},
    {"sk.effect_value2", &Dto::s_effect_value2},
    {"sk.effect_turn", &Dto::s_effect_turn},
    {"gs.group_skill_id", &Dto::group_skill_id},
    {"gs.`name_<loc>`", &Dto::group_skill_name},
    {"gs.`comment_<loc>`", &Dto::g_comment},
    {"gs.effect_id", &Dto::g_effect_id},
    {"gs.effect_color", &Dto::g_effect_color},
    {"gs.effect_value", &Dto::g_effect_value},
    {"gs.effect_value2", &Dto::g_effect_value2},
};

// Runs parallel to HGRIMOIRES_SORT_TARGET, with two enum values for each entry: PartyMemberDesc is
// 13, and 13 / 2 = 6 is the index of ge.is_partymember. The columns gain_experience and
// is_favorite have no sort target. Letter case does not matter in ge.seq, as SQL ignores it in
// plain column names.
constexpr const char* kSortColumns[] = {"ge.seq",        "ge.user_id",     "ge.grimoire_id",    "ge.level",
                                        "ge.experience", "ge.skill_level", "ge.is_partymember", "ge.hp",
                                        "ge.attack",     "ge.heal",        "ge.need_exp",       "ge.coefficient"};

// Common start of the list queries, so that none of them can leave out the owner or the validity
// checks.
sql::Query grimoiresOf(int userId) {
    const std::string owned = "tblHolderGrimoires ge JOIN mst_grimoires gr ON ge.grimoire_id = gr.grimoire_id";
    // The joins are appended directly after gr.grimoire_id, so their text has to begin with a
    // separator, and it has to define tr, sk and gs. The flag checks also drop a grimoire whose
    // skill row is absent, even under an outer join, because NULL = 1 is not true in SQL.
    return sql::Query(owned + schema::kGrimoireJoins)
        .where("gr.valid_flg = 1 AND sk.valid_flg = 1 AND gs.valid_flg = 1")
        .whereEquals("ge.user_id", userId);
}

}  // namespace

// Does not pass on user_id, coefficient or unit_exp, so a caller that needs one of these has to
// take it from the record.
GrimoireModel* DtoHolderGrimoires::convGrimoireModel() const {
    GrimoireModel* model = GrimoireModel::create();
    model->setSeqNo(SEQ);
    model->setTargetId(grimoire_id);
    model->setLevel(level);
    model->setExperience(experience);
    model->setSkillLevel(skill_level);
    model->setIsPartyMember(is_partymember);
    model->setHp(hp);
    model->setAttack(attack);
    model->setHeal(heal);
    model->setNeedExp(need_exp);
    model->setGainExperience(gain_experience);
    model->setIsFavorite(is_favorite);
    model->setName(grimoire_name);
    model->setTribeName(tribe_name);
    model->setType(type_id);
    model->setColorAttr(ColorAttribute(color));
    model->setCost(cost);
    model->setRare(rare);
    model->setInitLevel(init_level);
    model->setMaxLevel(max_level);
    model->setEvolutionId(evolution_id);
    model->setEvolutionPrice(evolution_price);
    model->setUnitPrice(unit_price);
    model->setSkillId(skill_id);
    model->setSkillName(skill_name);
    model->setSkillComment(s_comment);
    model->setSkillCost(skill_cost);
    model->setSkillMaxLevel(skill_max_level);
    // The skill's effect uses the plain setter name; the effect of the group skill goes to
    // setGroupSkillEffectId further down. Swapping them would compile, as both are plain ints.
    model->setEffectId(s_effect_id);
    model->setSkillEffectValue(s_effect_value);
    model->setSkillEffectValue2(s_effect_value2);
    model->setSkillEffectTurn(s_effect_turn);
    model->setGroupSkillId(group_skill_id);
    model->setGroupSkillName(group_skill_name);
    model->setGroupSkillComment(g_comment);
    model->setGroupSkillEffectId(g_effect_id);
    model->setGroupSkillEffectColor(g_effect_color);
    model->setGroupSkillEffectValue(g_effect_value);
    model->setGroupSkillEffectValue2(g_effect_value2);
    return model;
}

// Leaves user_id, coefficient and unit_exp untouched, which means 0 in a newly created record. Of
// these, user_id is filled in when the record is saved. The model must not be null.
void DtoHolderGrimoires::convDto(const GrimoireModel* model) {
    SEQ = model->getSeqNo();
    grimoire_id = model->getTargetId();
    level = model->getLevel();
    experience = model->getExperience();
    skill_level = model->getSkillLevel();
    is_partymember = model->getIsPartyMember();
    hp = model->getHp();
    attack = model->getAttack();
    heal = model->getHeal();
    need_exp = model->getNeedExp();
    gain_experience = model->getGainExperience();
    is_favorite = model->getIsFavorite();
    grimoire_name = model->getName();
    tribe_name = model->getTribeName();
    type_id = model->getType();
    // Relies on the colour attribute converting to int by itself, whereas the way back needs the
    // explicit ColorAttribute(color).
    color = model->getColorAttr();
    cost = model->getCost();
    rare = model->getRare();
    init_level = model->getInitLevel();
    max_level = model->getMaxLevel();
    evolution_id = model->getEvolutionId();
    evolution_price = model->getEvolutionPrice();
    unit_price = model->getUnitPrice();
    skill_id = model->getSkillId();
    skill_name = model->getSkillName();
    s_comment = model->getSkillComment();
    skill_cost = model->getSkillCost();
    skill_max_level = model->getSkillMaxLevel();
    s_effect_id = model->getEffectId();
    s_effect_value = model->getSkillEffectValue();
    s_effect_value2 = model->getSkillEffectValue2();
    s_effect_turn = model->getSkillEffectTurn();
    group_skill_id = model->getGroupSkillId();
    group_skill_name = model->getGroupSkillName();
    g_comment = model->getGroupSkillComment();
    g_effect_id = model->getGroupSkillEffectId();
    g_effect_color = model->getGroupSkillEffectColor();
    g_effect_value = model->getGroupSkillEffectValue();
    g_effect_value2 = model->getGroupSkillEffectValue2();
}

bool DaoHolderGrimoires::createTable() {
    // The key is the pair of SEQ and user_id, so two users can both own a SEQ 7, and a SEQ alone
    // does not identify a row. Of the three closing parentheses at the end, the first two belong
    // to the SQL and the last ends the raw string.
    return createTableIfMissing(R"((
        SEQ INTEGER, user_id INTEGER DEFAULT 0, grimoire_id INTEGER DEFAULT 0, level INTEGER DEFAULT 0,
        experience INTEGER DEFAULT 0, skill_level INTEGER DEFAULT 0, is_partymember INTEGER DEFAULT 0,
        hp INTEGER DEFAULT 0, attack INTEGER DEFAULT 0, heal INTEGER DEFAULT 0, need_exp INTEGER DEFAULT 0,
        coefficient REAL DEFAULT 0, gain_experience INTEGER DEFAULT 0, is_favorite INTEGER DEFAULT 0,
        PRIMARY KEY (SEQ, user_id)))");
}

bool DaoHolderGrimoires::replaceHolderGrimoire(DtoHolderGrimoires* record) {
    // Set before the write because user_id is part of the key: a stale value would address another
    // user's row.
    record->user_id = currentUserId();
    return sql::replaceRecord(connection(), getTableName(), kStoredColumns, *record);
}

// Changes one row and leaves the flags of the others alone, so two grimoires can end up with the
// same flag unless the old ones are cleared first, for instance with resetPartyFlag. The bound
// values follow the order of the question marks: flag, SEQ, user.
bool DaoHolderGrimoires::setPartyFlag(int seq, int flag) {
    return connection().replaceValue(
        "update " + getTableName() + " set is_partymember = ? where SEQ = ? AND user_id = ?",
        sql::values(flag, seq, currentUserId()));
}

// Takes every grimoire of the current user out of the party, including those that the lists leave
// out for an invalid master or skill row.
bool DaoHolderGrimoires::resetPartyFlag() {
    return connection().replaceValue("update " + getTableName() + " set is_partymember = 0 where user_id = ?",
                                     sql::values(currentUserId()));
}

DaoHolderGrimoires::List DaoHolderGrimoires::getHolderGrimoires(std::optional<int> grimoireId, std::optional<int> seq) {
    // The flag is sorted as a number, highest first: flags 0, 1, 3 and 2 come out as 3, 2, 1, 0.
    // SEQ decides only between equal flags, which mainly orders the grimoires outside the party.
    return getHolderGrimoires(grimoireId, seq,
                              {HGRIMOIRES_SORT_TARGET::PartyMemberDesc, HGRIMOIRES_SORT_TARGET::SeqAsc});
}

DaoHolderGrimoires::List DaoHolderGrimoires::getHolderGrimoires(std::optional<int> grimoireId, std::optional<int> seq,
                                                                const Order& order) {
    return grimoiresOf(currentUserId())
        .whereEquals("ge.grimoire_id", grimoireId)
        .whereEquals("ge.SEQ", seq)
        .orderBy(order, kSortColumns)
        .records(connection(), kListedColumns);
}

DaoHolderGrimoires::List DaoHolderGrimoires::getHolderGrimoiresWithList(const std::vector<int>& grimoireIds,
                                                                        const std::vector<int>& seqs,
                                                                        const Order& order) {
    // The list conditions come on top of the owner and validity checks, so an id or SEQ that fails
    // those is left out of the result without notice. The result can be shorter than the lists
    // passed in.
    return grimoiresOf(currentUserId())
        .whereIn("ge.grimoire_id", grimoireIds)
        .whereIn("ge.SEQ", seqs)
        .orderBy(order, kSortColumns)
        .records(connection(), kListedColumns);
}

// Sorts the flag upwards, unlike the default list, so the flag acts as the position in the party:
// flags 2, 0 and 1 give the grimoires with 1 and then 2.
DaoHolderGrimoires::List DaoHolderGrimoires::getPartyGrimoires() {
    return grimoiresOf(currentUserId())
        .where("ge.is_partymember <> 0")
        .orderBy("ge.is_partymember ASC")
        .records(connection(), kListedColumns);
}

// Counts in the owned table alone, without the joins, so copies that the lists hide for an invalid
// master or skill row are included. Rows with ids 5, 5 and 9 give 5 -> 2 and 9 -> 1; an id that
// the user does not own has no entry.
std::map<int, int> DaoHolderGrimoires::getCountOfEachGrimoires() {
    const auto rows = connection().getValuesForKey(
        "SELECT grimoire_id,count(grimoire_id) FROM " + getTableName() + " WHERE user_id = ? GROUP BY grimoire_id",
        sql::values(currentUserId()));
    std::map<int, int> counts;
    // Values arrive as text in the order of the SELECT: the id first, then its count.
    for (const SqlValues& row : rows) counts[sql::fromText<int>(row[0])] = sql::fromText<int>(row[1]);
    return counts;
}
