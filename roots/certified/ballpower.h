#pragma once

#include "roots/certified/ballfunction.h"
#include "roots/certified/fraction.h"

#include <arb.h>

// base^p over every point of a ball, with its derivative factor, for an
// exact rational p. A whole p takes any base (a negative p none that is 0).
// A fractional p has a real value for base >= 0 only (0 only when p > 0),
// unless the odd-root rule is asked for: then a negative base keeps its sign,
// -|b|^p.
class BallPower {
public:
    enum class NegativeBase { NoValue, OddRoot };

    BallPower(const Fraction& exponent, NegativeBase rule);

    // Encloses base^p for every point of base where all of them have a real
    // value; otherwise says whether some have.
    BallFunction::Domain value(arb_t result, const arb_t base, slong precision) const;
    // Encloses d(base^p)/d(base) for every point of base, or leaves an
    // unbounded ball where the slope is infinite (a fractional p < 1 at 0).
    // Only called where value() found a value everywhere.
    void slope(arb_t result, const arb_t base, slong precision) const;

    const Fraction& exponent() const { return exponent_; }
    // Ball multiplications for value() and slope() together, roughly.
    long cost() const;

private:
    // The power at one exact point, which must have a value.
    void atPoint(arb_t result, const arf_t point, const Fraction& exponent, bool signed_,
                 slong precision) const;
    bool hasValueAt(const arf_t point) const;

    Fraction exponent_;
    Fraction lowered_;
    bool whole_;
    NegativeBase rule_;
};
