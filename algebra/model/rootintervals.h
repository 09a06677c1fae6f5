#pragma once

#include "platform/onebasedtable.h"

// The stretches of the x axis where the search found the graph on the axis
// row, left to right, each between two ticks in x units (multiples of the
// whole ScaleX; both ends equal when the graph covers the axis at a tick).
// Beside each interval it keeps the first and last column of the run of
// pixels it came from, and how the field's columns stood for x when the search
// walked them, so that the refinement can look for a root in the run itself
// where the interval's own ends bracket none. It holds 20 intervals; the
// search records no more. Tables are numbered from 1.
struct RootIntervals {
    static constexpr int Capacity = 20;

    int IntervalCount = 0;
    OneBasedTable<long long, Capacity> LeftEnds;
    OneBasedTable<long long, Capacity> RightEnds;
    OneBasedTable<int, Capacity> RunFirst;
    OneBasedTable<int, Capacity> RunLast;

    // The column of x = 0, the columns between two ticks and the x units per tick.
    int OriginColumn = 0;
    int TickSpacingX = 1;
    double ScaleX = 1.0;

    bool isFull() const { return IntervalCount >= Capacity; }

    // The x that a column stands for, as the plot computes it for its points.
    double xOfColumn(int column) const {
        return static_cast<double>(column - OriginColumn) / TickSpacingX * ScaleX;
    }
    // Where a root of run k may lie: from the column before the run to the one after it.
    double runSpanFrom(int k) const { return xOfColumn(RunFirst.at(k) - 1); }
    double runSpanTo(int k) const { return xOfColumn(RunLast.at(k) + 1); }
};
