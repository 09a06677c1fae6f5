#include "roots/certified/ballpower.h"

#include "roots/certified/arbball.h"
#include "roots/certified/dyadic.h"

#include <algorithm>

namespace {

// Coefficient j of the union of a and b, a and b having at least length
// coefficients.
void unite(ArbSeries& a, const ArbSeries& b, slong length, slong precision) {
    for (slong j = 0; j < length; ++j) {
        arb_union(a.get()->coeffs + j, a.get()->coeffs + j, b.get()->coeffs + j, precision);
    }
}

} // namespace

BallPower::BallPower(const Fraction& exponent, NegativeBase rule)
    : exponent_(exponent), whole_(exponent.isWhole()), rule_(rule) {}

bool BallPower::hasValueAt(const arf_t point) const {
    const int sign = arf_sgn(point);
    if (sign == 0) {
        return exponent_.sign() > 0 || fmpq_is_zero(exponent_.get());
    }
    return sign > 0 || whole_ || rule_ == NegativeBase::OddRoot;
}

long BallPower::cost() const {
    // Two ends each, by a logarithm and an exponential, or by repeated
    // squaring: a step a bit of the exponent, dearer beyond 64 bits, where
    // the working precision grows with the exponent.
    constexpr long FractionalCost = 40;
    constexpr long WideExponentBits = 64;
    constexpr long WideStepCost = 25;
    if (!whole_) {
        return FractionalCost;
    }
    const auto bits = static_cast<long>(fmpz_bits(fmpq_numref(exponent_.get())));
    return 4 * (bits <= WideExponentBits ? 1 + bits : WideStepCost * bits);
}

void BallPower::atPoint(ArbSeries& result, const arf_t point, slong length, slong precision) const {
    arb_poly_fit_length(result.get(), length);
    _arb_poly_set_length(result.get(), length);
    arb_ptr coefficients = result.get()->coeffs;
    if (arf_is_zero(point)) {
        // b^(p - j) at 0: 0 while p - j > 0, 1 at p - j = 0, unbounded below.
        Fraction lowered = exponent_;
        for (slong j = 0; j < length; ++j) {
            const int sign = lowered.sign();
            if (sign > 0) {
                arb_zero(coefficients + j);
            } else if (sign == 0) {
                arb_one(coefficients + j);
            } else {
                arb_indeterminate(coefficients + j);
            }
            fmpq_sub_si(lowered.get(), lowered.get(), 1);
        }
        return;
    }
    ArbBall base;
    arb_set_arf(base.get(), point);
    if (whole_) {
        arb_pow_fmpz(coefficients, base.get(), fmpq_numref(exponent_.get()), precision);
    } else {
        // A fractional power of |b|, negated for a negative base under the
        // odd-root rule.
        ArbBall magnitude;
        arb_abs(magnitude.get(), base.get());
        arb_pow_fmpq(coefficients, magnitude.get(), exponent_.get(), precision);
        if (arf_sgn(point) < 0) {
            arb_neg(coefficients, coefficients);
        }
    }
    // Each lower power is the one above divided by b; for the odd root of a
    // negative base that also turns the sign, as its derivatives do.
    for (slong j = 1; j < length; ++j) {
        arb_div(coefficients + j, coefficients + j - 1, base.get(), precision);
    }
}

BallFunction::Domain BallPower::series(ArbSeries& result, const arb_t base, slong length,
                                       slong precision) const {
    using Domain = BallFunction::Domain;
    if (fmpq_is_zero(exponent_.get())) {
        arb_poly_one(result.get());
        return Domain::Everywhere;
    }
    if (fmpq_is_one(exponent_.get())) {
        arb_poly_zero(result.get());
        arb_poly_set_coeff_arb(result.get(), 0, base);
        if (length > 1) {
            arb_poly_set_coeff_si(result.get(), 1, 1);
        }
        return Domain::Everywhere;
    }
    if (!arb_is_finite(base)) {
        arb_poly_zero(result.get());
        arb_poly_fit_length(result.get(), 1);
        _arb_poly_set_length(result.get(), 1);
        arb_indeterminate(result.get()->coeffs);
        return Domain::Partly;
    }
    Dyadic lo;
    Dyadic hi;
    arb_get_interval_arf(lo.get(), hi.get(), base, precision);
    const bool loHasValue = hasValueAt(lo.get());
    const bool hiHasValue = hasValueAt(hi.get());
    if (!loHasValue && !hiHasValue && arf_sgn(hi.get()) <= 0) {
        return Domain::Nowhere;
    }
    const bool straddlesZero = arf_sgn(lo.get()) < 0 && arf_sgn(hi.get()) > 0;
    if (!loHasValue || !hiHasValue || (straddlesZero && exponent_.sign() < 0)) {
        // Only a positive fractional power without the odd-root rule is
        // bounded here: over the points from 0 to hi.
        arb_poly_fit_length(result.get(), 1);
        _arb_poly_set_length(result.get(), 1);
        if (exponent_.sign() < 0) {
            arb_indeterminate(result.get()->coeffs);
        } else {
            Dyadic zero;
            ArbSeries atZero;
            atPoint(result, hi.get(), 1, precision);
            atPoint(atZero, zero.get(), 1, precision);
            unite(result, atZero, 1, precision);
        }
        return Domain::Partly;
    }
    // A whole p >= 0 has no coefficient beyond t^p.
    if (whole_ && exponent_.sign() > 0 && fmpz_cmp_si(fmpq_numref(exponent_.get()), length) < 0) {
        length = fmpz_get_si(fmpq_numref(exponent_.get())) + 1;
    }
    // Each coefficient is monotone on each side of 0, so its range over the
    // ball is spanned by the ends and, where 0 lies inside, the value there.
    ArbSeries atHi;
    atPoint(result, lo.get(), length, precision);
    atPoint(atHi, hi.get(), length, precision);
    unite(result, atHi, length, precision);
    if (straddlesZero) {
        Dyadic zero;
        ArbSeries atZero;
        atPoint(atZero, zero.get(), length, precision);
        unite(result, atZero, length, precision);
    }
    // Times the binomial factors p (p - 1) … (p - j + 1) / j!.
    Fraction binomial(1, 1);
    Fraction step;
    ArbBall factor;
    for (slong j = 1; j < length; ++j) {
        fmpq_sub_si(step.get(), exponent_.get(), j - 1);
        fmpq_mul(binomial.get(), binomial.get(), step.get());
        fmpz_mul_si(fmpq_denref(binomial.get()), fmpq_denref(binomial.get()), j);
        fmpq_canonicalise(binomial.get());
        arb_set_fmpq(factor.get(), binomial.get(), precision);
        arb_mul(result.get()->coeffs + j, result.get()->coeffs + j, factor.get(), precision);
    }
    _arb_poly_normalise(result.get());
    return Domain::Everywhere;
}
