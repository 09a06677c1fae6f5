/*
 * Runs a trigonometric solve in stages that hand their results on through the TrigWorkspace. After
 * begin has accepted the equation and colour and set the pen, drawAndScan draws the graph and
 * finds its runs on the axis row. certifiedRoots works from the exact equation alone, without the
 * workspace or the field. listRoots then matches the roots to the runs and records the graph, so
 * it needs the trace, brackets and rounding flag that drawAndScan left.
 */
#include "trig/model/trigsolve.h"

#include "roots/certified/certifiedtrigroots.h"
#include "trig/model/trigaxisscan.h"
#include "trig/model/trigequationsum.h"
#include "trig/model/trigequationtext.h"
#include "trig/model/trigplot.h"

#include <cmath>
#include <numbers>

namespace {

// Pixels of the field per π of x.
constexpr double PixelsPerPi = 80.0;

// The first run of the scan whose stretch of x, one column wider on each
// side, holds x; 0 for none.
int runOf(double x, const TrigRootBrackets& brackets, const CoordinateField& field,
          const AxisScale& scale) {
    // The extra column can make neighbouring stretches overlap; the lowest-numbered run then wins.
    for (int k = 1; k <= brackets.BracketCount; ++k) {
        const double from = TrigPlot::xOfOffset(brackets.RunFirst.at(k) - 1 - field.cx(), scale);
        const double to = TrigPlot::xOfOffset(brackets.RunLast.at(k) + 1 - field.cx(), scale);
        if (x >= from && x <= to) {
            return k;
        }
    }
    return 0;
}

} // namespace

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
    // The scan looks for the graph by its colour, so a colour already on the field could mix in
    // another graph's runs. A refusal leaves the workspace with the colour just set.
    if (workspace.PlotHistory.hasColor(workspace.TrigGraphColor)) {
        return TrigSolveStart::ColorUsed;
    }
    // Tested before drawing because a full record keeps nothing, and the graph drawn would then be
    // missing from undo.
    if (workspace.FieldGraphs.isFull()) {
        return TrigSolveStart::HistoryFull;
    }
    field.canvas().setPenColor(workspace.TrigGraphColor);
    return TrigSolveStart::Ready;
}

void TrigSolve::drawAndScan(TrigWorkspace& workspace, CoordinateField& field,
                            const AxisScale& scale) {
    // The result can be ignored: with the table full the graph is still drawn, and its colour
    // still becomes the latest.
    workspace.PlotHistory.append(workspace.TrigGraphColor);
    workspace.Roots.TrigRootCount = 0;
    // The plot rounds the record's fractional exponents: note it before.
    if (TrigEquationSum::roundingChanges(workspace.Equation)) {
        // Set but not cleared here: after one draw the record holds rounded exponents, so a second
        // solve of it finds no change although the typed ones were rounded.
        workspace.Equation.ExponentsRounded = true;
    }
    workspace.LastTrace = TrigPlot::draw(workspace.Equation, field, scale);
    TrigAxisScan::scan(field, scale, workspace.TrigGraphColor, workspace.Brackets);
}

CertifiedTrigRoots::Found TrigSolve::certifiedRoots(const TrigSum& equation, int places) {
    return CertifiedTrigRoots::solve(equation, places);
}

int TrigSolve::listRoots(TrigWorkspace& workspace, const CoordinateField& field,
                         const AxisScale& scale, const CertifiedTrigRoots::Found& found) {
    TrigRoots& list = workspace.Roots;
    const TrigRootBrackets& brackets = workspace.Brackets;
    const std::vector<CertifiedTrigRoot>& roots = found.roots;
    list.TrigRootCount = 0;
    list.Verdict = found.verdict;
    std::vector<int> runs;
    // Slot 0 counts the roots in no run, so the result of runOf serves directly as the index.
    std::vector<int> rootsInRun(static_cast<std::size_t>(brackets.BracketCount) + 1, 0);
    for (const CertifiedTrigRoot& root : roots) {
        if (list.isFull()) {
            break;
        }
        list.Root.at(++list.TrigRootCount) = root;
        runs.push_back(runOf(root.x, brackets, field, scale));
        ++rootsInRun.at(static_cast<std::size_t>(runs.back()));
    }
    for (int r = 1; r <= list.TrigRootCount; ++r) {
        const int run = runs.at(static_cast<std::size_t>(r - 1));
        // Needs the finished counts, hence the second loop: if two roots share run 3, neither is
        // measured at its end.
        list.RunEnd.at(r) = run != 0 && rootsInRun.at(static_cast<std::size_t>(run)) == 1;
        // The inverse of TrigPlot::xOfOffset, rounded to a whole column: x = π/2 gives offset 40
        // at ScaleX 1 and 20 at ScaleX 2.
        const double offset =
            std::nearbyint(list.Root.at(r).x * PixelsPerPi / (std::numbers::pi * scale.ScaleX));
        list.Column.at(r) =
            list.RunEnd.at(r) ? brackets.RunLast.at(run) : field.cx() + static_cast<int>(offset);
    }
    // As drawn: the plot has rounded its fractional exponents in the record.
    workspace.FieldGraphs.append({workspace.TrigGraphColor, workspace.LastTrace,
                                  TrigEquationText::of(workspace.Equation), list,
                                  workspace.Equation.Typed, workspace.Equation.ExponentsRounded});
    return list.TrigRootCount;
}

int TrigSolve::drawAndFindRoots(TrigWorkspace& workspace, CoordinateField& field,
                                const AxisScale& scale, int places) {
    drawAndScan(workspace, field, scale);
    return listRoots(workspace, field, scale, certifiedRoots(workspace.Equation.Typed, places));
}
