#pragma once

#include <QString>

#include <vector>

// An equation in the one-line notation, as the line is written and read, its
// numbers kept as the texts the dialogs' boxes take (a hyphen for the minus,
// the locale's decimal separator), so that filling a dialog from a line
// converts nothing. Every part keeps the 1-based place in the line where it
// begins, so that a refusal can point at it.

// c·x^e, or a constant c when it carries no x. The coefficient is either a
// decimal or a fraction of two whole numbers.
struct LinePower {
    int position = 0;
    QString coefficient;
    bool fraction = false;
    QString numerator;
    QString denominator;
    bool hasX = false;
    // Empty for x alone.
    QString exponent;
};

// c·f^p(A(x)): f is "sin", "cos", "tg" or "ctg", p empty for the first power,
// the argument a sum of powers of x and at most one constant.
struct LineFunction {
    int position = 0;
    QString coefficient;
    QString function;
    QString power;
    std::vector<LinePower> argument;
};

// A term alone or a run of terms under one modulus, with the modulus's sign.
struct LineGroup {
    enum class Modulus { None, Plus, Minus };
    int position = 0;
    Modulus modulus = Modulus::None;
    std::vector<LineFunction> terms;
};

// The algebraic equation: its terms in the order written, the right-hand
// side's after the left-hand side's with their signs turned.
struct AlgebraicLine {
    std::vector<LinePower> terms;
};

// The trigonometric equation: its function terms in groups, and the free
// term, empty when there is none.
struct TrigLine {
    std::vector<LineGroup> groups;
    QString freeTerm;
    int freeTermPosition = 0;
};
