#pragma once

#include "algebra/model/algebraicequation.h"
#include "tests/support/typedliteral.h"

#include <QList>
#include <QPair>

// One raw term as the input dialog's OK writes it: coefficient and exponent.
using RawTerm = QPair<double, double>;

constexpr double FreeExp = AlgebraicEquation::FreeTermExponent;

// Fills the raw part exactly as the input dialog's OK does: the first
// fixedCount terms from the fixed slots, the rest from the extra rows; the
// equation is given and fresh. Each number is typed as its literal's text,
// and the typed equation kept beside the raw part as OK keeps it.
inline void commitEquation(AlgebraicEquation& equation, const QList<RawTerm>& terms,
                           int fixedCount) {
    equation.TypedRaw = PowerSum{};
    for (int k = 1; k <= terms.size(); ++k) {
        const auto [coefficient, exponent] = terms[k - 1];
        equation.Coefficients.at(k) = coefficient;
        equation.Exponents.at(k) = exponent;
        equation.TypedRaw.terms.push_back(
            {typed(coefficient), exponent == FreeExp ? Fraction() : typed(exponent)});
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

// x·(x² − 1)·(x² − 4)…(x² − 100) expanded: the 21 whole roots −10 … 10, the
// outermost on the last columns before the field's end ticks.
inline const QList<RawTerm> WholeRootsToTen{{1, 21},
                                            {-385, 19},
                                            {61446, 17},
                                            {-5293970, 15},
                                            {268880381, 13},
                                            {-8261931405.0, 11},
                                            {151847872396.0, 9},
                                            {-1593719752240.0, 7},
                                            {8689315795776.0, 5},
                                            {-20407635072000.0, 3},
                                            {13168189440000.0, 1}};
