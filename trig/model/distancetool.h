#pragma once

#include "trig/model/trigtoolstate.h"

#include <optional>

// Two Shift + left clicks on the trigonometric field measure the horizontal
// distance between them: the first click of a pair is remembered, the second
// completes it. Only X counts, and the order of the two clicks does not matter.
namespace DistanceTool {

// One Shift + left click at column x; the distance in pixels when it completes
// a pair (also written to MeasuredPixels), nothing when it starts one.
std::optional<int> shiftClick(TrigToolState& state, int x);

} // namespace DistanceTool
