/*
 * Adds up the Taylor series of the terms over a ball x and reports the domain of the whole sum.
 * The sum is defined no further than its least defined term, so a term without a value ends the
 * work, and one defined on part of x reduces the result to an enclosure of values.
 */
#include "roots/certified/powersumballfunction.h"

#include "roots/certified/arbball.h"

PowerSumBallFunction::PowerSumBallFunction(const std::vector<std::pair<Fraction, Fraction>>& terms,
                                           const Fraction& freeTerm)
    : freeTerm_(freeTerm) {
    for (const auto& [coefficient, exponent] : terms) {
        terms_.push_back(
            {ArbBall(coefficient), BallPower(exponent, BallPower::NegativeBase::NoValue)});
    }
}

long PowerSumBallFunction::cost() const {
    long total = 1;
    for (const Term& term : terms_) {
        total += 2 + term.power.cost();
    }
    return total;
}

BallFunction::Domain PowerSumBallFunction::taylor(ArbSeries& series, const arb_t x, slong length,
                                                  slong precision) const {
    Domain domain = Domain::Everywhere;
    arb_poly_zero(series.get());
    arb_poly_set_coeff_arb(series.get(), 0, freeTerm_.get());
    ArbSeries power;
    for (const Term& term : terms_) {
        const Domain termDomain = term.power.series(power, x, length, precision);
        if (termDomain == Domain::Nowhere) {
            // The series is left partly summed here and holds no usable result.
            return Domain::Nowhere;
        }
        if (termDomain == Domain::Partly) {
            domain = Domain::Partly;
            arb_poly_truncate(power.get(), 1);
        }
        arb_poly_scalar_mul(power.get(), power.get(), term.coefficient.get(), precision);
        arb_poly_add(series.get(), series.get(), power.get(), precision);
    }
    // Fully defined terms may have added higher coefficients before or after the partly defined
    // one, so the sum is cut again at the end.
    if (domain == Domain::Partly) {
        arb_poly_truncate(series.get(), 1);
    }
    return domain;
}
