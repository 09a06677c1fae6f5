/*
 * Encloses a sum of powers, and its slope on request, over a ball of x. Each term is evaluated
 * through its BallPower and added to the running sum, and the domain returned tells whether that
 * sum is complete.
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

BallFunction::Domain PowerSumBallFunction::enclose(arb_t value, arb_t slope, const arb_t x,
                                                   slong precision) const {
    Domain domain = Domain::Everywhere;
    startSum(value, slope, freeTerm_.get(), precision);
    ArbBall power;
    for (const Term& term : terms_) {
        const Domain termDomain = term.power.value(power.get(), x, precision);
        if (termDomain == Domain::Nowhere) {
            return Domain::Nowhere;
        }
        if (termDomain == Domain::Partly) {
            // The sum now lacks this term, so value and slope are no enclosures; the loop goes on
            // only because a later term may have no value at all.
            domain = Domain::Partly;
            continue;
        }
        arb_addmul(value, term.coefficient.get(), power.get(), precision);
        if (slope != nullptr) {
            // Overwrites the term's value, which has already been added.
            term.power.slope(power.get(), x, precision);
            arb_addmul(slope, term.coefficient.get(), power.get(), precision);
        }
    }
    return domain;
}
