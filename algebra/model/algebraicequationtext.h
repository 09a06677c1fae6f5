#pragma once

#include "algebra/model/algebraicequation.h"
#include "algebra/model/plotrecord.h"

#include <QString>

// The committed algebraic equation written out in one line, as a print or a
// copy of the roots shows it: its terms with equal powers merged, in the order
// typed, the free term last, then "= 0" ("x^2 − 2 = 0", "0,5x^3 + x = 0").
namespace AlgebraicEquationText {

QString of(const AlgebraicEquation& equation);
// The equation of a graph on record, from its stored terms.
QString of(const PlotRecord& record);

} // namespace AlgebraicEquationText
