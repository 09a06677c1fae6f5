/*
 * Makes a colour from three successive draws of one generator.
 */
#include "algebra/model/randomgraphcolor.h"

#include "roots/graphcolordraw.h"

ColorRef RandomGraphColor::draw(std::mt19937& generator) {
    // Separate statements fix the order of the draws; among the arguments of one call it would be
    // unspecified.
    const int blue = GraphColorDraw::component(generator);
    const int green = GraphColorDraw::component(generator);
    const int red = GraphColorDraw::component(generator);
    return rgbColor(red, green, blue);
}

ColorRef RandomGraphColor::fromClock() {
    std::mt19937 generator = GraphColorDraw::seededFromClock();
    return draw(generator);
}
