#pragma once

#include <cstdlib>
#include <utility>

#include "engine/core/Object.h"

/// The sort of every list. It is not stable, and players know the arrangement in which it leaves tied records.
namespace ArrayUtil {

/// Negative when the first goes before the second, positive when after, 0 for a tie.
using Comparer = int (*)(const engine::Object*, const engine::Object*);

/// Any position but the rightmost.
inline int pickupPivotIndex(int left, int right) {
    return left + static_cast<int>(lrand48() % (right - left));
}

template <class Record>
void quickSort(engine::RefVector<Record>& records, Comparer compare, int left, int right) {
    while (left < right) {
        const Record* pivot = records[pickupPivotIndex(left, right)];
        int i = left, j = right;
        while (true) {
            while (compare(records[i], pivot) < 0) ++i;
            while (compare(pivot, records[j]) < 0) --j;
            if (i >= j) break;
            std::swap(records[i++], records[j--]);
        }
        quickSort(records, compare, left, i - 1);
        left = j + 1;
    }
}

/// Without a comparer the list stays as it is.
template <class Record>
void sort(engine::RefVector<Record>& records, Comparer compare) {
    if (compare) quickSort(records, compare, 0, static_cast<int>(records.size()) - 1);
}

}  // namespace ArrayUtil
