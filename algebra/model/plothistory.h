#pragma once

#include "algebra/model/plotrecord.h"
#include "platform/color.h"
#include "platform/onebasedtable.h"

// The algebraic graphs drawn since the last "Алгеб.| Очистить", numbered from
// 1. It holds 100 graphs; the plot refuses a graph beyond them.
struct PlotHistory {
    static constexpr int Capacity = 100;

    OneBasedTable<PlotRecord, Capacity> Records;
    int GraphCount = 0;

    bool isFull() const { return GraphCount >= Capacity; }

    // The number of the first graph in this colour, or 0 when none has it.
    int recordWithColor(ColorRef color) const {
        for (int k = 1; k <= GraphCount; ++k) {
            if (Records.at(k).Color == color) {
                return k;
            }
        }
        return 0;
    }

    // The latest record back to zeros and out of use; nothing while none is in use.
    void removeLatest() {
        if (GraphCount >= 1) {
            Records.at(GraphCount) = PlotRecord{};
            --GraphCount;
        }
    }

    // Every record back to zeros, no graph in use.
    void clear() {
        Records = {};
        GraphCount = 0;
    }
};
