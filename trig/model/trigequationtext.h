#pragma once

#include "trig/model/trigequation.h"

#include <QString>

// The committed trigonometric equation written out in one line, as a print or
// a copy of the roots shows it: each term c·f^p(A(x)), a term or a joined run
// under a modulus between bars with the modulus's sign before them, the free
// term last, then "= 0" ("sin(x) − 0,5 = 0", "−|2cos^2(x + 1)| + 1 = 0").
// Terms that add nothing (coefficient 0, no function) are left out.
namespace TrigEquationText {

QString of(const TrigEquation& equation);

} // namespace TrigEquationText
