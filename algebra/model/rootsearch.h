#pragma once

#include "algebra/model/algebraicworkspace.h"
#include "field/coordinatefield.h"
#include "records/axisscale.h"

// The search of "Решить уравнение" without its dialog: walks the x axis row of
// the picture along the whole axis, from column 30 to W − 15, and records, for every run of pixels
// of the searched colour, the interval between the ticks around the run's right end (shrunk to the
// tick before it when the run covers that tick), with the run's first and last column and the
// field's scale of x. It looks for nothing while no graph on record has that colour, so the axes
// are never taken for a graph, nor on a field that was never built.
namespace RootSearch {

// Rewrites the workspace's intervals; returns their number.
int search(AlgebraicWorkspace& workspace, const CoordinateField& field, const AxisScale& scale);

} // namespace RootSearch
