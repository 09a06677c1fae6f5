#pragma once

#include "roots/certified/fraction.h"
#include "roots/certified/trigsum.h"

#include <optional>
#include <string>

// A period of a trigonometric equation whose every argument is a linear
// a·x + b (each item's exponent 0 or 1): sin and cos of a·x + b repeat after
// 2π/|a|, tg and ctg after π/|a|, and the equation after the least common
// multiple of its terms' periods. Powers and moduli keep a period. The
// period need not be the least one.
struct TrigPeriod {
    // The period as a multiple of π; nothing when there is none to give.
    std::optional<Fraction> piMultiple;
    // Why there is none, in a sentence of the window.
    std::string reason;

    static TrigPeriod of(const TrigSum& equation);
};
