#pragma once

#include "platform/color.h"

#include <random>

// The draws behind a graph's random colour, the same on both tabs: each
// colour component is 10 plus a random integer 0..189, from a generator
// seeded afresh from the clock for every graph. Which component takes the
// first draw is each tab's own: blue on the algebraic tab, red on the
// trigonometric one; green always takes the second.
namespace GraphColorDraw {

constexpr int Lowest = 10;
constexpr int Spread = 190;

enum class Order { BlueFirst, RedFirst };

// Three draws from the generator, one per component, in the order given.
ColorRef draw(std::mt19937& generator, Order order);
// The same from a generator seeded afresh from the clock.
ColorRef fromClock(Order order);

} // namespace GraphColorDraw
