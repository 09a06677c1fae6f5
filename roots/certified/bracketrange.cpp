#include "roots/certified/bracketrange.h"

namespace {

constexpr slong EndPrecision = BallIsolator::MaxPrecision + 64;

} // namespace

BracketRange::BracketRange(const arb_t lo, const arb_t hi) {
    arb_get_lbound_arf(loBelow_.get(), lo, EndPrecision);
    arb_get_ubound_arf(loAbove_.get(), lo, EndPrecision);
    arb_get_lbound_arf(hiBelow_.get(), hi, EndPrecision);
    arb_get_ubound_arf(hiAbove_.get(), hi, EndPrecision);
}

bool BracketRange::holds(BallIsolator::Bracket& bracket, const BallIsolator& isolator) const {
    while (true) {
        if (bracket.hi < loBelow_ || hiAbove_ < bracket.lo) {
            return false;
        }
        if (!(bracket.lo < loAbove_) && !(hiBelow_ < bracket.hi)) {
            return true;
        }
        if (BallIsolator::isExhausted(bracket)) {
            return true;
        }
        isolator.refine(bracket);
    }
}
