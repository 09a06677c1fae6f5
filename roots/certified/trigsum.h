#pragma once

#include "roots/certified/fraction.h"

#include <vector>

// A trigonometric equation, every number exact (the rational its box's text
// writes, an exponent as the plot draws it):
//   Σ T_i (alone, or in runs under a signed modulus ±|T_a + … + T_b|) + free term = 0,
//   T_i = c_i · F_i(A_i(x))^p_i,   A_i(x) = Σ a_ij · x^e_ij (0 without items).
// A fractional power q (of x in an argument, or of a function's value) of a
// negative base keeps the base's sign, -|b|^q, when the whole part of 1 / q
// is odd, and has no value otherwise; x^0 is 1 everywhere. Exponents are
// taken as given (the plot's two-decimal rounding is the caller's).
struct TrigSum {
    enum class Function { Sin, Cos, Tg, Ctg };

    struct ArgumentItem {
        Fraction coefficient;
        Fraction exponent{1};
        bool operator==(const ArgumentItem&) const = default;
    };

    // A term with coefficient 0 contributes 0 everywhere and is never evaluated.
    struct Term {
        Fraction coefficient;
        Function function = Function::Sin;
        Fraction power{1};
        std::vector<ArgumentItem> argument;
        bool operator==(const Term&) const = default;
    };

    // The terms first..last (counted from 0, last >= first) under one
    // modulus, negated when negative. Runs do not overlap.
    struct Modulus {
        int first = 0;
        int last = 0;
        bool negative = false;
        bool operator==(const Modulus&) const = default;
    };

    std::vector<Term> terms;
    std::vector<Modulus> moduli;
    Fraction freeTerm;

    bool operator==(const TrigSum&) const = default;
};
