#pragma once

#include "roots/certified/ballisolator.h"
#include "roots/certified/decimalrounding.h"

// The rounding of a root that the ball isolation brackets, or of the root's
// multiple of π: the bracket is narrowed until every number it can still
// hold rounds alike. A root still within 2^-320 of its size of 0 or of a
// halfway point once the bracket is exhausted is taken to be that point (a
// halfway point rounds to even).
class BracketRounding {
public:
    BracketRounding(const BallIsolator& isolator, const DecimalRounding& rounding);

    double root(BallIsolator::Bracket& bracket) const;
    double piMultiple(BallIsolator::Bracket& bracket) const;
    // The double nearest to the bracketed root; where the precision leaves
    // a stretch that holds it, the root is taken as the roundings take it:
    // 0 where it may be 0, else the stretch's middle.
    double nearestDouble(BallIsolator::Bracket& bracket) const;

private:
    double decide(BallIsolator::Bracket& bracket, bool overPi) const;
    bool plainlyTooWide(const BallIsolator::Bracket& bracket, bool overPi) const;

    const BallIsolator& isolator_;
    const DecimalRounding& rounding_;
};
