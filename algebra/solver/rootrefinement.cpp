/*
 * Turns each interval of the root search into one line of text and stores the lines' values with
 * the graph just plotted. Refinement picks the method by the equation: a division for a straight
 * line, the discriminant for a quadratic, and bisection for other curves, with a search of the
 * pixel run to fall back on. An empty text means that the interval got no root. recordRoots and
 * markNoRoots change a record only when solvedRecord names one.
 */
#include "algebra/solver/rootrefinement.h"

#include "platform/numbers.h"
#include "roots/bisection.h"
#include "roots/trueroot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Points at which the run of a line is searched when its interval brackets no root.
constexpr int RunSamples = 512;

// The free term is not held here; quadraticLine takes it from the equation.
struct Quadratic {
    double a = 0.0;
    double b = 0.0;
};

// The coefficients of x² and x when every compact exponent is 1 or 2 and one is 2.
std::optional<Quadratic> quadraticOf(const AlgebraicEquation& equation) {
    Quadratic q;
    bool squared = false;
    for (int i = 1; i <= equation.CompactCount; ++i) {
        const double e = equation.compactExponent(i);
        if (e == 2) {
            q.a = equation.compactCoefficient(i);
            squared = true;
        } else if (e == 1) {
            q.b = equation.compactCoefficient(i);
        } else {
            return std::nullopt;
        }
    }
    // Without an x² term the formula would divide by 2a = 0, so such an equation gives nothing. A
    // missing x term only leaves b at 0.
    return squared ? std::optional<Quadratic>(q) : std::nullopt;
}

// It is 0 inside the interval, otherwise the gap to the nearer end: 7 against 2 to 5 gives 2.
double distanceToInterval(double x, double left, double right) {
    return std::max({left - x, 0.0, x - right});
}

// NaN fails these comparisons, so an end without a value brackets nothing unless the other end is
// exactly 0.
bool bracketsARoot(double atLeft, double atRight) {
    return atLeft == 0 || atRight == 0 || (atLeft < 0 && atRight > 0) ||
           (atLeft > 0 && atRight < 0);
}

// Works through the intervals of one solve. It keeps references to the equation, the value
// function and the intervals, so these must outlive it. The count of quadratic lines is not reset,
// so an object serves for one call of lines().
class Refinement {
public:
    Refinement(const AlgebraicEquation& equation, const RootRefinement::EquationValue& value,
               const RootIntervals& intervals, int digits)
        : equation_(equation), value_(value), intervals_(intervals), digits_(digits),
          negativeExponent_(equation.hasNegativeExponent()), quadratic_(quadraticOf(equation)) {}

    QStringList lines() {
        QStringList texts;
        for (int k = 1; k <= intervals_.IntervalCount; ++k) {
            texts << line(k);
        }
        return texts;
    }

private:
    QString line(int k) {
        if (!equation_.IsCurve) {
            return straightLine(k);
        }
        if (quadratic_) {
            return quadraticLine(k);
        }
        return bisectionLine(k);
    }

    QString text(double root) const { return RootRefinement::rootText(root, digits_); }

    // A constant equation has a root only when it is 0, and then everywhere.
    QString straightLine(int k) const {
        if (equation_.Slope != 0) {
            // For 2x - 6 this is 6 / 2 = 3, whatever the interval.
            return text(-equation_.FreeTerm / equation_.Slope);
        }
        if (equation_.FreeTerm == 0) {
            // Here x may be anything, so the interval's left end is shown as its root.
            return text(static_cast<double>(intervals_.leftEnd(k)));
        }
        return {};
    }

    // The root with +√D goes to the first line and the one with −√D to the
    // second; a single line gets the root that lies nearer its interval.
    QString quadraticLine(int k) {
        const double a = quadratic_->a;
        const double b = quadratic_->b;
        const double c = equation_.FreeTerm;
        // For x² - 5x + 6 this is 25 - 24 = 1, which gives plus = 3 and minus = 2.
        const double d = b * b - 4 * a * c;
        if (d == 0) {
            // The double root goes to the first line alone, so other intervals do not repeat it.
            return k == 1 ? text(-b / (2 * a)) : QString();
        }
        // Put this way, the test also stops a NaN discriminant, which d < 0 would let through.
        if (!(d > 0)) {
            return {};
        }
        const double plus = (-b + std::sqrt(d)) / (2 * a);
        const double minus = (-b - std::sqrt(d)) / (2 * a);
        if (intervals_.IntervalCount == 1) {
            const double left = static_cast<double>(intervals_.leftEnd(k));
            const double right = static_cast<double>(intervals_.rightEnd(k));
            // With roots 2 and 3 and the interval 2 to 2, minus is at distance 0 and plus at 1, so
            // 2 is shown. Equal distances give plus.
            return text(distanceToInterval(minus, left, right) <
                                distanceToInterval(plus, left, right)
                            ? minus
                            : plus);
        }
        ++quadraticCount_;
        if (quadraticCount_ == 1) {
            return text(plus);
        }
        if (quadraticCount_ == 2) {
            return text(minus);
        }
        // A quadratic has no third root, so later intervals get an empty text.
        return {};
    }

    // The value where it is a real one: at x = 0 a term with a negative exponent
    // has none, although the evaluation lets it add nothing there.
    double trueValue(double x) const {
        // For x⁻¹ alone the evaluation would give 0 here, a root that does not exist; NaN never
        // equals 0.
        if (x == 0 && negativeExponent_) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        return value_(x);
    }

    QString bisectionLine(int k) const {
        const double lo = static_cast<double>(intervals_.leftEnd(k));
        const double hi = static_cast<double>(intervals_.rightEnd(k));
        // Only a candidate so far: the bisection works on the plain value function, and the checks
        // below use trueValue.
        const double root = Bisection::solve(value_, lo, hi);
        const double atLo = trueValue(lo);
        const double atHi = trueValue(hi);
        // For x⁻¹ between -1 and 1 the signs differ, but a candidate at 0.001 has the value 1000,
        // above the 1 at the ends, and is refused.
        const double atRoot = trueValue(root);
        // A pole between the ends changes the sign too; there the value grows.
        const bool isRoot =
            atRoot == 0 || (bracketsARoot(atLo, atHi) && std::isfinite(atRoot) &&
                            std::abs(atRoot) <= std::max(std::abs(atLo), std::abs(atHi)));
        if (isRoot) {
            return text(root);
        }
        // The run's stretch is a column wider on each side than its pixels, so a root just past a
        // tick can still be found.
        const auto inRun = TrueRoot::find([this](double x) { return trueValue(x); },
                                          intervals_.runFrom(k), intervals_.runTo(k), RunSamples);
        return inRun ? text(*inRun) : QString();
    }

    const AlgebraicEquation& equation_;
    const RootRefinement::EquationValue& value_;
    const RootIntervals& intervals_;
    int digits_;
    bool negativeExponent_;
    std::optional<Quadratic> quadratic_;
    // Counts the lines given out when there are several intervals; a single interval does not
    // touch it.
    int quadraticCount_ = 0;
};

} // namespace

QString RootRefinement::rootText(double root, int precisionDigits) {
    // An infinite or NaN root gives an empty text, the same as no root.
    if (!std::isfinite(root)) {
        return {};
    }
    const double rounded = Numbers::roundToPlaces(root, precisionDigits);
    // So large a number has no places to round away.
    return Numbers::floatToStr(std::isfinite(rounded) ? rounded : root);
}

QStringList RootRefinement::rootTexts(const AlgebraicEquation& equation,
                                      const RootIntervals& intervals, int precisionDigits) {
    // The function made from the lambda lives until this call returns, as long as the Refinement
    // that refers to it.
    return rootTexts(
        equation, [&equation](double x) { return equation.Evaluate(x); }, intervals,
        precisionDigits);
}

QStringList RootRefinement::rootTexts(const AlgebraicEquation& equation, const EquationValue& value,
                                      const RootIntervals& intervals, int precisionDigits) {
    return Refinement(equation, value, intervals, precisionDigits).lines();
}

int RootRefinement::solvedRecord(const AlgebraicWorkspace& workspace) {
    if (workspace.LastPlotDuplicate || workspace.LastPlotRecord < 1 ||
        workspace.LastPlotRecord > workspace.History.GraphCount) {
        return 0;
    }
    return workspace.LastPlotRecord;
}

void RootRefinement::markNoRoots(AlgebraicWorkspace& workspace) {
    if (const int k = solvedRecord(workspace); k != 0) {
        workspace.History.record(k).RootCount = PlotRecord::NoRootsMarker;
    }
}

void RootRefinement::recordRoots(AlgebraicWorkspace& workspace, const QStringList& texts) {
    const int k = solvedRecord(workspace);
    if (k == 0) {
        return;
    }
    PlotRecord& record = workspace.History.record(k);
    const int count = std::min<int>(static_cast<int>(texts.size()), PlotRecord::RootCapacity);
    record.RootCount = count;
    for (int i = 1; i <= count; ++i) {
        const QString& shown = texts[i - 1];
        // Reading the shown text back stores the root as rounded for the list. An empty line is
        // stored as 0.0 and still counted, so root i stays matched to line i.
        record.root(i) = shown.isEmpty() ? 0.0 : Numbers::strToFloat(shown);
    }
}
