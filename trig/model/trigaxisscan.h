#pragma once

#include "field/coordinatefield.h"
#include "platform/color.h"
#include "records/axisscale.h"
#include "trig/model/trigrootbrackets.h"

// The root scan on the picture: walks the x axis row from 280 pixels left of
// the origin to 280 pixels right of it and records, for every run of pixels of
// the graph's colour that ends there, the bracket between the ticks around the
// run's end (shrunk to the tick itself when the graph covers the axis on that
// tick), with the run's first and last column beside it. Earlier graphs in
// other colours do not count.
namespace TrigAxisScan {

constexpr int HalfWidth = 280;

// Rewrites the brackets; returns their number. Past the brackets' capacity
// the scan records nothing more.
int scan(const CoordinateField& field, const AxisScale& scale, ColorRef color,
         TrigRootBrackets& brackets);

} // namespace TrigAxisScan
