#pragma once

#include <flint/fmpq.h>

// The reference rounding of the property tests, apart from the program's:
// an exact rational rounded to places (and to 15 significant digits where
// that is coarser), halves to even, as the double nearest to that decimal.
namespace ReferenceRounding {

// Places below 0 round to 15 significant digits alone.
double rounded(const fmpq_t value, int places);

} // namespace ReferenceRounding
