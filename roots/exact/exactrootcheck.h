#pragma once

#include "roots/certified/powersum.h"
#include "roots/certified/trigsum.h"
#include "roots/exact/exactnumber.h"

// Whether an exact number is a root of the equation as typed, proven by
// Calcium: the left-hand side at it, summed exactly, is proven to be 0. Where
// a term has no value there (a pole, 0 to a negative power, a fractional
// power of a negative number the solver gives none) or the proof cannot
// decide, it is no root. The powers follow the solvers' rules: on the
// algebraic tab a fractional power has a value for x >= 0 only; on the
// trigonometric one a negative base keeps its sign, -|b|^q, when the whole
// part of 1 / q is odd, and has none otherwise; x^0 is 1 everywhere.
namespace ExactRootCheck {

bool holds(const PowerSum& equation, const ExactNumber& x);
bool holds(const TrigSum& equation, const ExactNumber& x);

} // namespace ExactRootCheck
