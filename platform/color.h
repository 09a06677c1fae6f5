#pragma once

#include <cstdint>

// A colour as the program's records keep it: 0x00BBGGRR, red in the low byte.
using ColorRef = std::uint32_t;

constexpr ColorRef rgbColor(int red, int green, int blue) {
    return static_cast<ColorRef>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int redOf(ColorRef color) {
    return static_cast<int>(color & 0xFF);
}
constexpr int greenOf(ColorRef color) {
    return static_cast<int>((color >> 8) & 0xFF);
}
constexpr int blueOf(ColorRef color) {
    return static_cast<int>((color >> 16) & 0xFF);
}

namespace Colors {
constexpr ColorRef Black = rgbColor(0, 0, 0);
constexpr ColorRef White = rgbColor(255, 255, 255);
constexpr ColorRef Red = rgbColor(255, 0, 0);
constexpr ColorRef Green = rgbColor(0, 128, 0);
constexpr ColorRef Maroon = rgbColor(128, 0, 0);
} // namespace Colors
