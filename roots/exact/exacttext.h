#pragma once

#include "roots/certified/fraction.h"

#include <flint/fmpz.h>

#include <optional>
#include <string>

// Exact numbers written in school notation (UTF-8): the minus sign −, π,
// radicals √ ∛ ∜, fractions with a slash.
namespace ExactText {

extern const char* const Minus;

std::string whole(const fmpz_t number);
// "−3/4", "2".
std::string rational(const Fraction& value);
// value · π: "0", "π", "−π", "2π", "π/2", "−19π/6".
std::string piMultiple(const Fraction& value);
// x0 + period · k with the period a multiple of π: "π/6 + 2πk", "πk", "2πk/3".
std::string family(const Fraction& start, const Fraction& period);
// The root sign of degree n: √, ∛, ∜, or the degree raised before √.
std::string rootSign(ulong degree);
// Two roots that differ in one sign alone written once with ±: "−√2" and
// "√2" as "±√2", "(1 − √5)/2" and "(1 + √5)/2" as "(1 ± √5)/2"; nothing for others.
std::optional<std::string> plusMinus(const std::string& a, const std::string& b);

} // namespace ExactText
