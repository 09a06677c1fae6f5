/*
 * Packs three evenly spread draws into one colour, from the caller's generator or from one seeded
 * by the clock.
 */
#include "algebra/solver/randomgraphcolor.h"

#include <chrono>

ColorRef RandomGraphColor::draw(std::mt19937& generator) {
    // Both bounds are included: 0 to 189, plus 10, gives 10 to 199.
    std::uniform_int_distribution<int> component(0, Spread - 1);
    const int blue = Lowest + component(generator);
    const int green = Lowest + component(generator);
    const int red = Lowest + component(generator);
    return rgbColor(red, green, blue);
}

ColorRef RandomGraphColor::fromClock() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    std::mt19937 generator(static_cast<std::mt19937::result_type>(ticks));
    return draw(generator);
}
