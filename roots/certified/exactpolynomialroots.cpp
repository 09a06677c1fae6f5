/*
 * Turns an integer polynomial in t into rounded values x = t^L of its real roots, deciding with
 * exact rationals. The constructor keeps the square-free part, isolate encloses its roots with
 * Arb, and rounded drops those outside the range and narrows the rest until their rounding is
 * settled. All narrowing goes through bisect. The object is constant after construction: each call
 * isolates afresh and narrows its own copies.
 */
#include "roots/certified/exactpolynomialroots.h"

#include "roots/certified/dyadic.h"

#include <acb.h>
#include <arb_fmpz_poly.h>

#include <algorithm>

namespace {

// A polynomial owned for the length of one computation.
struct Poly {
    Poly() { fmpz_poly_init(p); }
    ~Poly() { fmpz_poly_clear(p); }
    Poly(const Poly&) = delete;
    Poly& operator=(const Poly&) = delete;
    fmpz_poly_t p;
};

// Real root enclosures need only be told apart; the isolation raises the
// precision itself until they are.
constexpr slong IsolationPrecision = 64;

// With ARF_PREC_EXACT the end is not rounded, and a binary fraction converts to a rational without
// loss.
Fraction lowerBound(const arb_t ball) {
    Dyadic end;
    arb_get_lbound_arf(end.get(), ball, ARF_PREC_EXACT);
    return end.toFraction();
}

Fraction upperBound(const arb_t ball) {
    Dyadic end;
    arb_get_ubound_arf(end.get(), ball, ARF_PREC_EXACT);
    return end.toFraction();
}

} // namespace

ExactPolynomialRoots::ExactPolynomialRoots(const fmpz_poly_t polynomial, ulong power)
    : power_(power) {
    // Initialised before the early return because the destructor clears it in any case; left at
    // zero, it makes isolate return no roots.
    fmpz_poly_init(squareFree_);
    if (fmpz_poly_degree(polynomial) < 1) {
        return;
    }
    Poly derivative;
    Poly common;
    fmpz_poly_derivative(derivative.p, polynomial);
    // Arb's root finder requires a square-free input, and bisect needs a sign change at the root.
    // For t^3 - 3t + 2 = (t - 1)^2 (t + 2) the common factor is t - 1, which leaves t^2 + t - 2.
    fmpz_poly_gcd(common.p, polynomial, derivative.p);
    fmpz_poly_div(squareFree_, polynomial, common.p);
    fmpz_poly_primitive_part(squareFree_, squareFree_);
}

ExactPolynomialRoots::~ExactPolynomialRoots() {
    fmpz_poly_clear(squareFree_);
}

int ExactPolynomialRoots::signAt(const Fraction& t) const {
    Fraction value;
    fmpz_poly_evaluate_fmpq(value.get(), squareFree_, t.get());
    return value.sign();
}

Fraction ExactPolynomialRoots::xOf(const Fraction& t) const {
    Fraction x;
    fmpq_pow_si(x.get(), t.get(), static_cast<slong>(power_));
    return x;
}

std::vector<ExactPolynomialRoots::Root> ExactPolynomialRoots::isolate() const {
    std::vector<Root> roots;
    const slong degree = fmpz_poly_degree(squareFree_);
    if (degree < 1) {
        return roots;
    }
    // Arb gives every complex root in disjoint enclosures, the real ones
    // first, left to right, with imaginary parts exactly 0: each real
    // enclosure holds one root and no other.
    acb_ptr enclosures = _acb_vec_init(degree);
    arb_fmpz_poly_complex_roots(enclosures, squareFree_, 0, IsolationPrecision);
    for (slong k = 0; k < degree && arb_is_zero(acb_imagref(enclosures + k)); ++k) {
        const arb_srcptr real = acb_realref(enclosures + k);
        Root root{lowerBound(real), upperBound(real), 0};
        // A root on an end becomes an exact point, so the intervals that remain have non-zero
        // signs at both ends.
        for (Fraction* end : {&root.a, &root.b}) {
            if (signAt(*end) == 0) {
                root.a = *end;
                root.b = *end;
            }
        }
        if (!(root.a == root.b)) {
            root.signAtA = signAt(root.a);
        }
        // x = t^L counts t >= 0 only.
        while (power_ > 1 && root.a.sign() < 0 && root.b.sign() > 0) {
            bisect(root);
        }
        if (power_ == 1 || root.b.sign() >= 0) {
            roots.push_back(root);
        }
    }
    _acb_vec_clear(enclosures, degree);
    return roots;
}

// Needs signAtA set for an interval. With t^2 - 2 on (1, 2) the sign at a is -1: 3/2 gives 1/4, so
// b becomes 3/2; then 5/4 gives -7/16, so a becomes 5/4. The left end moves only to points of the
// same sign, so signAtA stays right.
void ExactPolynomialRoots::bisect(Root& root) const {
    Fraction middle;
    fmpq_add(middle.get(), root.a.get(), root.b.get());
    fmpq_div_2exp(middle.get(), middle.get(), 1);
    const int sign = signAt(middle);
    if (sign == 0) {
        root.a = middle;
        root.b = middle;
    } else if (sign == root.signAtA) {
        root.a = middle;
    } else {
        root.b = middle;
    }
}

bool ExactPolynomialRoots::isRootAt(const Root& root, const Fraction& m) const {
    // The value at m settles it only because m lies strictly inside an interval with no other
    // root.
    if (power_ == 1) {
        Fraction value;
        fmpz_poly_evaluate_fmpq(value.get(), squareFree_, m.get());
        return value.sign() == 0;
    }
    // t^L = m has one root t >= 0, which lies in the root's interval: it is
    // the root exactly when it is also a root of the square-free part.
    if (m.sign() < 0 || root.a == root.b) {
        return false;
    }
    Poly power;
    fmpz_poly_set_coeff_fmpz(power.p, static_cast<slong>(power_), fmpq_denref(m.get()));
    fmpz_t constant;
    fmpz_init(constant);
    fmpz_neg(constant, fmpq_numref(m.get()));
    fmpz_poly_set_coeff_fmpz(power.p, 0, constant);
    fmpz_clear(constant);
    Poly common;
    fmpz_poly_gcd(common.p, squareFree_, power.p);
    return fmpz_poly_degree(common.p) >= 1;
}

bool ExactPolynomialRoots::atOrAbove(Root& root, const Fraction& m, bool strict) const {
    while (true) {
        const Fraction lo = xOf(root.a);
        const Fraction hi = xOf(root.b);
        if (root.a == root.b) {
            return strict ? m < lo : m <= lo;
        }
        // x lies strictly between the ends.
        if (m <= lo) {
            return true;
        }
        if (hi <= m) {
            return false;
        }
        // Tested before bisecting, since a root equal to m could keep m between the ends for ever.
        if (isRootAt(root, m)) {
            return !strict;
        }
        bisect(root);
    }
}

std::vector<double> ExactPolynomialRoots::rounded(const Fraction& lo, const Fraction& hi,
                                                  const DecimalRounding& rounding) const {
    std::vector<double> result;
    for (Root root : isolate()) {
        // Non-strict at lo and strict at hi, so that a root equal to either end of the range is
        // kept.
        if (!atOrAbove(root, lo, false) || atOrAbove(root, hi, true)) {
            continue;
        }
        std::optional<Fraction> checked;
        while (true) {
            const Fraction xLo = xOf(root.a);
            const Fraction xHi = xOf(root.b);
            if (const auto decided = rounding.common(xLo, xHi)) {
                result.push_back(decided->shown);
                break;
            }
            const auto halfway = rounding.halfwayWithin(xLo, xHi);
            // Bisection alone may never settle a halfway root: x = 1/200 at two places stays
            // between ends rounding to 0.00 and 0.01, as the midpoints are binary fractions. The
            // strict comparisons meet the precondition of isRootAt, and checked saves repeating
            // the test for a point already ruled out.
            if (halfway && !(checked && *checked == *halfway) && xLo < *halfway && *halfway < xHi) {
                if (isRootAt(root, *halfway)) {
                    result.push_back(rounding.of(*halfway).shown);
                    break;
                }
                checked = *halfway;
            }
            bisect(root);
        }
    }
    return result;
}
