/*
 * Finds the roots x = t^L in a closed range by working in t and answering in rounded x. The
 * constructor reduces the polynomial to its square-free part, which the isolation, the narrowing
 * and the exact test all use. A query maps the range to t, isolates the roots there, drops those
 * whose x falls outside and rounds the rest. Intervals are narrowed in place, so the work spent on
 * comparing a root with the range ends is kept for its rounding.
 */
#include "roots/certified/exactpolynomialroots.h"

#include "roots/certified/arbball.h"
#include "roots/certified/descartesisolation.h"
#include "roots/certified/integer.h"

#include <cmath>
#include <optional>

namespace {

// The ends of the range of t need only enclose it.
constexpr slong RangePrecision = 64;

// Q divided by gcd(Q, Q'): each root once.
IntegerPolynomial squareFreePart(const IntegerPolynomial& polynomial) {
    IntegerPolynomial part;
    // A constant or zero polynomial yields the zero polynomial of degree -1, which rounded()
    // answers with an empty list.
    if (polynomial.degree() < 1) {
        return part;
    }
    IntegerPolynomial derivative;
    IntegerPolynomial common;
    fmpz_poly_derivative(derivative.get(), polynomial.get());
    // The gcd holds every repeated factor once less than Q does: for t³ − 3t + 2 = (t − 1)²(t + 2)
    // it is t − 1, and the quotient is t² + t − 2 with the simple roots 1 and −2.
    fmpz_poly_gcd(common.get(), polynomial.get(), derivative.get());
    fmpz_poly_div(part.get(), polynomial.get(), common.get());
    fmpz_poly_primitive_part(part.get(), part.get());
    return part;
}

} // namespace

ExactPolynomialRoots::ExactPolynomialRoots(const IntegerPolynomial& polynomial, ulong power)
    : squareFree_(squareFreePart(polynomial)), power_(power), narrowing_(squareFree_) {}

Fraction ExactPolynomialRoots::xOf(const Dyadic& t) const {
    Fraction x = t.toFraction();
    if (power_ > 1) {
        fmpq_pow_si(x.get(), x.get(), static_cast<slong>(power_));
    }
    return x;
}

// A quick estimate that merely spares exact powers in roundedRoot; no digit is decided from it.
double ExactPolynomialRoots::approximateXOf(const Dyadic& t) const {
    const double value = arf_get_d(t.get(), ARF_RND_NEAR);
    return power_ > 1 ? std::pow(value, static_cast<double>(power_)) : value;
}

bool ExactPolynomialRoots::tRange(const Fraction& lo, const Fraction& hi, Dyadic& tLo,
                                  Dyadic& tHi) const {
    ArbBall end;
    if (power_ == 1) {
        // A rational such as 1/3 has no finite binary form, so the lower end is rounded down and
        // the upper end up; the range of t can grow but not lose a root.
        arb_set_fmpq(end.get(), lo.get(), RangePrecision);
        arb_get_lbound_arf(tLo.get(), end.get(), RangePrecision);
        arb_set_fmpq(end.get(), hi.get(), RangePrecision);
        arb_get_ubound_arf(tHi.get(), end.get(), RangePrecision);
        return true;
    }
    if (hi.sign() < 0) {
        return false;
    }
    arf_zero(tLo.get());
    if (lo.sign() > 0) {
        arb_set_fmpq(end.get(), lo.get(), RangePrecision);
        arb_root_ui(end.get(), end.get(), power_, RangePrecision);
        arb_get_lbound_arf(tLo.get(), end.get(), RangePrecision);
        // The lower bound of the ball may dip below 0, and a negative t would break the rising
        // order of t^L that the comparisons rely on.
        if (arf_sgn(tLo.get()) < 0) {
            arf_zero(tLo.get());
        }
    }
    arb_set_fmpq(end.get(), hi.get(), RangePrecision);
    arb_root_ui(end.get(), end.get(), power_, RangePrecision);
    arb_get_ubound_arf(tHi.get(), end.get(), RangePrecision);
    return true;
}

bool ExactPolynomialRoots::isRootAt(const IsolatingInterval& root, const Fraction& m) const {
    if (power_ == 1) {
        Fraction value;
        fmpz_poly_evaluate_fmpq(value.get(), squareFree_.get(), m.get());
        return value.sign() == 0;
    }
    // t^L = m has one root t >= 0, which lies in the root's interval: it is
    // the root exactly when it is also a root of the square-free part.
    if (m.sign() < 0 || root.isPoint()) {
        return false;
    }
    // Multiplied by its denominator, t^L = m gets whole coefficients: m = 9/4 with L = 2 gives 4t²
    // − 9.
    IntegerPolynomial power;
    fmpz_poly_set_coeff_fmpz(power.get(), static_cast<slong>(power_), fmpq_denref(m.get()));
    Integer constant;
    fmpz_neg(constant.get(), fmpq_numref(m.get()));
    fmpz_poly_set_coeff_fmpz(power.get(), 0, constant.get());
    IntegerPolynomial common;
    fmpz_poly_gcd(common.get(), squareFree_.get(), power.get());
    return common.degree() >= 1;
}

bool ExactPolynomialRoots::atOrAbove(IsolatingInterval& root, const Fraction& m,
                                     bool strict) const {
    while (true) {
        const Fraction lo = xOf(root.a);
        if (root.isPoint()) {
            return strict ? m < lo : m <= lo;
        }
        // x lies strictly between the ends.
        if (m <= lo) {
            return true;
        }
        if (xOf(root.b) <= m) {
            return false;
        }
        // If x is m itself, m may stay inside however far the interval shrinks, so narrowing alone
        // might not end the loop.
        if (isRootAt(root, m)) {
            return !strict;
        }
        narrowing_.narrow(root);
    }
}

double ExactPolynomialRoots::roundedRoot(IsolatingInterval& root,
                                         const DecimalRounding& rounding) const {
    std::optional<Fraction> checked;
    // Done once, before any exact arithmetic: the guess in doubles can replace many narrowing
    // steps.
    narrowing_.closeIn(root);
    while (true) {
        if (root.isPoint()) {
            return rounding.of(xOf(root.a)).shown;
        }
        if (!rounding.plainlyTooWide(approximateXOf(root.a), approximateXOf(root.b))) {
            const Fraction xLo = xOf(root.a);
            const Fraction xHi = xOf(root.b);
            if (const auto decided = rounding.common(xLo, xHi)) {
                return decided->shown;
            }
            const auto halfway = rounding.halfwayWithin(xLo, xHi);
            // A root at 1/200, which is no binary fraction, keeps ends on both sides of it at any
            // width, so a halfway point has to be tested exactly. One already ruled out is
            // remembered in checked, which saves repeating the test in later passes. The strict
            // comparisons meet the precondition of isRootAt.
            if (halfway && !(checked && *checked == *halfway) && xLo < *halfway && *halfway < xHi) {
                if (isRootAt(root, *halfway)) {
                    return rounding.of(*halfway).shown;
                }
                checked = *halfway;
            }
        }
        narrowing_.narrow(root);
    }
}

std::vector<double> ExactPolynomialRoots::rounded(const Fraction& lo, const Fraction& hi,
                                                  const DecimalRounding& rounding) const {
    std::vector<double> result;
    Dyadic tLo;
    Dyadic tHi;
    if (squareFree_.degree() < 1 || !tRange(lo, hi, tLo, tHi)) {
        return result;
    }
    // With L > 1 the range of t starts at 0 or above, so every t found is >= 0.
    for (IsolatingInterval& root : DescartesIsolation::isolate(squareFree_, tLo, tHi)) {
        // Keeps lo <= x <= hi: a root below lo fails the first test, one strictly above hi meets
        // the second. This filter is needed because the range of t was rounded outward. Two
        // different roots that round alike both stay in the result.
        if (!atOrAbove(root, lo, false) || atOrAbove(root, hi, true)) {
            continue;
        }
        result.push_back(roundedRoot(root, rounding));
    }
    return result;
}
