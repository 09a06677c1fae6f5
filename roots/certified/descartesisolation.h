#pragma once

#include "roots/certified/dyadic.h"
#include "roots/certified/integerpolynomial.h"
#include "roots/certified/isolatinginterval.h"

#include <vector>

// The real roots of a square-free integer polynomial near a range, isolated
// by Descartes' rule of signs with halving (Vincent–Collins–Akritas): the
// polynomial is carried onto a dyadic cover of the range, and a part of the
// cover is halved while its count of sign changes is two or more; a part
// with none holds no root, a part with one holds one. Parts that lie wholly
// outside the range are left alone, so no work goes to roots out of view.
class DescartesIsolation {
public:
    // Every root in [lo, hi] (lo <= hi), left to right, each in an interval
    // or as a point of its own; a few roots just outside may come too.
    static std::vector<IsolatingInterval> isolate(const IntegerPolynomial& squareFree,
                                                  const Dyadic& lo, const Dyadic& hi);
};
