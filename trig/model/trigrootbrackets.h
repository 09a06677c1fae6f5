#pragma once

#include "platform/onebasedtable.h"

// What the scan of the axis row found, one bracket per run of the graph's
// colour, left to right: the bracket between two ticks in tick units (tick k
// stands for k * pi / 2; both ends equal when the run covers the tick before
// its end) and beside it the run's first and last column, whose stretch the
// refinement searches when the bracket holds no root. It holds 100 brackets;
// the scan records no more.
struct TrigRootBrackets {
    static constexpr int Capacity = 100;

    int BracketCount = 0;
    OneBasedTable<double, Capacity> RootLeft;
    OneBasedTable<double, Capacity> RootRight;
    OneBasedTable<int, Capacity> RunFirst;
    OneBasedTable<int, Capacity> RunLast;

    bool isFull() const { return BracketCount >= Capacity; }
};
