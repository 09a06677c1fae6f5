#pragma once

#include "platform/color.h"
#include "platform/onebasedtable.h"

#include <optional>

// The colours of the graphs drawn on the trigonometric field, in drawing
// order. It only grows: clearing the field keeps it, so a colour once used
// stays refused for the rest of the run. Once its 50 entries are used it
// stops recording: later graphs are drawn all the same, and their colours are
// not refused. Beside the table it keeps the colour of the graph on top of the
// field, also beyond the table, the one the period tool looks for.
struct TrigPlotHistory {
    static constexpr int GraphSlots = 50;

    struct Entry {
        ColorRef Color = 0;
    };

    OneBasedTable<Entry, GraphSlots> Entries;
    int TrigGraphCount = 0;
    // The graph drawn last, or after an undo the one then on top; none
    // before the first graph and once every graph was taken back.
    std::optional<ColorRef> LatestColor;

    bool isFull() const { return TrigGraphCount >= GraphSlots; }
    // Whether one of the graphs on record has this colour.
    bool hasColor(ColorRef color) const;
    // Records the graph about to be drawn: its colour is the latest always, and
    // goes to the table while there is room; false when it did not.
    bool append(ColorRef color);
    // The colour of the graph on top; only while there is one.
    ColorRef latestColor() const { return LatestColor.value(); }
};
