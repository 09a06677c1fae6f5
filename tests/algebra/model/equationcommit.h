#pragma once

#include "algebra/model/algebraicequation.h"

#include <QList>
#include <QPair>

// One raw term as the input dialog's OK writes it: coefficient and exponent.
using RawTerm = QPair<double, double>;

constexpr double FreeExp = AlgebraicEquation::FreeTermExponent;

// Fills the raw part exactly as the input dialog's OK does: the first
// fixedCount terms from the fixed slots, the rest from the extra rows; the
// equation is given and fresh.
inline void commitEquation(AlgebraicEquation& equation, const QList<RawTerm>& terms,
                           int fixedCount) {
    for (int k = 1; k <= terms.size(); ++k) {
        equation.coefficient(k) = terms[k - 1].first;
        equation.exponent(k) = terms[k - 1].second;
    }
    equation.FixedTermCount = fixedCount;
    equation.ExtraTermCount = static_cast<int>(terms.size()) - fixedCount;
    equation.EquationGiven = true;
    equation.FreshEquation = true;
}

// The usual shape of a commit: slots A to C, then D's free coefficient.
inline void commitEquation(AlgebraicEquation& equation, const QList<RawTerm>& terms) {
    commitEquation(equation, terms, static_cast<int>(std::min<qsizetype>(terms.size(), 4)));
}
