#pragma once

#include "roots/certified/powersum.h"
#include "roots/exact/exactcandidate.h"

#include <vector>

// The real roots of an algebraic equation with whole exponents that a school
// formula writes: the equation times a power of x is an integer polynomial,
// and of its irreducible factors each of degree 1 gives a fraction, each of
// degree 2 the quadratic formula in lowest terms ((1 ± √5)/2, ±√2), each
// a·x^n + b a real n-th root (∛2, ∛4/2). Other factors (a quintic without
// radicals) give none; so does an equation with a fractional exponent. The
// candidates are not yet proven (ExactRootCheck).
namespace RadicalRoots {

std::vector<ExactCandidate> of(const PowerSum& equation, const ExactContext& context);

} // namespace RadicalRoots
