#pragma once

#include "platform/numbers.h"
#include "roots/certified/fraction.h"

// The rational a user types for a number a test writes as a literal: the
// literal's text in the general format (up to 15 significant digits) read
// exactly, so typed(0.1) is one tenth.
inline Fraction typed(double literal) {
    return Fraction::ofDecimal(Numbers::strToDecimal(Numbers::floatToStr(literal)));
}
