#pragma once

#include "roots/certified/fraction.h"

// The records keep what the user typed (0,1, a fraction 1/3, an exponent) as
// doubles. Read back, a double stands for what was typed:
// - the decimal of at most 15 significant digits that rounds to it, if any:
//   every number the program reads or writes in its own format, so 0.1 is
//   1/10 and 1,23456789012345 is itself;
// - otherwise the fraction with the smallest denominator in the double's
//   rounding interval, so the double of 1/3 is 1/3; where several whole
//   numbers share the interval (beyond 2^53) the one with the fewest
//   significant decimal digits is taken.
namespace StoredRational {

// The rational a finite double stands for; throws std::domain_error for
// infinities and NaN.
Fraction fromDouble(double value);

} // namespace StoredRational
