#pragma once

#include "field/coordinatefield.h"
#include "records/axisscale.h"
#include "trig/model/trigworkspace.h"

// "Отменить последний график" on the trigonometric tab without its dialogs:
// the latest graph on the field goes, and the field is rebuilt with the
// graphs left drawn again, each by the plot's rules in its own colour. The
// roots of the last solve and the colour of the graph on top become those of
// the graph now on top (none when no graph is left), so that the roots list
// and the period tool work on it. The colours on record stay refused.
namespace TrigFieldUndo {

bool canUndo(const TrigWorkspace& workspace);

// Nothing happens while no graph is on the field.
void undoLastGraph(TrigWorkspace& workspace, CoordinateField& field, AxisScale& scale);

} // namespace TrigFieldUndo
