#include "fuzz/entries/trigchecks.h"

#include "fuzz/entries/fuzzcheck.h"
#include "trig/model/trigequation.h"
#include "trig/model/trigvalue.h"

#include <cmath>
#include <vector>

namespace {

// The value and the magnitude are sums of the same terms in other orders.
constexpr double SumSlack = 1e-12;

// A defined point has a finite value, no larger than the sum of the sizes it came from.
void checkPoint(const TrigPoint& point) {
    if (point.PointUndefined) {
        return;
    }
    FuzzCheck::require(std::isfinite(point.Value), "a defined point has a finite value");
    FuzzCheck::require(std::fabs(point.Value) <= point.Magnitude * (1 + SumSlack),
                       "a defined point lies within the equation's magnitude");
}

bool samePoint(const TrigPoint& a, const TrigPoint& b) {
    return FuzzCheck::same(a.Value, b.Value) && a.PointUndefined == b.PointUndefined &&
           FuzzCheck::same(a.Magnitude, b.Magnitude);
}

// The function powers and argument exponents of the committed terms, in order.
std::vector<double> exponentsOf(const TrigEquation& equation) {
    std::vector<double> exponents;
    for (int term = 1; term <= equation.termCount(); ++term) {
        exponents.push_back(equation.FunctionPower.at(term));
        for (int item = 1; item <= equation.ArgumentCount.at(term); ++item) {
            exponents.push_back(equation.ArgumentExponent.at(term, item));
        }
    }
    return exponents;
}

} // namespace

// An evaluation rounds the fractional exponents of the terms it reaches, and
// an exponent that its rounding has just made whole still takes the rule of a
// fractional one that time; a point undefined there ends the evaluation
// before the later terms, which a later evaluation reaches. So the exponents
// settle within one evaluation per term, and from then on the point stays.
void TrigChecks::evaluate(TrigEquation& equation, double x) {
    for (int evaluation = 1; evaluation <= equation.termCount() + 1; ++evaluation) {
        const std::vector<double> before = exponentsOf(equation);
        const TrigPoint point = TrigValue(equation, x);
        checkPoint(point);
        if (exponentsOf(equation) == before) {
            FuzzCheck::require(samePoint(TrigValue(equation, x), point),
                               "with the exponents settled the point stays the same");
            return;
        }
    }
    FuzzCheck::require(false, "the exponents settle within one evaluation per term");
}
