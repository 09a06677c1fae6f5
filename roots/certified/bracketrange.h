#pragma once

#include "roots/certified/ballisolator.h"
#include "roots/certified/dyadic.h"

#include <arb.h>

// A closed range of x whose ends are known as balls (3,5π, or a rational such
// as 1/10 that no binary fraction is), and whether a bracketed root lies in it.
class BracketRange {
public:
    BracketRange(const arb_t lo, const arb_t hi);

    // Binary fractions of few bits at or outside the ends: where to isolate.
    const Dyadic& outerLo() const { return outerLo_; }
    const Dyadic& outerHi() const { return outerHi_; }
    // A binary fraction at or below the range's left end, close to it.
    const Dyadic& innerLo() const { return loBelow_; }

    // Narrows the bracket until its root is known to lie inside or outside.
    // A root still on an end, or within the span of an exhausted bracket of
    // it, is taken to be the end itself, which belongs to the range.
    bool holds(BallIsolator::Bracket& bracket, const BallIsolator& isolator) const;

private:
    Dyadic loBelow_;
    Dyadic loAbove_;
    Dyadic hiBelow_;
    Dyadic hiAbove_;
    Dyadic outerLo_;
    Dyadic outerHi_;
};
