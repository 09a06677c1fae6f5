/*
 * Turns the equation as typed into the ordered roots list and keeps that list with its graph. The
 * view range bounds the certified solve, and the search's runs then settle only the order of what
 * it found. Both functions that write to the record pick their graph through solvedRecord, so the
 * plot has to come first.
 */
#include "algebra/model/rootrefinement.h"

#include "platform/numbers.h"
#include "roots/certified/certifiedalgebraicroots.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The coefficient of x² when every compact exponent is 1 or 2 and one is 2.
std::optional<double> squareCoefficient(const AlgebraicEquation& equation) {
    // Stays empty when no exponent is 2, so a linear equation yields nothing.
    std::optional<double> a;
    for (int i = 1; i <= equation.CompactCount; ++i) {
        const double e = equation.CompactExponents.at(i);
        if (e == 2) {
            a = equation.CompactCoefficients.at(i);
        } else if (e != 1) {
            return std::nullopt;
        }
    }
    return a;
}

// 0 inside the stretch, otherwise the gap to the nearer end: for 1 to 3, x = 0.5 gives 0.5 and x =
// 4 gives 1.
double distanceToStretch(double x, double from, double to) {
    return std::max({from - x, 0.0, x - to});
}

// The run whose stretch of x lies nearest to the root, within the slack; 0 for none.
int runOf(double root, const RootIntervals& intervals, double slack) {
    int nearest = 0;
    double best = slack;
    for (int k = 1; k <= intervals.IntervalCount; ++k) {
        const double distance =
            distanceToStretch(root, intervals.runSpanFrom(k), intervals.runSpanTo(k));
        // Stretches reach one column beyond their runs, so neighbours can overlap; on a tie the
        // run further right wins.
        if (distance <= best) {
            best = distance;
            nearest = k;
        }
    }
    return nearest;
}

} // namespace

// With 11 ticks and a ScaleX of 2 the range is −20 to 20.
RootRefinement::ViewRange RootRefinement::viewRange(const AxisScale& scale) {
    const double reach = (scale.TickCountX - 1) * scale.ScaleX;
    return {-reach, reach};
}

// Typed holds rationals, so a typed 0,1 is solved as 1/10 and not as its nearest double. It is
// current only after a fresh Normalize.
CertifiedAlgebraicRoots::Found RootRefinement::certifiedRoots(const AlgebraicEquation& equation,
                                                              ViewRange view, int places) {
    // The view's ends are whole numbers, so their doubles are exact.
    return CertifiedAlgebraicRoots::solve(equation.Typed, Fraction::exactly(view.left),
                                          Fraction::exactly(view.right), places);
}

std::vector<double> RootRefinement::listOrder(std::vector<double> roots,
                                              const AlgebraicEquation& equation,
                                              const RootIntervals& intervals, int places) {
    const std::optional<double> a = squareCoefficient(equation);
    if (a && roots.size() == 2) {
        // The most that rounding can move a root: 0.005 for 2 places.
        const double slack = std::pow(10.0, -places) / 2;
        const int first = runOf(roots.front(), intervals, slack);
        const int second = runOf(roots.back(), intervals, slack);
        // With a > 0 the root with +√D is the larger one.
        if (first != 0 && second != 0 && first != second && *a > 0) {
            // The roots arrive in increasing order, so −1.41 and 1.41 of x² − 2 = 0 become 1.41
            // and −1.41; with a < 0 the +√D root is already in front.
            std::reverse(roots.begin(), roots.end());
        }
    }
    // Only a pair is ever reversed, so a longer list keeps its leftmost 50.
    if (roots.size() > static_cast<std::size_t>(ListCapacity)) {
        roots.resize(ListCapacity);
    }
    return roots;
}

QString RootRefinement::rootText(double root) {
    return Numbers::floatToStr(root);
}

QStringList RootRefinement::rootTexts(const std::vector<double>& roots) {
    QStringList texts;
    for (double root : roots) {
        texts << rootText(root);
    }
    return texts;
}

int RootRefinement::solvedRecord(const AlgebraicWorkspace& workspace) {
    if (workspace.LastPlotDuplicate || workspace.LastPlotRecord < 1 ||
        workspace.LastPlotRecord > workspace.History.GraphCount) {
        return 0;
    }
    return workspace.LastPlotRecord;
}

void RootRefinement::markNoRoots(AlgebraicWorkspace& workspace, RootsVerdict verdict) {
    if (const int k = solvedRecord(workspace); k != 0) {
        // The marker is no length: it lies far beyond the 50 slots of Roots, so readers test for
        // it before they use RootCount.
        workspace.History.Records.at(k).RootCount = PlotRecord::NoRootsMarker;
        workspace.History.Records.at(k).Verdict = verdict;
    }
}

void RootRefinement::recordRoots(AlgebraicWorkspace& workspace, const std::vector<double>& roots,
                                 RootsVerdict verdict) {
    const int k = solvedRecord(workspace);
    if (k == 0) {
        return;
    }
    PlotRecord& record = workspace.History.Records.at(k);
    record.Verdict = verdict;
    // An empty vector gives 0 here, not the marker.
    const int count = std::min<int>(static_cast<int>(roots.size()), PlotRecord::RootCapacity);
    record.RootCount = count;
    for (int i = 1; i <= count; ++i) {
        record.Roots.at(i) = roots[static_cast<std::size_t>(i - 1)];
    }
}

QStringList RootRefinement::recordedTexts(const PlotRecord& record) {
    if (record.RootCount == PlotRecord::NoRootsMarker) {
        return {};
    }
    // The roots on record are the rounded ones the list showed.
    const auto roots = record.Roots.first(record.RootCount);
    return rootTexts({roots.begin(), roots.end()});
}
