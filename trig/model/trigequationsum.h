#pragma once

#include "roots/certified/trigsum.h"
#include "trig/model/trigequation.h"

#include <vector>

// How the committed record's codes read in the exact equation that the
// certified solve reads (TrigEquation::Typed).
namespace TrigEquationSum {

// The function of a FunctionKind code (sin for a code of none of ours).
TrigSum::Function functionOf(int kind);

// The record's modulus marks as runs of terms under one signed modulus: a
// term not joined to the one before starts a run over the terms joined to
// it; the run stands under a modulus when its last term carries a mark, and
// the sign typed before its first term rules it.
std::vector<TrigSum::Modulus> moduliOf(const TrigEquation& equation);

// Whether rounding the fractional exponents of the equation's terms to two
// places changes any of them.
bool roundingChanges(const TrigEquation& equation);

} // namespace TrigEquationSum
