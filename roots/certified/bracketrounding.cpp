#include "roots/certified/bracketrounding.h"

#include "roots/certified/arbball.h"

namespace {

// Rational bounds of the bracket's numbers divided by π.
void boundsOverPi(Fraction& lo, Fraction& hi, const BallIsolator::Bracket& bracket) {
    constexpr slong Precision = BallIsolator::MaxPrecision + 64;
    ArbBall x;
    arb_set_interval_arf(x.get(), bracket.lo.get(), bracket.hi.get(), Precision);
    ArbBall pi;
    arb_const_pi(pi.get(), Precision);
    arb_div(x.get(), x.get(), pi.get(), Precision);
    Dyadic end;
    arb_get_lbound_arf(end.get(), x.get(), Precision);
    lo = end.toFraction();
    arb_get_ubound_arf(end.get(), x.get(), Precision);
    hi = end.toFraction();
}

} // namespace

BracketRounding::BracketRounding(const BallIsolator& isolator, const DecimalRounding& rounding)
    : isolator_(isolator), rounding_(rounding) {}

double BracketRounding::root(BallIsolator::Bracket& bracket) const {
    return decide(bracket, false);
}

double BracketRounding::piMultiple(BallIsolator::Bracket& bracket) const {
    return decide(bracket, true);
}

double BracketRounding::nearestDouble(BallIsolator::Bracket& bracket) const {
    while (true) {
        const double lo = arf_get_d(bracket.lo.get(), ARF_RND_NEAR);
        const double hi = arf_get_d(bracket.hi.get(), ARF_RND_NEAR);
        if (lo == hi || BallIsolator::isExhausted(bracket)) {
            return lo;
        }
        isolator_.refine(bracket);
    }
}

double BracketRounding::decide(BallIsolator::Bracket& bracket, bool overPi) const {
    Fraction lo;
    Fraction hi;
    while (true) {
        if (overPi) {
            boundsOverPi(lo, hi, bracket);
        } else {
            lo = bracket.lo.toFraction();
            hi = bracket.hi.toFraction();
        }
        if (const auto decided = rounding_.common(lo, hi)) {
            return decided->shown;
        }
        if (BallIsolator::isExhausted(bracket)) {
            const auto halfway = rounding_.halfwayWithin(lo, hi);
            return rounding_.of(halfway ? *halfway : lo).shown;
        }
        isolator_.refine(bracket);
    }
}
