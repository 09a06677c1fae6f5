#pragma once

#include "roots/certified/arbball.h"
#include "roots/certified/ballfunction.h"
#include "roots/certified/ballpower.h"
#include "roots/certified/fraction.h"

#include <utility>
#include <vector>

// Σ c·x^e + c0 with exact rational coefficients and exponents, by balls. A
// fractional power has a value for x >= 0 only (at 0 only when positive), a
// negative one none at 0.
class PowerSumBallFunction : public BallFunction {
public:
    PowerSumBallFunction(const std::vector<std::pair<Fraction, Fraction>>& terms,
                         const Fraction& freeTerm);

    Domain taylor(ArbSeries& series, const arb_t x, slong length, slong precision) const override;
    long cost() const override;

private:
    struct Term {
        ArbBall coefficient;
        BallPower power;
    };
    std::vector<Term> terms_;
    ArbBall freeTerm_;
};
