#include "roots/certified/bracketrounding.h"

#include "roots/certified/arbball.h"

#include <numbers>

namespace {

// Rational bounds of the bracket's numbers, divided by π when overPi.
void bounds(Fraction& lo, Fraction& hi, const BallIsolator::Bracket& bracket, bool overPi) {
    if (!overPi) {
        lo = bracket.lo.toFraction();
        hi = bracket.hi.toFraction();
        return;
    }
    constexpr slong Precision = BallIsolator::MaxPrecision + 64;
    ArbBall x;
    // The ball encloses the whole bracket and its bounds are taken outwards after the division, so
    // lo and hi still enclose root / π despite the rounding of π and of the quotient.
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

// Both arguments are kept as references and must outlive this object.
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
        if (lo == hi) {
            return lo;
        }
        if (BallIsolator::isExhausted(bracket)) {
            // The root lies somewhere in the bracket, as far as the precision
            // tells: 0 where it may be 0, as the roundings take it, else the middle.
            const BallIsolator::Bracket span = BallIsolator::exhaustionSpan(bracket);
            if (arf_sgn(span.lo.get()) <= 0 && arf_sgn(span.hi.get()) >= 0) {
                return 0.0;
            }
            return arf_get_d(Dyadic::midpoint(bracket.lo, bracket.hi).get(), ARF_RND_NEAR);
        }
        isolator_.refine(bracket);
    }
}

bool BracketRounding::plainlyTooWide(const BallIsolator::Bracket& bracket, bool overPi) const {
    const double scale = overPi ? 1.0 / std::numbers::pi : 1.0;
    return rounding_.plainlyTooWide(arf_get_d(bracket.lo.get(), ARF_RND_DOWN) * scale,
                                    arf_get_d(bracket.hi.get(), ARF_RND_UP) * scale);
}

double BracketRounding::decide(BallIsolator::Bracket& bracket, bool overPi) const {
    Fraction lo;
    Fraction hi;
    while (!BallIsolator::isExhausted(bracket)) {
        // A cheap test in doubles that spares the exact fractions while the bracket is wide: for 2
        // places, 1 to 1.5 is wider than 20 · 0.01 and is refined at once.
        if (plainlyTooWide(bracket, overPi)) {
            isolator_.refine(bracket);
            continue;
        }
        bounds(lo, hi, bracket, overPi);
        if (const auto decided = rounding_.common(lo, hi)) {
            return decided->shown;
        }
        isolator_.refine(bracket);
    }
    // The root is known no closer than the exhausted bracket's span: a root
    // that may be 0 or a halfway point is taken to be that point.
    bounds(lo, hi, BallIsolator::exhaustionSpan(bracket), overPi);
    // Tested before the common rounding: by significant digits alone, ends of opposite sign each
    // keep their own tiny digits and would never agree on 0.
    if (lo.sign() <= 0 && hi.sign() >= 0) {
        return rounding_.of(Fraction()).shown;
    }
    if (const auto decided = rounding_.common(lo, hi)) {
        return decided->shown;
    }
    // For 2 places and a span just around 0.125, the ends round to 0.12 and 0.13; the halfway
    // point 0.125 is found and goes to the even 0.12.
    const auto halfway = rounding_.halfwayWithin(lo, hi);
    return rounding_.of(halfway ? *halfway : lo).shown;
}
