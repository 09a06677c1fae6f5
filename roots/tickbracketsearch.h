#pragma once

#include "field/coordinatefield.h"
#include "platform/color.h"
#include "records/axisscale.h"
#include "roots/tickbracket.h"

#include <vector>

// The search both tabs run on their field's picture: it walks the x axis row
// from one column to another and brackets every run of the graph's colour
// that ends there between the ticks around the run's end, left to right. The
// ticks stand every TickSpacingX columns from the leftmost one drawn (the
// origin less TickCountX − 1 spacings) and count only from the walk's start.
// A field whose tick spacing is not positive has no ticks and gives nothing.
namespace TickBracketSearch {

std::vector<TickBracket> search(const CoordinateField& field, const AxisScale& scale,
                                int fromColumn, int toColumn, ColorRef color);

} // namespace TickBracketSearch
