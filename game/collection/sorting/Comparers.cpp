/*
 * Supplies the comparison functions with which ArrayUtil::sort orders grimoires, swords and
 * materials. One template, compareBy, makes them all from a key, a direction and a flag for ties,
 * and each getComparer picks the one for a SortOrders value. The chosen order is kept in the user
 * defaults under the list's key.
 */
#include "game/collection/sorting/Comparers.h"

#include "engine/Engine.h"
#include "game/collection/records/GrimoireModel.h"
#include "game/collection/records/MaterialModel.h"
#include "game/collection/records/SwordModel.h"

using namespace engine;

namespace {

// The values are factors: compareBy multiplies the comparison by them, so -1 turns it round.
enum Direction { Ascending = 1, Descending = -1 };

// Gives -1, 0 or 1 without subtracting the numbers, which could overflow for values far apart. For
// 3 and 7 it is 0 - 1 = -1.
int compareNumbers(int a, int b) {
    return (a > b) - (a < b);
}

// Ties are broken in ascending order even where the key descends, since the direction is applied
// to the key alone.
int breakTie(const GrimoireModel& a, const GrimoireModel& b) {
    const int byKind = compareNumbers(a.getTargetId(), b.getTargetId());
    return byKind ? byKind : compareNumbers(a.getSeqNo(), b.getSeqNo());
}

int breakTie(const ItemModel& a, const ItemModel& b) {
    const int byKind = compareNumbers(a.itemId, b.itemId);
    return byKind ? byKind : compareNumbers(a.seq, b.seq);
}

// The key may be a getter or a data member, as std::invoke takes either. A record of another class
// casts to null and is ordered before the direction comes in, so it leads in descending lists too.
// For Descending, levels 50 and 30 give -1 * 1 = -1, and the 50 goes first.
template <class Record, auto key, Direction direction, bool breaksTies = true>
int compareBy(const Object* first, const Object* second) {
    const auto* a = dynamic_cast<const Record*>(first);
    const auto* b = dynamic_cast<const Record*>(second);
    if (!a || !b) return compareNumbers(a != nullptr, b != nullptr);
    const int order = direction * compareNumbers(std::invoke(key, a), std::invoke(key, b));
    return order || !breaksTies ? order : breakTie(*a, *b);
}

}  // namespace

namespace GrimoireComparer {

using Book = GrimoireModel;
// The number is itself the key here, so equal ones stay tied and are not split by kind.
constexpr auto compareBySeq = compareBy<Book, &Book::getSeqNo, Ascending, false>;
constexpr auto compareByColor = compareBy<Book, &Book::getColorAttr, Ascending>;
constexpr auto compareByAttack = compareBy<Book, &Book::getAttack, Descending>;
constexpr auto compareByHeal = compareBy<Book, &Book::getHeal, Descending>;
constexpr auto compareByHp = compareBy<Book, &Book::getHp, Descending>;
constexpr auto compareByRare = compareBy<Book, &Book::getRare, Descending>;
constexpr auto compareByCost = compareBy<Book, &Book::getCost, Descending>;
constexpr auto compareByLevel = compareBy<Book, &Book::getLevel, Descending>;
constexpr auto compareByFavorite = compareBy<Book, &Book::getIsFavorite, Descending>;

ArrayUtil::Comparer getComparer(SortOrders order) {
    // The position in this array is the numeric value of the order, so the two have to be kept in
    // step.
    constexpr ArrayUtil::Comparer byOrder[] = {compareBySeq,  compareByColor, compareByAttack,
                                               compareByHeal, compareByHp,    compareByRare,
                                               compareByCost, compareByLevel, compareByFavorite};
    // A negative order becomes a very large index here, so the one comparison below turns away
    // both ends.
    const auto index = static_cast<size_t>(order);
    return index < std::size(byOrder) ? byOrder[index] : nullptr;
}

}  // namespace GrimoireComparer

template <class Item>
static ArrayUtil::Comparer itemComparer(SortOrders order) {
    switch (order) {
        case SortOrders::Registration: return compareBy<Item, &Item::seq, Ascending, false>;
        case SortOrders::Attribute: return compareBy<Item, &Item::colorAttr, Ascending>;
        case SortOrders::Rarity: return compareBy<Item, &Item::rare, Descending>;
        // A null comparer makes ArrayUtil::sort leave the list as it is.
        default: return nullptr;
    }
}

ArrayUtil::Comparer SwordComparer::getComparer(SortOrders order) {
    constexpr auto compareByLevel = compareBy<SwordModel, &SwordModel::level, Descending>;
    return order == SortOrders::Level ? compareByLevel : itemComparer<SwordModel>(order);
}

ArrayUtil::Comparer MaterialComparer::getComparer(SortOrders order) {
    constexpr auto compareByCount = compareBy<MaterialModel, &MaterialModel::count, Descending>;
    return order == SortOrders::Amount ? compareByCount : itemComparer<MaterialModel>(order);
}

// The stored number is cast unchecked. One that matches no order gets a null comparer from
// getComparer.
SortOrders loadSortOrder(const char* key) {
    return static_cast<SortOrders>(userDefaults().getInt(key));
}

void saveSortOrder(const char* key, SortOrders order) {
    userDefaults().set(key, static_cast<int>(order));
    // Written out at once, so the choice does not depend on a later flush.
    userDefaults().flush();
}
