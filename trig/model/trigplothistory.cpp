/*
 * Searches only the entries in use and adds each new colour right behind them.
 */
#include "trig/model/trigplothistory.h"

bool TrigPlotHistory::hasColor(ColorRef color) const {
    for (int entry = 1; entry <= TrigGraphCount; ++entry) {
        if (Entries.at(entry).Color == color) {
            return true;
        }
    }
    return false;
}

bool TrigPlotHistory::append(ColorRef color) {
    // Set before the room check, so a full table still updates it.
    LatestColor = color;
    if (isFull()) {
        return false;
    }
    ++TrigGraphCount;
    Entries.at(TrigGraphCount).Color = color;
    return true;
}
