#pragma once

#include "platform/onebasedtable.h"

// The roots of the last solve, left to right, one for each run of the graph's
// colour on the axis row that holds a true root: the root in radians and the
// last column of its run. A run without a root has no entry and does not count.
struct TrigRoots {
    static constexpr int Capacity = 100;

    int TrigRootCount = 0;
    OneBasedTable<double, Capacity> Root;
    OneBasedTable<int, Capacity> RunLast;

    bool isFull() const { return TrigRootCount >= Capacity; }
};
