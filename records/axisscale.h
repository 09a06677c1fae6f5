#pragma once

// The scale of one coordinate field as its last rebuild left it: pixels
// between ticks, units per tick, and one more than the ticks on each half axis.
// The plot and the searches take their x range from TickCountX.
struct AxisScale {
    int TickSpacingX = 0;
    int TickSpacingY = 0;
    double ScaleX = 1.0;
    double ScaleY = 1.0;
    int TickCountX = 0;
    int TickCountY = 0;
};
