#pragma once

#include "algebra/model/algebraicworkspace.h"
#include "field/coordinatefield.h"
#include "records/axisscale.h"
#include "records/programsettings.h"
#include "records/userscale.h"

// "Отменить последний график" on the algebraic tab without its dialog: the
// latest graph on record goes with its roots, and the field is rebuilt with
// the graphs left drawn again by the plot's rules, in the pen width the field
// draws in now (every graph it shows was drawn in it: the plot keeps the
// width, a rebuild sets 1 and the settings' redraw 2). The roots list is then
// that of the graph now on top, and empty when none is left or its solve
// listed none.
namespace PlotUndo {

bool canUndo(const AlgebraicWorkspace& workspace);

// Returns the number of the graph now on top, 0 when none is left; nothing
// happens while there is no graph to take back.
int undoLastGraph(AlgebraicWorkspace& workspace, CoordinateField& field, AxisScale& scale,
                  const ProgramSettings& settings, const UserScale& userScale);

} // namespace PlotUndo
