#pragma once

#include "roots/certified/arbseries.h"

#include <arb.h>

// A real function given by ball enclosures of its Taylor coefficients, as the
// certified isolation needs it.
class BallFunction {
public:
    // Where in a ball a function has a real value.
    enum class Domain { Everywhere, Partly, Nowhere };

    // The longest series the isolation asks for: up to f^(6), enough for
    // roots of order 6.
    static constexpr slong MaxLength = 7;

    virtual ~BallFunction() = default;

    // Where f has a value at every point of x: the Taylor coefficients
    // f^(j)(ξ)/j!, j = 0 … length - 1, each enclosing its value at every
    // point ξ of x (an unbounded ball where it is infinite). Where f has a
    // value at some points of x only: coefficient 0 encloses f over those
    // points (an unbounded ball where it cannot be bounded, as beside a
    // pole), the others are unspecified. Where it has none: unspecified.
    // Points without a value are poles and powers outside their domain.
    virtual Domain taylor(ArbSeries& series, const arb_t x, slong length,
                          slong precision) const = 0;
    // What one enclosure of value and slope costs, in ball multiplications
    // roughly: the unit of the isolation's work budget.
    virtual long cost() const = 0;
    // Where taylor() found points of x without a value: whether f surely
    // has no root at the points of x that have one (so that a pole need not
    // be closed in on). False when it cannot tell.
    virtual bool rootlessAroundPoles(const arb_t x, slong precision) const {
        (void)x;
        (void)precision;
        return false;
    }
};
