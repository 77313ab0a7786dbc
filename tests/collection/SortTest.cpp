/*
 * Checks the orders in which collection records are listed. Grimoires are sorted by several keys
 * with fixed tie-breaks, while materials that tie come out in the arrangement the sort itself
 * produces.
 */
#include "game/collection/records/GrimoireModel.h"
#include "game/collection/records/MaterialModel.h"
#include "game/collection/sorting/Comparers.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAreArray;

namespace {

TEST(Sorting, OrdersGrimoiresByTheKeyThenKindThenCopy) {
    const AutoreleasePool pool;
    RefVector<GrimoireModel> records;
    // Records 2 and 5 share id 5, and 1 and 3 share id 9, so ties reach every level. By attack, 2,
    // 5 and 3 lead with 70: id 5 comes before id 9, and SEQ 2 before SEQ 5.
    for (const auto [seq, id, color, attack, locked] :
         {std::array{1, 9, 3, 50, 0}, {2, 5, 1, 70, 0}, {3, 9, 3, 70, 1}, {4, 2, 2, 50, 0}, {5, 5, 1, 70, 1}}) {
        records.emplace_back(GrimoireModel::createWidthData(
            {{"SEQ", seq}, {"grimoire_id", id}, {"color", color}, {"attack", attack}, {"is_favorite", locked}}));
    }
    const std::pair<SortOrders, std::vector<int>> cases[] = {
        {SortOrders::Attack, {2, 5, 3, 4, 1}},       {SortOrders::Attribute, {2, 5, 4, 1, 3}},
        {SortOrders::Favorite, {5, 3, 4, 2, 1}},     {SortOrders::Amount, {5, 3, 4, 2, 1}},
        {SortOrders::Registration, {1, 2, 3, 4, 5}},
    };
    for (const auto& [order, expected] : cases) {
        // Sorts in place, so each case starts from the last one's result; the order is still
        // fixed, because no two records share a SEQ.
        ArrayUtil::sort(records, GrimoireComparer::getComparer(order));
        std::vector<int> seqs;
        for (const auto& record : records) seqs.push_back(record->getSeqNo());
        EXPECT_THAT(seqs, ElementsAreArray(expected)) << static_cast<int>(order);
    }
}

TEST(Sorting, LeavesTiedRecordsInItsOwnArrangement) {
    const AutoreleasePool pool;
    RefVector<ItemModel> records;
    for (const char* name : {"a", "b", "c", "d"}) {
        records.emplace_back(MaterialModel::create())->name = name;
        records.back()->itemId = name[0];
    }
    // All four tie here although their ids differ. A stable sort would leave "abcd", so swapping
    // the algorithm changes what is shown.
    ArrayUtil::sort(records, MaterialComparer::getComparer(SortOrders::Registration));
    EXPECT_EQ(records[0]->name + records[1]->name + records[2]->name + records[3]->name, "cdab");
}

}  // namespace
