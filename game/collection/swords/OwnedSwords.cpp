/*
 * Changes single rows in the local table of owned swords, each inside a transaction, and answers
 * whether that worked.
 */
#include "game/collection/swords/OwnedSwords.h"

#include "game/data/database/DaoHolderArms.h"

namespace OwnedSwords {

// False if the table cannot be opened, no row matches, the change declines or the write fails. The
// change edits the row in memory, and replaceHolderArm then stores it.
bool updateSword(std::optional<int> armId, int seq, const std::function<bool(DtoHolderArms&)>& change) {
    DaoHolderArms* swords = DaoHolderArms::create();
    return swords && swords->transaction([&] {
        const DaoHolderArms::List rows = swords->getHolderArms(armId, seq);
        return !rows.empty() && change(*rows.front()) && swords->replaceHolderArm(rows.front());
    });
}

bool storeFavorite(int seq, bool favorite) {
    // No arm id is given, so the copy's number alone selects the row.
    return updateSword({}, seq, [&](DtoHolderArms& row) {
        row.favorite = favorite ? 1 : 0;
        return true;
    });
}

bool deleteSword(int seq) {
    DaoHolderArms* swords = DaoHolderArms::create();
    return swords && swords->transaction([&] { return swords->deleteHolderArm(seq); });
}

}  // namespace OwnedSwords
