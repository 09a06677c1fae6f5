#pragma once

#include "roots/certified/dyadic.h"

#include <arb.h>

#include <optional>

// What one interval Newton step makes of a bracket [lo, hi] that holds one
// simple root: the image N = m − f(m) / f'([lo, hi]) holds that root, so the
// bracket shrinks to its part inside N, widened by 2^-MarginBits of the
// bracket's width on each side so that the root lies strictly inside (the
// signs just right of lo and just left of hi stay those of the old ends).
// The step counts only where it at least halves the bracket.
namespace NewtonNarrowing {

constexpr slong MarginBits = 40;

struct Bracket {
    Dyadic lo;
    Dyadic hi;
};

std::optional<Bracket> narrowed(const Dyadic& lo, const Dyadic& hi, const arb_t image,
                                slong precision);

} // namespace NewtonNarrowing
