#pragma once

#include "algebra/model/algebraicequation.h"
#include "algebra/model/plothistory.h"
#include "algebra/model/plotrecord.h"
#include "field/coordinatefield.h"
#include "records/axisscale.h"

// Drawing one algebraic graph on the algebraic field in the canvas's pen, by
// the plot's rules: a curve as one polyline through the pixel columns of the
// outermost ticks (with a gap around x = 0 when an exponent is below 0), a
// straight line between its values at the outermost ticks brought to whole
// units. Points without a real value break the polyline; rows far off the
// field are clamped well outside it, so a line keeps its direction.
namespace GraphPainter {

// The graph of the equation's compact terms and free term, the path chosen by
// its IsCurve and its straight line by its Slope.
void drawEquation(CoordinateField& field, const AxisScale& scale,
                  const AlgebraicEquation& equation);
// A graph on record, drawn again from its stored terms in its own colour:
// the path and the gap are decided from its own x terms. Nothing is recorded.
void drawStoredGraph(CoordinateField& field, const AxisScale& scale, const PlotRecord& record);
// Every graph on record drawn again, in their order, in the pen width the canvas has.
void drawStoredGraphs(CoordinateField& field, const AxisScale& scale, const PlotHistory& history);

// How far above or below the origin row a value is drawn, in rows; a value
// beyond ±RowClamp rows is drawn at ±RowClamp.
constexpr int RowClamp = 1000000000;
int rowOffset(const AxisScale& scale, double value);

} // namespace GraphPainter
