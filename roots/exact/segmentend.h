#pragma once

#include "roots/certified/fraction.h"

#include <optional>
#include <string_view>

// An end of the segment the answer lists roots on, as typed in "от" or "до"
// (UTF-8): a whole number, a decimal with a comma or a point, or a fraction
// "-7/2", with a sign. On the trigonometric tab the number counts in π and
// may carry the p or π the captions write ("-3,5p", "p", "-π"). Read exactly;
// anything else is no end.
namespace SegmentEnd {

std::optional<Fraction> read(std::string_view text, bool inPi);

} // namespace SegmentEnd
