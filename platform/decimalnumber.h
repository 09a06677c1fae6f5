#pragma once

#include <string>

// A real exactly as its text writes it: (−1)^negative · digits · 10^exponent,
// digits the decimal digits alone, without leading zeros ("0" for zero).
struct DecimalNumber {
    bool negative = false;
    std::string digits = "0";
    long exponent = 0;
};
