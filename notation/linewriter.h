#pragma once

#include "notation/lineequation.h"

#include <QString>

// An equation written out in the one-line notation, as copy, print, the line
// dialog and the help show it, and as LineReading reads it back: terms joined
// by " + " and " − " (the minus sign, not a hyphen), a leading minus written
// close, a coefficient 1 left out before x or a function, "0" for a sum
// without terms, then "= 0". Powers of x are "x", "x^2", "x^0,5", "x^(−1)";
// a coefficient in the E form stands before x with "·" ("1E−6·x").
namespace LineWriter {

// "x^2 − 2 = 0", "1/3x^2 + 0,5x = 0".
QString algebraic(const AlgebraicLine& line);
// "2cos(4x) + 1 = 0", "−|2cos^2(x + 1)| + 1 = 0".
QString trig(const TrigLine& line);

} // namespace LineWriter
