#pragma once

// The eight controls of one term of the trigonometric equation line, in their
// left-to-right order: c · f^p ( a · X^e ... ).
enum class TermPart {
    Coefficient,
    Function,
    FunctionExponent,
    OpenBracket,
    Argument,
    XLabel,
    XExponent,
    CloseBracket
};
constexpr int TermPartCount = 8;

// The controls of one argument sub-term. The free coefficient has its one box
// where an X sub-term has its coefficient box.
enum class SubTermPart { Coefficient, XLabel, Exponent };
