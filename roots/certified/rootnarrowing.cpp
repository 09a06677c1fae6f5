/*
 * Shrinks the isolating interval of a root without losing the root. A first guess in doubles is
 * accepted only after the signs on both sides are proven; after that, interval Newton steps are
 * tried, with halving as the fallback. The stored sign just right of a tells which side of a point
 * the root lies on, and it stays valid because ends move only to points on their own side of the
 * root. Coefficients as doubles are prepared once, and an empty list switches the guess off.
 */
#include "roots/certified/rootnarrowing.h"

#include "roots/certified/arbball.h"
#include "roots/certified/fraction.h"
#include "roots/certified/newtonnarrowing.h"

#include <arb_fmpz_poly.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Working precision: this many bits beyond twice the digits that the
// interval already fixes, since Newton's step doubles them.
constexpr slong SpareBits = 64;
// The sign at a point is first tried at these precisions, then exactly.
constexpr slong SignPrecisions[] = {64, 256};
// The slope over the interval needs no more bits than this.
constexpr slong SlopePrecision = 64;
// The guess in doubles: at most this many steps, and the proving interval
// this many units of the last place either side of it.
constexpr int GuessSteps = 100;
constexpr double GuessUnits = 8.0;

// The coefficients as doubles, or none when one does not fit.
std::vector<double> asDoubles(const IntegerPolynomial& p) {
    std::vector<double> result;
    for (slong k = 0; k <= p.degree(); ++k) {
        const double value = fmpz_get_d(p.coefficient(k));
        if (!std::isfinite(value)) {
            return {};
        }
        result.push_back(value);
    }
    return result;
}

// Works from the highest coefficient down: {1, −3, 2} at x = 2 runs through 2, 1 and 3, the value
// of 2x² − 3x + 1.
double horner(const std::vector<double>& coefficients, double x) {
    double value = 0.0;
    for (auto c = coefficients.rbegin(); c != coefficients.rend(); ++c) {
        value = value * x + *c;
    }
    return value;
}

slong precisionFor(const IsolatingInterval& root) {
    Dyadic width;
    arf_sub(width.get(), root.b.get(), root.a.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
    const slong size =
        std::max(arf_is_zero(root.a.get()) ? 0 : arf_abs_bound_lt_2exp_si(root.a.get()),
                 arf_is_zero(root.b.get()) ? 0 : arf_abs_bound_lt_2exp_si(root.b.get()));
    // For 4 to 4.25 the ends are below 2^3 and the width below 2^-1, so 4 bits are fixed and the
    // precision is 2·4 + 64 = 72.
    const slong fixedBits = std::max<slong>(0, size - arf_abs_bound_lt_2exp_si(width.get()));
    return 2 * fixedBits + SpareBits;
}

} // namespace

RootNarrowing::RootNarrowing(const IntegerPolynomial& squareFree)
    : polynomial_(squareFree), approximate_(asDoubles(squareFree)) {
    fmpz_poly_derivative(derivative_.get(), squareFree.get());
    if (!approximate_.empty()) {
        approximateDerivative_ = asDoubles(derivative_);
    }
}

// Leaves the interval unchanged unless a tighter one is proven, so calling it is optional and
// costs no correctness.
void RootNarrowing::closeIn(IsolatingInterval& root) const {
    if (root.isPoint() || approximate_.empty() || approximateDerivative_.empty()) {
        return;
    }
    // Newton's method kept inside the bracket, halving where it leaves it.
    double lo = arf_get_d(root.a.get(), ARF_RND_CEIL);
    double hi = arf_get_d(root.b.get(), ARF_RND_FLOOR);
    // The ends were rounded inward; a bracket too narrow for doubles to resolve leaves lo >= hi.
    if (!(lo < hi)) {
        return;
    }
    double x = 0.5 * (lo + hi);
    for (int step = 0; step < GuessSteps; ++step) {
        const double value = horner(approximate_, x);
        if (value == 0.0 || !std::isfinite(value)) {
            break;
        }
        // A value with the sign found just right of a puts x left of the root, so the lower end
        // moves up.
        if ((value > 0.0) == (root.signRightOfA > 0)) {
            lo = x;
        } else {
            hi = x;
        }
        double next = x - value / horner(approximateDerivative_, x);
        // Written as a negation so that a NaN or infinity from a zero slope also leads to halving.
        if (!(lo < next && next < hi)) {
            next = 0.5 * (lo + hi);
        }
        // Stops once the step has settled or no double is left between the ends.
        if (next == x || !(lo < next && next < hi)) {
            break;
        }
        x = next;
    }
    const double unit = GuessUnits * (std::nextafter(std::fabs(x), INFINITY) - std::fabs(x));
    Dyadic below(x - unit);
    Dyadic above(x + unit);
    // Signs prove something about this root only at points inside its bracket; beyond it other
    // roots may change them.
    if (!(root.a < below) || !(above < root.b)) {
        return;
    }
    // Opposite proven signs trap the root between the two points, whatever rounding errors the
    // guess has picked up.
    if (signAt(below) == root.signRightOfA && signAt(above) == -root.signRightOfA) {
        root.a = std::move(below);
        root.b = std::move(above);
    }
}

int RootNarrowing::signAt(const Dyadic& t) const {
    ArbBall point;
    arb_set_arf(point.get(), t.get());
    ArbBall value;
    for (const slong precision : SignPrecisions) {
        arb_fmpz_poly_evaluate_arb(value.get(), polynomial_.get(), point.get(), precision);
        if (!arb_contains_zero(value.get())) {
            // A ball that excludes 0 has one sign throughout, so its midpoint gives the sign of
            // the value.
            return arf_sgn(arb_midref(value.get()));
        }
    }
    // At an exact root no precision yields a ball without 0, so rational arithmetic has the last
    // word.
    const Fraction exact = t.toFraction();
    Fraction result;
    fmpz_poly_evaluate_fmpq(result.get(), polynomial_.get(), exact.get());
    return result.sign();
}

// A Newton step counts only if it at least halves the width, so each call on a true interval makes
// at least that progress, which the loops of the callers depend on.
void RootNarrowing::narrow(IsolatingInterval& root) const {
    if (root.isPoint() || newtonStep(root)) {
        return;
    }
    halve(root);
}

bool RootNarrowing::newtonStep(IsolatingInterval& root) const {
    const slong precision = precisionFor(root);
    const Dyadic middle = Dyadic::midpoint(root.a, root.b);
    ArbBall interval;
    arb_set_interval_arf(interval.get(), root.a.get(), root.b.get(), precision);
    ArbBall slope;
    arb_fmpz_poly_evaluate_arb(slope.get(), derivative_.get(), interval.get(),
                               std::min(precision, SlopePrecision));
    // A slope that may be 0 would make the quotient below unbounded.
    if (arb_contains_zero(slope.get())) {
        return false;
    }
    // N = m − Q(m) / Q'(I) holds every root of I.
    ArbBall step;
    arb_set_arf(step.get(), middle.get());
    ArbBall value;
    arb_fmpz_poly_evaluate_arb(value.get(), polynomial_.get(), step.get(), precision);
    arb_div(value.get(), value.get(), slope.get(), precision);
    // For t² − 2 on (1, 2) the middle is 1.5, its value 0.25 and the slope [2, 4], so the image is
    // about [1.375, 1.4375], which holds √2.
    arb_sub(step.get(), step.get(), value.get(), precision);
    auto narrowed = NewtonNarrowing::narrowed(root.a, root.b, step.get(), precision);
    if (!narrowed) {
        return false;
    }
    root.a = std::move(narrowed->lo);
    root.b = std::move(narrowed->hi);
    return true;
}

// Keeps the half whose ends still differ in sign. For t² − 2 on (1, 2) the sign right of 1 is
// negative and at 1.5 positive, so b becomes 1.5. A middle that is the root itself turns the
// interval into a point.
void RootNarrowing::halve(IsolatingInterval& root) const {
    Dyadic middle = Dyadic::midpoint(root.a, root.b);
    const int sign = signAt(middle);
    if (sign == 0) {
        // Copied first, because the next line moves middle away.
        root.a = middle;
        root.b = std::move(middle);
    } else if (sign == root.signRightOfA) {
        root.a = std::move(middle);
    } else {
        root.b = std::move(middle);
    }
}
