#pragma once

#include "algebra/input/termtexts.h"

// The items of a denominator's KindMenu, in menu order: what the next Ctrl +
// click on the denominator adds. The exponential and the logarithm add nothing.
enum class InnerTermKind { XPower, FreeCoefficient, Exponential, Logarithm };
constexpr int InnerTermKindCount = 4;

// What the equation line keeps of one term beside its box texts.
struct LayoutTerm {
    FractionState fraction = FractionState::None;
    // Px that the term's fraction adds to the line while it is Shown.
    int extraWidth = 0;
    // Inner terms of the denominator hanging under the term; 0 without one.
    int innerTermCount = 0;
    // The 1-based inner term that is the denominator's free coefficient; 0 while it has none.
    int freeIndex = 0;
    // The kind checked in the denominator's KindMenu.
    InnerTermKind nextKind = InnerTermKind::XPower;
    bool chainMarked = false;

    bool hasDenominator() const { return innerTermCount > 0; }
};
