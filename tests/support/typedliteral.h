#pragma once

#include "platform/numbers.h"
#include "roots/certified/fraction.h"
#include "roots/certified/powersum.h"
#include "roots/certified/trigsum.h"

#include <vector>

// The rational a user types for a number a test writes as a literal: the
// literal's text in the general format (up to 15 significant digits) read
// exactly, so typed(0.1) is one tenth.
inline Fraction typed(double literal) {
    return Fraction::ofDecimal(Numbers::strToDecimal(Numbers::floatToStr(literal)));
}

// c·x^e (a term, or an argument item) with both numbers typed as literals.
struct LiteralTerm {
    double coefficient = 0.0;
    double exponent = 1.0;
};

inline PowerSum typedPowerSum(const std::vector<LiteralTerm>& terms, double freeTerm) {
    PowerSum sum;
    for (const LiteralTerm& term : terms) {
        sum.terms.push_back({typed(term.coefficient), typed(term.exponent)});
    }
    sum.freeTerm = typed(freeTerm);
    return sum;
}

inline TrigSum::Term typedTrigTerm(double coefficient, TrigSum::Function function, double power,
                                   const std::vector<LiteralTerm>& argument) {
    TrigSum::Term term{typed(coefficient), function, typed(power), {}};
    for (const LiteralTerm& item : argument) {
        term.argument.push_back({typed(item.coefficient), typed(item.exponent)});
    }
    return term;
}
