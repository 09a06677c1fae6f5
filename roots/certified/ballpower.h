#pragma once

#include "roots/certified/arbseries.h"
#include "roots/certified/ballfunction.h"
#include "roots/certified/fraction.h"

#include <arb.h>

// base^p over every point of a ball, with its Taylor coefficients, for an
// exact rational p. A whole p takes any base (a negative p none that is 0).
// A fractional p has a real value for base >= 0 only (0 only when p > 0),
// unless the odd-root rule is asked for: then a negative base keeps its sign,
// -|b|^p.
class BallPower {
public:
    enum class NegativeBase { NoValue, OddRoot };

    BallPower(const Fraction& exponent, NegativeBase rule);

    // The Taylor coefficients of (b + t)^p in t, each enclosing its value for
    // every point b of base, when all of them have a real value (an
    // unbounded ball where a coefficient is infinite, as the slope of a
    // fractional p < 1 at 0). Where only some have one, the enclosure of
    // base^p over those, unbounded beside a pole (see BallFunction).
    BallFunction::Domain series(ArbSeries& result, const arb_t base, slong length,
                                slong precision) const;

    const Fraction& exponent() const { return exponent_; }
    // Ball multiplications for the value and the slope together, roughly.
    long cost() const;

private:
    bool hasValueAt(const arf_t point) const;
    // The coefficients j = 0 … length - 1 without their binomial factors,
    // b^(p - j) with the sign the rule gives, at one exact point with a value.
    void atPoint(ArbSeries& result, const arf_t point, slong length, slong precision) const;

    Fraction exponent_;
    bool whole_;
    NegativeBase rule_;
};
