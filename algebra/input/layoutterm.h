#pragma once

#include "algebra/input/fractionstate.h"
#include "algebra/input/innertermkind.h"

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
