#pragma once

#include "game/collection/sorting/ArrayUtil.h"
#include "game/ui/dialogs/SortOrders.h"

// Each `getComparer` answers null for an order that its records do not have. Whatever is not a record of the family's
// kind goes first. Ties are broken by master id, and then by the copy's number.

namespace GrimoireComparer {
inline constexpr char kOrderKey[] = "SortOrder";
ArrayUtil::Comparer getComparer(SortOrders order);
}  // namespace GrimoireComparer

namespace SwordComparer {
inline constexpr char kOrderKey[] = "SwordSortOrder";
ArrayUtil::Comparer getComparer(SortOrders order);
}  // namespace SwordComparer

namespace MaterialComparer {
inline constexpr char kOrderKey[] = "MaterialSortOrder";
ArrayUtil::Comparer getComparer(SortOrders order);
}  // namespace MaterialComparer

/// The order that the player last chose for the lists of a `kOrderKey`.
SortOrders loadSortOrder(const char* key);
void saveSortOrder(const char* key, SortOrders order);
