#include "roots/certified/ballpower.h"

#include "roots/certified/arbball.h"

namespace {

struct Ends {
    Ends() {
        arf_init(lo);
        arf_init(hi);
    }
    ~Ends() {
        arf_clear(lo);
        arf_clear(hi);
    }
    Ends(const Ends&) = delete;
    Ends& operator=(const Ends&) = delete;
    arf_t lo;
    arf_t hi;
};

} // namespace

BallPower::BallPower(const Fraction& exponent, NegativeBase rule)
    : exponent_(exponent), whole_(exponent.isWhole()), rule_(rule) {
    fmpq_sub_si(lowered_.get(), exponent_.get(), 1);
}

bool BallPower::hasValueAt(const arf_t point) const {
    const int sign = arf_sgn(point);
    if (sign == 0) {
        return exponent_.sign() > 0 || fmpq_is_zero(exponent_.get());
    }
    return sign > 0 || whole_ || rule_ == NegativeBase::OddRoot;
}

void BallPower::atPoint(arb_t result, const arf_t point, const Fraction& exponent, bool signed_,
                        slong precision) const {
    ArbBall base;
    arb_set_arf(base.get(), point);
    if (fmpq_is_zero(exponent.get())) {
        arb_one(result);
        return;
    }
    if (exponent.isWhole()) {
        arb_pow_fmpz(result, base.get(), fmpq_numref(exponent.get()), precision);
        return;
    }
    // A fractional power of |b|, negated for a negative base under the
    // odd-root rule.
    const bool negative = arf_sgn(point) < 0;
    arb_abs(base.get(), base.get());
    if (arb_is_zero(base.get())) {
        arb_zero(result);
        return;
    }
    arb_pow_fmpq(result, base.get(), exponent.get(), precision);
    if (negative && signed_) {
        arb_neg(result, result);
    }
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

BallFunction::Domain BallPower::value(arb_t result, const arb_t base, slong precision) const {
    using Domain = BallFunction::Domain;
    if (!arb_is_finite(base)) {
        return Domain::Partly;
    }
    if (fmpq_is_zero(exponent_.get())) {
        arb_one(result);
        return Domain::Everywhere;
    }
    if (fmpq_is_one(exponent_.get())) {
        arb_set(result, base);
        return Domain::Everywhere;
    }
    Ends ends;
    arb_get_interval_arf(ends.lo, ends.hi, base, precision);
    const bool loHasValue = hasValueAt(ends.lo);
    const bool hiHasValue = hasValueAt(ends.hi);
    if (!loHasValue && !hiHasValue && arf_sgn(ends.hi) <= 0) {
        return Domain::Nowhere;
    }
    const bool straddlesZero = arf_sgn(ends.lo) < 0 && arf_sgn(ends.hi) > 0;
    if (!loHasValue || !hiHasValue || (straddlesZero && exponent_.sign() < 0)) {
        return Domain::Partly;
    }
    // The power is monotone on each side of 0, so its range over the ball is
    // spanned by the ends and, where 0 lies inside, the value there.
    ArbBall atHi;
    atPoint(result, ends.lo, exponent_, true, precision);
    atPoint(atHi.get(), ends.hi, exponent_, true, precision);
    arb_union(result, result, atHi.get(), precision);
    if (straddlesZero) {
        ArbBall zero;
        arb_union(result, result, zero.get(), precision);
    }
    return Domain::Everywhere;
}

void BallPower::slope(arb_t result, const arb_t base, slong precision) const {
    if (fmpq_is_zero(exponent_.get())) {
        arb_zero(result);
        return;
    }
    if (fmpq_is_one(exponent_.get())) {
        arb_one(result);
        return;
    }
    Ends ends;
    arb_get_interval_arf(ends.lo, ends.hi, base, precision);
    const bool touchesZero = arf_sgn(ends.lo) <= 0 && arf_sgn(ends.hi) >= 0;
    if (touchesZero && lowered_.sign() < 0) {
        arb_indeterminate(result);
        return;
    }
    // p * b^(p - 1): for a whole p a whole power of b, for a fractional p a
    // power of |b| (the odd root's slope is even in b).
    ArbBall atHi;
    const bool signedSlope = whole_;
    atPoint(result, ends.lo, lowered_, signedSlope, precision);
    atPoint(atHi.get(), ends.hi, lowered_, signedSlope, precision);
    arb_union(result, result, atHi.get(), precision);
    if (touchesZero && !fmpq_is_zero(lowered_.get())) {
        ArbBall zero;
        arb_union(result, result, zero.get(), precision);
    }
    ArbBall factor;
    arb_set_fmpq(factor.get(), exponent_.get(), precision);
    arb_mul(result, result, factor.get(), precision);
}
