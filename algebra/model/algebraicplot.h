#pragma once

#include "algebra/model/algebraicworkspace.h"
#include "field/coordinatefield.h"
#include "platform/color.h"
#include "records/axisscale.h"

#include <optional>

// How one plot of the algebraic equation ended.
enum class PlotOutcome {
    NoEquation,  // no equation confirmed since the last full rebuild: nothing done
    ColorUsed,   // a graph on record has the colour: nothing done
    HistoryFull, // the table of graphs is full: normalised, nothing drawn or recorded
    Duplicate,   // the equation is already on record: normalised, nothing drawn or recorded
    Drawn,       // recorded and drawn
};

// The plot of "Решить уравнение" without its dialogs: chooses the colour,
// refuses a missing equation and a used colour, normalises the equation,
// skips one already on record, records and draws the new graph. The caller
// shows the dialogs the outcome calls for.
namespace AlgebraicPlot {

// randomColor: the colour drawn for this graph when the random-colour box is
// ticked, nothing otherwise.
PlotOutcome plot(AlgebraicWorkspace& workspace, CoordinateField& field, const AxisScale& scale,
                 std::optional<ColorRef> randomColor);

// The first graph on record with the equation's compact terms and free term
// (exact comparison), or 0.
int recordOfEquation(const PlotHistory& history, const AlgebraicEquation& equation);

} // namespace AlgebraicPlot
