#pragma once

#include "roots/certified/dyadic.h"

// One real root of a square-free polynomial: the exact point a (when a == b),
// or the only root in the open interval (a, b), where the polynomial has the
// sign signRightOfA just right of a (and the other sign just left of b).
struct IsolatingInterval {
    Dyadic a;
    Dyadic b;
    int signRightOfA = 0;

    bool isPoint() const { return a == b; }
};
