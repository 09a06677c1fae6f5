#pragma once

#include <chrono>
#include <random>

// The draws behind a graph's random colour, the same on both tabs: each
// colour component is 10 plus a random integer 0..189, from a generator
// seeded afresh from the clock for every graph. Which component is drawn
// first is each tab's own business.
namespace GraphColorDraw {

constexpr int Lowest = 10;
constexpr int Spread = 190;

inline int component(std::mt19937& generator) {
    std::uniform_int_distribution<int> draw(0, Spread - 1);
    return Lowest + draw(generator);
}

inline std::mt19937 seededFromClock() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return std::mt19937(static_cast<std::mt19937::result_type>(ticks));
}

} // namespace GraphColorDraw
