#pragma once

#include "roots/certified/fraction.h"

#include <vector>

// An algebraic equation exactly as typed, Σ c·x^e + free term = 0: every
// number the rational its box's text writes. Terms may share an exponent
// (they add up); exponent 0 is a constant, so a free coefficient typed in a
// term's place comes as one.
struct PowerSum {
    struct Term {
        Fraction coefficient;
        Fraction exponent{1};
        bool operator==(const Term&) const = default;
    };
    std::vector<Term> terms;
    Fraction freeTerm;

    bool operator==(const PowerSum&) const = default;
};
