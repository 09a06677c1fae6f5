#pragma once

#include "field/coordinatefield.h"
#include "platform/color.h"
#include "records/axisscale.h"
#include "trig/model/trigsolvestart.h"
#include "trig/model/trigworkspace.h"

#include <optional>

// "Решить уравнение" on the trigonometric tab without its dialogs, in two
// parts around the precision dialog. The caller shows the dialogs the
// outcomes call for, and lists the roots.
namespace TrigSolve {

// Refuses a missing equation; chooses the colour (the random one when given,
// else red while no colour was chosen for this field, else the chosen one)
// and writes it to TrigGraphColor; refuses it when a graph on record has it,
// also after the field was cleared, and refuses a graph beyond the table of
// graphs. When ready, the field's pen has the colour.
TrigSolveStart begin(TrigWorkspace& workspace, CoordinateField& field,
                     std::optional<ColorRef> randomColor);

// Records the graph, draws it, scans the axis row and refines every bracket
// into the workspace's roots; returns TrigRootCount.
int drawAndFindRoots(TrigWorkspace& workspace, CoordinateField& field, const AxisScale& scale);

} // namespace TrigSolve
