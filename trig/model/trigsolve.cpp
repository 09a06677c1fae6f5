#include "trig/model/trigsolve.h"

#include "trig/model/trigaxisscan.h"
#include "trig/model/trigplot.h"
#include "trig/model/trigrefinement.h"
#include "trig/model/trigvalue.h"

TrigSolveStart TrigSolve::begin(TrigWorkspace& workspace, CoordinateField& field,
                                std::optional<ColorRef> randomColor) {
    if (!workspace.Equation.EquationReady) {
        return TrigSolveStart::NoEquation;
    }
    if (randomColor) {
        workspace.TrigGraphColor = *randomColor;
    } else if (!workspace.TrigColorChosen) {
        workspace.TrigGraphColor = Colors::Red;
    }
    if (workspace.PlotHistory.hasColor(workspace.TrigGraphColor)) {
        return TrigSolveStart::ColorUsed;
    }
    if (workspace.PlotHistory.isFull()) {
        return TrigSolveStart::HistoryFull;
    }
    field.canvas().setPenColor(workspace.TrigGraphColor);
    return TrigSolveStart::Ready;
}

int TrigSolve::drawAndFindRoots(TrigWorkspace& workspace, CoordinateField& field,
                                const AxisScale& scale) {
    workspace.PlotHistory.append(workspace.TrigGraphColor);
    workspace.Roots.TrigRootCount = 0;
    TrigPlot::draw(workspace.Equation, field, scale);
    TrigAxisScan::scan(field, scale, workspace.TrigGraphColor, workspace.Brackets);
    TrigEquation& equation = workspace.Equation;
    return TrigRefinement::refineAll([&equation](double x) { return TrigValue(equation, x); },
                                     field, scale, workspace.Brackets, workspace.Roots);
}
