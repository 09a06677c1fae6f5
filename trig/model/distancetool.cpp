/*
 * Pairs clicks across calls through the count and first column in the tool state.
 */
#include "trig/model/distancetool.h"

#include <cstdlib>

std::optional<int> DistanceTool::shiftClick(TrigToolState& state, int x) {
    ++state.ShiftClickCount;
    if (state.ShiftClickCount < 2) {
        state.FirstClickX = x;
        return std::nullopt;
    }
    // The next click starts a new pair.
    state.ShiftClickCount = 0;
    state.MeasuredPixels = std::abs(state.FirstClickX - x);
    return state.MeasuredPixels;
}
