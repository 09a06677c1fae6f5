#pragma once

#include "roots/certified/trigsum.h"

#include <string>
#include <vector>

// The general solution of a periodic trigonometric equation: the roots of
// one period (-T/2; T/2], each proven in exact form (TrigExactForms), as
// families x = x₀ + T'k, with T' the least part T/m of the period that the
// roots repeat after, so that families which merge are written once (πk, not
// 2πk and π + 2πk); starts spread evenly over T' are one family with a
// shorter step (πk, π/8 + πk/4 for sin 5x = sin 3x), and a family and its
// mirror are written once with ± (±π/3 + 2πk). Where that cannot be given the
// reason says why: no period, a root without an exact form, too many roots, a
// period whose roots could not all be found, or an identity.
struct TrigGeneralSolution {
    // More roots on one period are not written as families.
    static constexpr int MaxFamilies = 24;

    // "x = π/6 + 2πk", "x = ±π/3 + 2πk", left to right by their positive starts.
    std::vector<std::string> families;
    // Why no families are given; empty when they are.
    std::string reason;

    static TrigGeneralSolution of(const TrigSum& equation);
};
