/*
 * Turns three bounded random draws into one colour.
 */
#include "roots/graphcolordraw.h"

#include <chrono>

namespace {

int component(std::mt19937& generator) {
    // Both bounds are inclusive, so 0..189 gives components 10..199.
    std::uniform_int_distribution<int> draw(0, GraphColorDraw::Spread - 1);
    return GraphColorDraw::Lowest + draw(generator);
}

} // namespace

ColorRef GraphColorDraw::draw(std::mt19937& generator, Order order) {
    // Separate statements fix the order of the draws; as arguments of one call they could be
    // evaluated in any order.
    const int first = component(generator);
    const int green = component(generator);
    const int last = component(generator);
    return order == Order::RedFirst ? rgbColor(first, green, last) : rgbColor(last, green, first);
}

ColorRef GraphColorDraw::fromClock(Order order) {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    std::mt19937 generator(static_cast<std::mt19937::result_type>(ticks));
    return draw(generator, order);
}
