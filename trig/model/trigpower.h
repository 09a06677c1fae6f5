#pragma once

#include "roots/certified/fraction.h"

#include <optional>

// The power rule of the trigonometric solver, base ^ exponent, or no value.
// A fractional exponent is first rounded to two decimal places, and the
// rounded value is written back (into the equation record, which keeps it).
// Then, with n the integer part of 1 / exponent: for odd n a negative base
// keeps its sign (-|b|^q, an odd root), for even n it has no power. A whole
// exponent takes any base. A negative exponent has no power for a base within
// 0,01 of 0.
std::optional<double> TrigPower(double base, double& exponent);

// The rounding of a fractional exponent to two decimal places, halves to
// even, in place; a whole exponent stays as it is.
void roundFractionalExponent(double& exponent);

// The exponent exactly as the plot draws it: a fractional one the two-place
// decimal that roundFractionalExponent makes of it, a whole one itself.
Fraction drawnExponent(double exponent);
