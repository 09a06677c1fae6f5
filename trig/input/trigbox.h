#pragma once

#include "trig/input/termpart.h"

// One box of the trigonometric line, as the commit names the box whose text
// it refused: a box of term number term (from 1), of its sub-term number
// subTerm (from 1) when that is not 0, or the free term when term is 0.
struct TrigBox {
    static constexpr int FreeTerm = 0;

    int term = FreeTerm;
    // Coefficient, FunctionExponent, Argument or XExponent of the term; a
    // sub-term's box lies in the Argument.
    TermPart part = TermPart::Coefficient;
    int subTerm = 0;
    // Coefficient or Exponent of the sub-term.
    SubTermPart subTermPart = SubTermPart::Coefficient;

    bool operator==(const TrigBox&) const = default;
};
