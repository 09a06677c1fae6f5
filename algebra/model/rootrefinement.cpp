#include "algebra/model/rootrefinement.h"

#include "platform/numbers.h"
#include "roots/bisection.h"
#include "roots/trueroot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Points at which a run is searched for each of its columns (and the one on each side).
constexpr int PointsPerColumn = 4;
// A value at the least |f| of a run is taken for zero when it is this small
// against the largest of the equation's terms there.
constexpr double NegligibleShare = 1e-9;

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
    return squared ? std::optional<Quadratic>(q) : std::nullopt;
}

double distanceToStretch(double x, double from, double to) {
    return std::max({from - x, 0.0, x - to});
}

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
        const std::optional<double> root = bisectionRoot(k);
        return root ? text(*root) : QString();
    }

    QString text(double root) const { return RootRefinement::rootText(root, digits_); }

    // A constant equation has a root only when it is 0, and then everywhere.
    QString straightLine(int k) const {
        if (equation_.Slope != 0) {
            return text(-equation_.FreeTerm / equation_.Slope);
        }
        if (equation_.FreeTerm == 0) {
            return text(static_cast<double>(intervals_.LeftEnds.at(k)));
        }
        return {};
    }

    // The root with +√D goes to the first line and the one with −√D to the
    // second. A single line gets the root that lies in its run widened by a
    // tick on each side (+√D first), else the one nearer to that stretch.
    QString quadraticLine(int k) {
        const double a = quadratic_->a;
        const double b = quadratic_->b;
        const double c = equation_.FreeTerm;
        const double d = b * b - 4 * a * c;
        if (d == 0) {
            return k == 1 ? text(-b / (2 * a)) : QString();
        }
        if (!(d > 0)) {
            return {};
        }
        const double plus = (-b + std::sqrt(d)) / (2 * a);
        const double minus = (-b - std::sqrt(d)) / (2 * a);
        if (intervals_.IntervalCount == 1) {
            const double tick = intervals_.ScaleX;
            const double from = intervals_.xOfColumn(intervals_.RunFirst.at(k)) - tick;
            const double to = intervals_.xOfColumn(intervals_.RunLast.at(k)) + tick;
            return text(distanceToStretch(minus, from, to) < distanceToStretch(plus, from, to)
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
        return {};
    }

    // The value where it is a real one: at x = 0 a term with a negative exponent
    // has none, although the evaluation lets it add nothing there.
    double trueValue(double x) const {
        if (x == 0 && negativeExponent_) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        return value_(x);
    }

    // The largest |c·x^e| of the equation's terms at x, the free term among them.
    double largestTerm(double x) const {
        double largest = std::abs(equation_.FreeTerm);
        for (int i = 1; i <= equation_.CompactCount; ++i) {
            const double e = equation_.compactExponent(i);
            if (!(e < 0 && x == 0)) {
                const double term =
                    std::abs(equation_.compactCoefficient(i) * AlgebraicEquation::Power(x, e));
                largest = std::isfinite(term) ? std::max(largest, term) : largest;
            }
        }
        return largest;
    }

    bool negligible(double x, double value) const {
        return value == 0 || std::abs(value) < NegligibleShare * largestTerm(x);
    }

    // The halving of [from, to] when its ends bracket a root; nothing where it
    // ends at a pole, which changes the sign too but where the value grows.
    std::optional<double> halved(double from, double to) const {
        const double atFrom = trueValue(from);
        const double atTo = trueValue(to);
        if (!Bisection::bracketsARoot(atFrom, atTo)) {
            return std::nullopt;
        }
        const double root = Bisection::solve([this](double x) { return trueValue(x); }, from, to);
        const double there = trueValue(root);
        if (there == 0 || (std::isfinite(there) &&
                           std::abs(there) <= std::max(std::abs(atFrom), std::abs(atTo)))) {
            return root;
        }
        return std::nullopt;
    }

    // The interval's own bisection where its ends bracket a root (a zero-width
    // interval at an exact root among them), kept when the root belongs to
    // this run: another run between the same ticks may hold the one it finds.
    // Otherwise the root is looked for in the run.
    std::optional<double> bisectionRoot(int k) const {
        const double from = intervals_.runSpanFrom(k);
        const double to = intervals_.runSpanTo(k);
        const auto ownRoot = halved(static_cast<double>(intervals_.LeftEnds.at(k)),
                                    static_cast<double>(intervals_.RightEnds.at(k)));
        if (ownRoot && *ownRoot >= from && *ownRoot <= to) {
            return ownRoot;
        }
        return runRoot(k, from, to);
    }

    // A root in the run's stretch of x: halved where the value changes sign
    // across it; else the point of least |f| in it, where the graph only
    // touches the axis, a root when |f| is negligible there. At x = 0 every
    // term in x vanishes at once, so only an exact zero tells a root there.
    std::optional<double> runRoot(int k, double from, double to) const {
        if (const auto root = halved(from, to)) {
            return root;
        }
        const int samples =
            PointsPerColumn * (intervals_.RunLast.at(k) - intervals_.RunFirst.at(k) + 2);
        const auto found =
            TrueRoot::find([this](double x) { return trueValue(x); }, from, to, samples,
                           [this](double x, double value) { return negligible(x, value); });
        if (found) {
            return found;
        }
        if (from <= 0 && 0 <= to && trueValue(0) == 0) {
            return 0.0;
        }
        return std::nullopt;
    }

    const AlgebraicEquation& equation_;
    const RootRefinement::EquationValue& value_;
    const RootIntervals& intervals_;
    int digits_;
    bool negativeExponent_;
    std::optional<Quadratic> quadratic_;
    int quadraticCount_ = 0;
};

} // namespace

QString RootRefinement::rootText(double root, int precisionDigits) {
    if (!std::isfinite(root)) {
        return {};
    }
    const double rounded = Numbers::roundToPlaces(root, precisionDigits);
    // So large a number has no places to round away.
    return Numbers::floatToStr(std::isfinite(rounded) ? rounded : root);
}

QStringList RootRefinement::rootTexts(const AlgebraicEquation& equation,
                                      const RootIntervals& intervals, int precisionDigits) {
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
        workspace.History.Records.at(k).RootCount = PlotRecord::NoRootsMarker;
    }
}

void RootRefinement::recordRoots(AlgebraicWorkspace& workspace, const QStringList& texts) {
    const int k = solvedRecord(workspace);
    if (k == 0) {
        return;
    }
    PlotRecord& record = workspace.History.Records.at(k);
    const int count = std::min<int>(static_cast<int>(texts.size()), PlotRecord::RootCapacity);
    record.RootCount = count;
    for (int i = 1; i <= count; ++i) {
        const QString& shown = texts[i - 1];
        record.Roots.at(i) =
            shown.isEmpty() ? std::numeric_limits<double>::quiet_NaN() : Numbers::strToFloat(shown);
    }
}
