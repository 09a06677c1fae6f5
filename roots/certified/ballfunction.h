#pragma once

#include <arb.h>

// A real function given by ball enclosures, as the certified isolation needs
// it: over a ball x, an enclosure of f on every point of x and of its slope.
class BallFunction {
public:
    // Where in a ball a function has a real value.
    enum class Domain { Everywhere, Partly, Nowhere };

    virtual ~BallFunction() = default;

    // Encloses f over every point of x and, when slope is not null, f' too
    // (an unbounded ball where the slope is infinite), when f has a value
    // everywhere in x. Otherwise says whether some points of x have one; the
    // balls are then left unspecified. Points without a value are poles and
    // powers outside their domain.
    virtual Domain enclose(arb_t value, arb_t slope, const arb_t x, slong precision) const = 0;
    // What one enclosure costs, in ball multiplications roughly: the unit of
    // the isolation's work budget.
    virtual long cost() const = 0;
    // Where enclose() found points of x without a value: whether f surely
    // has no root at the points of x that have one (so that a pole need not
    // be closed in on). False when it cannot tell.
    virtual bool rootlessAroundPoles(const arb_t x, slong precision) const {
        (void)x;
        (void)precision;
        return false;
    }

protected:
    // The start of a sum: value := constant, slope := 0 when asked for.
    static void startSum(arb_t value, arb_t slope, const arb_t constant, slong precision) {
        arb_set_round(value, constant, precision);
        if (slope != nullptr) {
            arb_zero(slope);
        }
    }
};
