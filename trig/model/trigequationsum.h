#pragma once

#include "roots/certified/trigsum.h"
#include "trig/model/trigequation.h"

// The committed trigonometric equation as the certified solve reads it: its
// terms with their functions, powers and argument items, its modulus marks as
// runs of terms under one signed modulus, and its free term. Fractional
// exponents are first rounded in the record to two decimal places, as the
// solver's evaluation rounds them, so the roots are those of the equation
// drawn.
namespace TrigEquationSum {

TrigSum of(TrigEquation& equation);

// Whether rounding the fractional exponents of the equation's terms to two
// places changes any of them.
bool roundingChanges(const TrigEquation& equation);

} // namespace TrigEquationSum
