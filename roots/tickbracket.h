#pragma once

#include "roots/colorrun.h"

// A run of a graph's colour on the axis row and the ticks around its end, by
// their signed numbers counted from the origin's tick (0): the last tick the
// walk passed on reaching the run's end and the next one, or that last tick
// twice when the run covers it.
struct TickBracket {
    int LeftTick = 0;
    int RightTick = 0;
    ColorRun Run;
};
