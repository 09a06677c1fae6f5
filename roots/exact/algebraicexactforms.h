#pragma once

#include "roots/certified/powersum.h"

#include <optional>
#include <string>
#include <vector>

// The exact forms of the roots an algebraic roots list shows: for each listed
// root (rounded to the places, in any order), the form of a candidate
// (RadicalRoots, or for an equation with fractional exponents the simplest
// fraction its rounding allows) that Calcium proves a root of the equation
// as typed and that is this listed root: it lies in the range and rounds to
// this root's text, which no other listed root shows. Otherwise nothing, and
// the decimal stays.
namespace AlgebraicExactForms {

std::vector<std::optional<std::string>> of(const PowerSum& equation,
                                           const std::vector<double>& listed, int places,
                                           const Fraction& left, const Fraction& right);

} // namespace AlgebraicExactForms
