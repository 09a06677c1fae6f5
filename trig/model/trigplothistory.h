#pragma once

#include "platform/color.h"
#include "platform/onebasedtable.h"

// The colours of the graphs drawn on the trigonometric field, in drawing
// order. It only grows: clearing the field keeps it, so a colour once used
// stays refused for the rest of the run.
struct TrigPlotHistory {
    static constexpr int GraphSlots = 50;

    struct Entry {
        ColorRef Color = 0;
    };

    OneBasedTable<Entry, GraphSlots> Entries;
    int TrigGraphCount = 0;

    bool isFull() const { return TrigGraphCount >= GraphSlots; }
    // Whether one of the graphs on record has this colour.
    bool hasColor(ColorRef color) const;
    // Records the next graph; false, with nothing recorded, when the table is full.
    bool append(ColorRef color);
    // The colour of the latest graph; only while one is on record.
    ColorRef latestColor() const { return Entries.at(TrigGraphCount).Color; }
};
