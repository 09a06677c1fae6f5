#pragma once

#include "roots/certified/arbball.h"
#include "roots/certified/fraction.h"
#include "roots/certified/powersum.h"
#include "roots/certified/trigsum.h"

#include <arb.h>

#include <variant>

// The left-hand side of an equation of either tab over a ball of x, by Arb
// straight from the exact numbers and the rules PowerSum and TrigSum state,
// apart from the solvers' own ball functions: what the checks of a solve
// hold its roots against.
class ReferenceFunction {
public:
    struct Enclosure {
        // f has a value at every point of the ball.
        bool defined = false;
        // Encloses f over the ball, where defined.
        ArbBall value;
        // Bounds the size of what f adds up and of the arguments it reads
        // (times their exponents): a value this much smaller than it cannot
        // be told from 0 by a working precision of a few hundred bits.
        ArbBall scale;
    };

    explicit ReferenceFunction(const PowerSum& equation);
    explicit ReferenceFunction(const TrigSum& equation);

    Enclosure over(const arb_t x, slong precision) const;
    // Whether f over the ball surely keeps clear of 0 by more than a working
    // precision could blur: the ball holds no root.
    bool clearOfZero(const arb_t x) const;
    // The sign of f at the point, when proven; 0 when unknown or no value.
    int signAt(const arb_t x) const;

private:
    struct MergedTerm {
        Fraction coefficient;
        Fraction exponent;
    };
    struct Algebraic {
        std::vector<MergedTerm> terms;
        Fraction constant;
    };

    Enclosure algebraicOver(const Algebraic& equation, const arb_t x, slong precision) const;
    Enclosure trigOver(const TrigSum& equation, const arb_t x, slong precision) const;
    bool termOver(Enclosure& term, const TrigSum::Term& typed, const arb_t x,
                  slong precision) const;

    std::variant<Algebraic, TrigSum> equation_;
};
