#pragma once

#include <vector>

// An algebraic equation as the records keep it, Σ c·x^e + free term = 0,
// in stored doubles; each is read as the rational the user typed. Terms may
// share an exponent (they add up); exponent 0 is a constant, so a free
// coefficient typed in a term's place comes as one.
struct PowerSum {
    struct Term {
        double coefficient = 0.0;
        double exponent = 1.0;
    };
    std::vector<Term> terms;
    double freeTerm = 0.0;
};
