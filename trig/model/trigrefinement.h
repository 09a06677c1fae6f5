#pragma once

#include "field/coordinatefield.h"
#include "records/axisscale.h"
#include "trig/model/trigpoint.h"
#include "trig/model/trigrootbrackets.h"
#include "trig/model/trigroots.h"

#include <functional>
#include <optional>

// The refinement of the trigonometric solve: one true root per run of the
// graph's colour on the axis row, or none.
//
// A bracket whose ends differ in sign (or hold an exact zero) is halved down
// to 1e-11 by the bisection rule; the result counts when it lies in the run.
// A zero-width bracket, where the run covers the tick, gives the tick itself
// when the tick is a root. Where the bracket yields no root (a graph that only
// comes near the axis, a flat crossing next to a tick, a jump across a pole),
// the run itself is searched from one column before it to one column after
// it: the first change of sign from the left, else the point of least |f|. A
// point counts as a root when |f| there is tiny against the equation's
// magnitude at that point (TrigPoint::Magnitude).
namespace TrigRefinement {

// |f| below this share of the magnitude: the point itself is a root.
constexpr double ZeroShare = 1e-9;
// |f| below this share of the magnitude: a bisection result is a root.
constexpr double BisectionShare = 1e-6;
// Points sampled per pixel column when a run is searched.
constexpr int PointsPerColumn = 10;

// The left-hand side at x as the solve evaluates it (TrigValue of the equation).
using Function = std::function<TrigPoint(double)>;

// The root (radians) of bracket k, when its run holds one.
std::optional<double> refine(const Function& valueAt, const CoordinateField& field,
                             const AxisScale& scale, const TrigRootBrackets& brackets, int k);

// Rewrites the roots from every bracket in turn; returns TrigRootCount.
int refineAll(const Function& valueAt, const CoordinateField& field, const AxisScale& scale,
              const TrigRootBrackets& brackets, TrigRoots& roots);

} // namespace TrigRefinement
