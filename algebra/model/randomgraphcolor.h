#pragma once

#include "platform/color.h"

#include <random>

// The colour of an algebraic graph when the tab's random-colour box is ticked:
// three draws of the shared graph-colour rule, for blue, green and red in that order.
namespace RandomGraphColor {

ColorRef draw(std::mt19937& generator);
// A draw from a generator seeded afresh from the clock.
ColorRef fromClock();

} // namespace RandomGraphColor
