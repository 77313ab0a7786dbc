#pragma once

#include <functional>
#include <optional>

class DtoHolderArms;

/// The changes that the sword screens make to the local copy of the player's swords, once the server has made them.
/// Each is one transaction, and false when nothing was written.
namespace OwnedSwords {

bool storeFavorite(int seq, bool favorite);
bool deleteSword(int seq);
/// Changes the row of the copy `seq`, of the sword `armId` if one is given; false, and nothing written, when there is
/// no such row or `change` answers false.
bool updateSword(std::optional<int> armId, int seq, const std::function<bool(DtoHolderArms&)>& change);

}  // namespace OwnedSwords
