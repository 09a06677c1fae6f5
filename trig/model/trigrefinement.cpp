#include "trig/model/trigrefinement.h"

#include "roots/bisection.h"
#include "roots/trueroot.h"
#include "trig/model/trigplot.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Tick k of the bracket stands for k * pi / 2.
constexpr double RadiansPerTick = std::numbers::pi / 2;

bool isRoot(const TrigPoint& point, double share) {
    return point.Value == 0.0 || std::fabs(point.Value) < share * point.Magnitude;
}

class BracketRefinement {
public:
    BracketRefinement(const TrigRefinement::Function& valueAt, const CoordinateField& field,
                      const AxisScale& scale)
        : valueAt_(valueAt), field_(field), scale_(scale) {}

    std::optional<double> root(const TrigRootBrackets& brackets, int k) {
        const double left = brackets.RootLeft.at(k) * RadiansPerTick;
        const double right = brackets.RootRight.at(k) * RadiansPerTick;
        const int first = brackets.RunFirst.at(k);
        const int last = brackets.RunLast.at(k);
        if (left == right) {
            // Only the run's own tick: an earlier run may cover the tick before this one.
            const int tick =
                field_.cx() +
                static_cast<int>(std::lround(brackets.RootLeft.at(k) / scale_.ScaleX)) *
                    scale_.TickSpacingX;
            if (tick >= first && tick <= last && isRoot(point(left), TrigRefinement::ZeroShare)) {
                return left;
            }
        } else if (Bisection::bracketsARoot(value(left), value(right))) {
            // As the bisection rule has it, undefined points count with their value.
            const double halved =
                Bisection::solve([this](double x) { return value(x); }, left, right);
            // Another run between the same ticks may hold the root the halving finds.
            if (halved >= runFrom(first) && halved <= runTo(last) &&
                isRoot(point(halved), TrigRefinement::BisectionShare)) {
                return halved;
            }
        }
        return inRun(first, last);
    }

private:
    TrigPoint point(double x) const { return valueAt_(x); }
    double value(double x) const { return point(x).Value; }

    // The stretch of x that a run stands for, one column wider on each side.
    double runFrom(int firstColumn) const {
        return TrigPlot::xOfOffset(firstColumn - 1 - field_.cx(), scale_);
    }
    double runTo(int lastColumn) const {
        return TrigPlot::xOfOffset(lastColumn + 1 - field_.cx(), scale_);
    }

    std::optional<double> inRun(int firstColumn, int lastColumn) {
        const double from = runFrom(firstColumn);
        const double to = runTo(lastColumn);
        const int samples = TrigRefinement::PointsPerColumn * (lastColumn - firstColumn + 2);
        // The value against the magnitude, so that the search's own test of a
        // touching point is the test of a negligible value; a pole has no value.
        const auto relative = [this](double x) {
            const TrigPoint at = point(x);
            if (at.PointUndefined) {
                return std::numeric_limits<double>::quiet_NaN();
            }
            return at.Magnitude > 0.0 ? at.Value / at.Magnitude : at.Value;
        };
        const auto found = TrueRoot::find(relative, from, to, samples);
        if (found && isRoot(point(*found), TrigRefinement::BisectionShare)) {
            return found;
        }
        return std::nullopt;
    }

    const TrigRefinement::Function& valueAt_;
    const CoordinateField& field_;
    const AxisScale& scale_;
};

} // namespace

std::optional<double> TrigRefinement::refine(const Function& valueAt, const CoordinateField& field,
                                             const AxisScale& scale,
                                             const TrigRootBrackets& brackets, int k) {
    return BracketRefinement(valueAt, field, scale).root(brackets, k);
}

int TrigRefinement::refineAll(const Function& valueAt, const CoordinateField& field,
                              const AxisScale& scale, const TrigRootBrackets& brackets,
                              TrigRoots& roots) {
    roots.TrigRootCount = 0;
    BracketRefinement refinement(valueAt, field, scale);
    for (int k = 1; k <= brackets.BracketCount && !roots.isFull(); ++k) {
        if (const auto root = refinement.root(brackets, k)) {
            const int r = ++roots.TrigRootCount;
            roots.Root.at(r) = *root;
            roots.RunLast.at(r) = brackets.RunLast.at(k);
        }
    }
    return roots.TrigRootCount;
}
