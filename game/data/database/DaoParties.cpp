/*
 * Stores parties as rows of SEQ numbers and turns them into models with their grimoires and
 * swords. The numbers point into tblHolderGrimoires and tblHolderArms, whose flags replaceParties
 * works out again from the whole party table after each write. The deletions do not touch these
 * flags. getPartyModels reads the three tables once each and matches their rows in memory.
 */
#include "game/data/database/DaoParties.h"

#include "game/app/ErrorReportWrapper.h"
#include "game/collection/records/PartyModel.h"
#include "game/data/database/Query.h"

using namespace engine;

namespace {

constexpr sql::Column<DtoParties> kColumns[] = {
    {"seq", &DtoParties::seq},       {"party1", &DtoParties::party1}, {"party2", &DtoParties::party2},
    {"party3", &DtoParties::party3}, {"party4", &DtoParties::party4}, {"party5", &DtoParties::party5},
    {"equip", &DtoParties::equip},
};

// Has no WHERE, so that grimoires which left a party lose their flag too. With the parties 5, 7,
// 0, 0, 0 and 7, 9, 0, 0, 0 the set is 0, 5, 7, 9: SEQ 7 gets 1 and SEQ 8 gets 0.
constexpr char kUpdatePartyFlags[] = R"(
    UPDATE tblHolderGrimoires SET is_partymember = SEQ IN (
        SELECT party1 FROM tblParties UNION SELECT party2 FROM tblParties UNION SELECT party3 FROM tblParties
        UNION SELECT party4 FROM tblParties UNION SELECT party5 FROM tblParties))";
constexpr char kUpdateEquipFlags[] = "UPDATE tblHolderArms SET is_equip = SEQ IN (SELECT equip FROM tblParties)";

}  // namespace

bool DaoParties::createTable() {
    // `replaceParties` writes to these two as well, and inside its transaction they can no longer be made.
    if (!connection().existTable("tblHolderGrimoires") && !DaoHolderGrimoires::create()) return false;
    if (!connection().existTable("tblHolderArms") && !DaoHolderArms::create()) return false;
    return createTableIfMissing(R"((
        seq INTEGER, party1 INTEGER, party2 INTEGER, party3 INTEGER, party4 INTEGER, party5 INTEGER, equip INTEGER,
        PRIMARY KEY (seq)))");
}

// The party must be stored first, as both flag updates read it back from the table. The first step
// that fails keeps the later ones from running.
bool DaoParties::replaceParties(const DtoParties* party) {
    return sql::replaceRecord(connection(), getTableName(), kColumns, *party) &&
           connection().replaceValue(kUpdatePartyFlags, {}) && connection().replaceValue(kUpdateEquipFlags, {});
}

bool DaoParties::deleteParties(int seq) {
    return connection().deleteForKeys("delete from " + getTableName() + " Where seq = ?", sql::values(seq));
}

bool DaoParties::deleteParties() {
    return connection().deleteForKeys("delete from " + getTableName(), {});
}

DtoParties* DaoParties::getParty(int seq) {
    const auto parties = sql::Query(getTableName()).whereEquals("seq", seq).records(connection(), kColumns);
    return parties.empty() ? nullptr : parties.front().get();
}

RefVector<DtoParties> DaoParties::getParties() {
    return sql::Query(getTableName()).orderBy("seq").records(connection(), kColumns);
}

RefVector<PartyModel> DaoParties::getPartyModels() {
    DaoHolderGrimoires* grimoireTable = DaoHolderGrimoires::create();
    DaoHolderArms* swordTable = DaoHolderArms::create();
    if (!grimoireTable || !swordTable) return {};

    const auto grimoires = grimoireTable->getHolderGrimoires();
    const auto swords = swordTable->getHolderArms();
    const auto parties = getParties();
    // No parties, or a failed reading of them, is reported, but the caller still gets an empty
    // list.
    if (parties.empty()) {
        ErrorReportWrapper::create()->sendErrorToServer("DaoParties::getPartyModels", -1, "Party Count is Zero!");
    }

    RefVector<PartyModel> models;
    for (const DtoParties* party : parties) {
        RefVector<GrimoireModel> members;
        // The slots are walked in order and those without a grimoire are skipped: 5, 0, 7, 0, 0
        // gives two members, with SEQ 7 at index 1. A member's index is therefore not its slot.
        for (int seq : {party->party1, party->party2, party->party3, party->party4, party->party5}) {
            if (GrimoireModel* member = findGrimoire(grimoires, seq)) members.push_back(member);
        }
        PartyModel* model = models.emplace_back(PartyModel::create());
        model->setSeq(party->seq);
        model->setGrimoires(std::move(members));
        model->setArms(findArms(swords, party->equip));
    }
    return models;
}

// Converts anew on each call, so a grimoire in two parties is given to each through a conversion
// of its own.
GrimoireModel* DaoParties::findGrimoire(const DaoHolderGrimoires::List& grimoires, int seq) {
    for (const DtoHolderGrimoires* grimoire : grimoires) {
        if (grimoire->SEQ == seq) return grimoire->convGrimoireModel();
    }
    return nullptr;
}

SwordModel* DaoParties::findArms(const DaoHolderArms::List& swords, int seq) {
    for (const DtoHolderArms* sword : swords) {
        if (sword->SEQ == seq) return sword->convSwordModel();
    }
    return nullptr;
}
