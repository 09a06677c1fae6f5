#include "roots/certified/bracketrange.h"

namespace {

constexpr slong EndPrecision = BallIsolator::MaxPrecision + 64;
// The isolation's range has ends of few bits (fewer than a ball's radius
// holds), so that halving it gives pieces whose balls hold them exactly; the
// sliver beyond a true end is then 2^-24 of its size at most.
constexpr slong OuterBits = 24;

} // namespace

BracketRange::BracketRange(const arb_t lo, const arb_t hi) {
    arb_get_lbound_arf(loBelow_.get(), lo, EndPrecision);
    arb_get_ubound_arf(loAbove_.get(), lo, EndPrecision);
    arb_get_lbound_arf(hiBelow_.get(), hi, EndPrecision);
    arb_get_ubound_arf(hiAbove_.get(), hi, EndPrecision);
    arf_set_round(outerLo_.get(), loBelow_.get(), OuterBits, ARF_RND_FLOOR);
    arf_set_round(outerHi_.get(), hiAbove_.get(), OuterBits, ARF_RND_CEIL);
}

bool BracketRange::holds(BallIsolator::Bracket& bracket, const BallIsolator& isolator) const {
    while (true) {
        // An exhausted bracket's root may lie anywhere in its span.
        const bool exhausted = BallIsolator::isExhausted(bracket);
        const BallIsolator::Bracket reach =
            exhausted ? BallIsolator::exhaustionSpan(bracket) : bracket;
        if (reach.hi < loBelow_ || hiAbove_ < reach.lo) {
            return false;
        }
        if (exhausted || (!(bracket.lo < loAbove_) && !(hiBelow_ < bracket.hi))) {
            return true;
        }
        isolator.refine(bracket);
    }
}
