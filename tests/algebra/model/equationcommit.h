#pragma once

#include "algebra/input/equationcommit.h"
#include "algebra/model/algebraicequation.h"
#include "tests/support/typedliteral.h"

#include <QList>
#include <QPair>

#include <algorithm>
#include <utility>
#include <vector>

// One raw term as the input dialog's OK writes it: coefficient and exponent.
using RawTerm = QPair<double, double>;

constexpr double FreeExp = AlgebraicEquation::FreeTermExponent;

// Commits the raw terms through the input dialog's commit (EquationCommit):
// the first fixedCount terms as those of the fixed slots, the rest as those
// of the extra rows. Each number is typed as its literal's text, and the
// typed equation goes with the raw terms as OK reads it.
inline void commitEquation(AlgebraicEquation& equation, const QList<RawTerm>& terms,
                           int fixedCount) {
    std::vector<EquationCommit::RawTerm> fixed;
    std::vector<EquationCommit::RawTerm> extra;
    PowerSum typedTerms;
    for (qsizetype k = 0; k < terms.size(); ++k) {
        const auto [coefficient, exponent] = terms[k];
        (k < fixedCount ? fixed : extra).push_back({coefficient, exponent});
        typedTerms.terms.push_back(
            {typed(coefficient), exponent == FreeExp ? Fraction() : typed(exponent)});
    }
    EquationCommit(std::move(fixed), std::move(extra), std::move(typedTerms)).writeTo(equation);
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
