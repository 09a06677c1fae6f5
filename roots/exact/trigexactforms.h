#pragma once

#include "roots/certified/certifiedtrigroot.h"
#include "roots/certified/fraction.h"
#include "roots/certified/trigsum.h"

#include <optional>
#include <vector>

// The exact multiples of π of the roots a trigonometric roots list shows, in
// its order: for each root, the fraction of π with the smallest denominator
// in the root's certified enclosure (the nearest double and its neighbours),
// when Calcium proves it a root of the equation as typed and no other listed
// root lies that near; otherwise nothing, and the decimal stays.
namespace TrigExactForms {

// Fractions of π with a larger denominator are not tried.
constexpr long MaxDenominator = 120;

std::vector<std::optional<Fraction>> of(const TrigSum& equation,
                                        const std::vector<CertifiedTrigRoot>& roots);

// Whether value · π is proven a root of the equation.
bool isRootAt(const TrigSum& equation, const Fraction& piMultiple);

} // namespace TrigExactForms
