#pragma once

#include "roots/certified/fraction.h"

// The records keep what the user typed (0,1, a fraction 1/3, an exponent) as
// doubles. Read back, a double stands for the simplest rational that rounds
// to it: the fraction with the smallest denominator in the double's rounding
// interval, so 0.1 is 1/10 and the double of 1/3 is 1/3. Where several whole
// numbers share the interval (beyond 2^53) the one with the fewest
// significant decimal digits is taken, so 1e23 is 10^23.
namespace StoredRational {

// The rational a finite double stands for; throws std::domain_error for
// infinities and NaN.
Fraction fromDouble(double value);

} // namespace StoredRational
