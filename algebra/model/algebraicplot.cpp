/*
 * Takes an equation from its raw terms to a recorded and drawn graph, or reports why none was
 * added. The checks for a given equation and an unused colour come before anything is normalised;
 * the duplicate and capacity checks come after, as they concern the compact terms. The outcome is
 * also left in the workspace's LastPlot fields, which the two early refusals do not touch.
 */
#include "algebra/model/algebraicplot.h"

#include "algebra/model/graphpainter.h"

namespace {

// Matches terms in any order, so x^2 + 3x equals 3x + x^2. Checking one direction is enough: the
// counts agree and normalised terms have distinct exponents. The equation must be normalised
// first.
bool sameEquation(const PlotRecord& record, const AlgebraicEquation& equation) {
    if (record.xTermCount() != equation.CompactCount || record.freeTerm() != equation.FreeTerm) {
        return false;
    }
    for (int i = 1; i <= equation.CompactCount; ++i) {
        bool found = false;
        for (int j = 1; j <= record.xTermCount() && !found; ++j) {
            found = record.Coefficients.at(j) == equation.CompactCoefficients.at(i) &&
                    record.Exponents.at(j) == equation.CompactExponents.at(i);
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

void storeTerms(PlotRecord& record, const AlgebraicEquation& equation) {
    int count = 0;
    for (int i = 1; i <= equation.CompactCount; ++i) {
        ++count;
        record.Coefficients.at(count) = equation.CompactCoefficients.at(i);
        record.Exponents.at(count) = equation.CompactExponents.at(i);
    }
    // The free term goes behind the x terms, and only when it is not 0: x^2 − 2 is stored as (1,
    // 2), (−2, 0) with TermCount 2.
    if (equation.FreeTerm != 0) {
        ++count;
        record.Coefficients.at(count) = equation.FreeTerm;
        record.Exponents.at(count) = 0.0;
    }
    record.TermCount = count;
    record.ExponentCount = count;
}

} // namespace

int AlgebraicPlot::recordOfEquation(const PlotHistory& history, const AlgebraicEquation& equation) {
    for (int k = 1; k <= history.GraphCount; ++k) {
        if (sameEquation(history.Records.at(k), equation)) {
            return k;
        }
    }
    return 0;
}

PlotOutcome AlgebraicPlot::plot(AlgebraicWorkspace& workspace, CoordinateField& field,
                                const AxisScale& scale, std::optional<ColorRef> randomColor) {
    AlgebraicEquation& equation = workspace.Equation;
    PlotHistory& history = workspace.History;
    if (!equation.EquationGiven) {
        return PlotOutcome::NoEquation;
    }
    // A random colour wins over a chosen one. The new GraphColor stays in the workspace even if
    // the next check refuses it.
    if (randomColor) {
        workspace.GraphColor = *randomColor;
    } else if (!workspace.GraphColorChosen) {
        workspace.GraphColor = Colors::Red;
    }
    if (history.recordWithColor(workspace.GraphColor) != 0) {
        return PlotOutcome::ColorUsed;
    }

    equation.Normalize();
    field.canvas().setPenColor(workspace.GraphColor);
    // Whatever happens now, this equation has been dealt with: normalising it
    // again must not add its free term a second time.
    equation.FreshEquation = false;

    if (const int existing = recordOfEquation(history, equation); existing != 0) {
        // The search and the refinement work on the graph already drawn, so the
        // refinement needs that equation's shape, not the last drawn one's.
        equation.updateShape();
        workspace.LastPlotRecord = existing;
        workspace.LastPlotDuplicate = true;
        return PlotOutcome::Duplicate;
    }
    // Tested after the duplicate search, so an equation already on record is still found when the
    // table is full.
    if (history.isFull()) {
        workspace.LastPlotRecord = 0;
        workspace.LastPlotDuplicate = false;
        return PlotOutcome::HistoryFull;
    }

    // Records are numbered from 1, so the raised count is the new record's number.
    ++history.GraphCount;
    PlotRecord& record = history.Records.at(history.GraphCount);
    record = PlotRecord{};
    record.Color = workspace.GraphColor;
    storeTerms(record, equation);
    workspace.LastPlotRecord = history.GraphCount;
    workspace.LastPlotDuplicate = false;

    // drawEquation picks its path by IsCurve and Slope, so they must be set before it.
    equation.updateShape();
    GraphPainter::drawEquation(field, scale, equation);
    return PlotOutcome::Drawn;
}
