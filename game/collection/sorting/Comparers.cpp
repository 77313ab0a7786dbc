#include "game/collection/sorting/Comparers.h"

#include "engine/Engine.h"
#include "game/collection/records/GrimoireModel.h"
#include "game/collection/records/MaterialModel.h"
#include "game/collection/records/SwordModel.h"

using namespace engine;

namespace {

enum Direction { Ascending = 1, Descending = -1 };

int compareNumbers(int a, int b) {
    return (a > b) - (a < b);
}

int breakTie(const GrimoireModel& a, const GrimoireModel& b) {
    const int byKind = compareNumbers(a.getTargetId(), b.getTargetId());
    return byKind ? byKind : compareNumbers(a.getSeqNo(), b.getSeqNo());
}

int breakTie(const ItemModel& a, const ItemModel& b) {
    const int byKind = compareNumbers(a.itemId, b.itemId);
    return byKind ? byKind : compareNumbers(a.seq, b.seq);
}

template <class Record, auto key, Direction direction, bool breaksTies = true>
int compareBy(const Object* first, const Object* second) {
    const auto* a = dynamic_cast<const Record*>(first);
    const auto* b = dynamic_cast<const Record*>(second);
    if (!a || !b) return compareNumbers(a != nullptr, b != nullptr);
    const int order = direction * compareNumbers(std::invoke(key, a), std::invoke(key, b));
    return order || !breaksTies ? order : breakTie(*a, *b);
}

template <class Item>
ArrayUtil::Comparer itemComparer(SortOrders order) {
    switch (order) {
        case SortOrders::Registration: return compareBy<Item, &Item::seq, Ascending, false>;
        case SortOrders::Attribute: return compareBy<Item, &Item::colorAttr, Ascending>;
        case SortOrders::Rarity: return compareBy<Item, &Item::rare, Descending>;
        default: return nullptr;
    }
}

}  // namespace

ArrayUtil::Comparer GrimoireComparer::getComparer(SortOrders order) {
    using Book = GrimoireModel;
    switch (order) {
        case SortOrders::Registration: return compareBy<Book, &Book::getSeqNo, Ascending, false>;
        case SortOrders::Attribute: return compareBy<Book, &Book::getColorAttr, Ascending>;
        case SortOrders::Attack: return compareBy<Book, &Book::getAttack, Descending>;
        case SortOrders::Heal: return compareBy<Book, &Book::getHeal, Descending>;
        case SortOrders::HP: return compareBy<Book, &Book::getHp, Descending>;
        case SortOrders::Rarity: return compareBy<Book, &Book::getRare, Descending>;
        case SortOrders::Cost: return compareBy<Book, &Book::getCost, Descending>;
        case SortOrders::Level: return compareBy<Book, &Book::getLevel, Descending>;
        case SortOrders::Favorite: return compareBy<Book, &Book::getIsFavorite, Descending>;
        default: return nullptr;
    }
}

ArrayUtil::Comparer SwordComparer::getComparer(SortOrders order) {
    if (order == SortOrders::Level) return compareBy<SwordModel, &SwordModel::level, Descending>;
    return itemComparer<SwordModel>(order);
}

ArrayUtil::Comparer MaterialComparer::getComparer(SortOrders order) {
    if (order == SortOrders::Amount) return compareBy<MaterialModel, &MaterialModel::count, Descending>;
    return itemComparer<MaterialModel>(order);
}

SortOrders loadSortOrder(const char* key) {
    return static_cast<SortOrders>(userDefaults().getInt(key));
}

void saveSortOrder(const char* key, SortOrders order) {
    userDefaults().set(key, static_cast<int>(order));
    userDefaults().flush();
}
