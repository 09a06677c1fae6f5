#pragma once

#include "field/coordinatefield.h"
#include "records/axisscale.h"
#include "trig/model/trigequation.h"
#include "trig/model/trigtrace.h"

// The graph of the committed trigonometric equation on the trigonometric
// field, one point per pixel column in the canvas's current pen. An undefined
// point is not drawn and breaks the line, so no line crosses a pole, and the
// first column never draws a line, wherever the pen was left.
namespace TrigPlot {

// Pixels of the x axis per pi: two ticks of pi / 2 each.
constexpr int PixelsPerPi = 80;

// The x (radians) of the column at this offset from the origin column.
double xOfOffset(int offset, const AxisScale& scale);
// The offset from the origin row, upwards, of the point with value y.
int rowOffset(double y, const AxisScale& scale);

// The points of the columns from -TickCountX to +TickCountX ticks around the origin.
TrigTrace trace(TrigEquation& equation, const AxisScale& scale);
// Draws the points of a trace.
void draw(const TrigTrace& trace, CoordinateField& field);
// Draws the equation's graph and returns its trace.
TrigTrace draw(TrigEquation& equation, CoordinateField& field, const AxisScale& scale);

} // namespace TrigPlot
