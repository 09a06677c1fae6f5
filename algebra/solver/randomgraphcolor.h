#pragma once

#include "platform/color.h"

#include <random>

// The colour of a graph when the tab's random-colour box is ticked: three
// draws, each 10 to 199, for blue, green and red in that order.
namespace RandomGraphColor {

constexpr int Lowest = 10;
constexpr int Spread = 190;

ColorRef draw(std::mt19937& generator);
// A draw from a generator seeded afresh from the clock.
ColorRef fromClock();

} // namespace RandomGraphColor
