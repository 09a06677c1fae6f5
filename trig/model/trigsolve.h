#pragma once

#include "field/coordinatefield.h"
#include "platform/color.h"
#include "records/axisscale.h"
#include "roots/certified/certifiedtrigroots.h"
#include "roots/certified/trigsum.h"
#include "trig/model/trigworkspace.h"

#include <optional>
#include <vector>

// How the first steps of a trigonometric solve ended: refused for want of a
// committed equation, for a colour already used on the field, for a field
// that holds as many graphs as it keeps, or ready to ask for the precision
// and draw.
enum class TrigSolveStart { NoEquation, ColorUsed, HistoryFull, Ready };

// "Решить уравнение" on the trigonometric tab without its dialogs, in parts
// around the precision dialog and the certified solve. The caller shows the
// dialogs the outcomes call for, and lists the roots.
namespace TrigSolve {

// Refuses a missing equation; chooses the colour (the random one when given,
// else red while no colour was chosen for this field, else the chosen one)
// and writes it to TrigGraphColor; refuses it when a graph on record has it,
// also after the field was cleared, and refuses a graph beyond those the
// field keeps until it is cleared. When ready, the field's pen has the colour.
TrigSolveStart begin(TrigWorkspace& workspace, CoordinateField& field,
                     std::optional<ColorRef> randomColor);

// Records the graph, draws it and scans the axis row into the brackets; the
// roots of the last solve are gone.
void drawAndScan(TrigWorkspace& workspace, CoordinateField& field, const AxisScale& scale);

// Every root of the equation in the scanned range, at the places, and the
// verdict: of the committed equation exactly (TrigEquation::Typed), as drawn.
CertifiedTrigRoots::Found certifiedRoots(const TrigSum& equation, int places);

// Writes the roots and the verdict into the workspace with the columns the
// period tool measures them at, from the runs of the last scan, and keeps the
// graph drawn among the field's graphs with them; returns TrigRootCount.
int listRoots(TrigWorkspace& workspace, const CoordinateField& field, const AxisScale& scale,
              const CertifiedTrigRoots::Found& found);

// The three in a row: draws, scans and lists the roots at the places.
int drawAndFindRoots(TrigWorkspace& workspace, CoordinateField& field, const AxisScale& scale,
                     int places);

} // namespace TrigSolve
