#pragma once

#include "roots/certified/integerpolynomial.h"
#include "roots/certified/isolatinginterval.h"

#include <vector>

// Narrows the isolating interval of a root of a square-free integer
// polynomial, every step proven: interval Newton in ball arithmetic where
// the derivative keeps one sign over the interval and the step at least
// halves it, else halving by the exact sign at the midpoint.
class RootNarrowing {
public:
    explicit RootNarrowing(const IntegerPolynomial& squareFree);

    // The interval at most half as wide, or the root as a point, the root kept.
    void narrow(IsolatingInterval& root) const;
    // Tries a guess of the root in doubles: when the signs a few units of
    // the last place either side of it prove the root between them, the
    // interval becomes that narrow one.
    void closeIn(IsolatingInterval& root) const;
    // The sign of the polynomial at t, exactly.
    int signAt(const Dyadic& t) const;

private:
    bool newtonStep(IsolatingInterval& root) const;
    void halve(IsolatingInterval& root) const;

    const IntegerPolynomial& polynomial_;
    IntegerPolynomial derivative_;
    // The coefficients as doubles, for the guess; empty when one is too large.
    std::vector<double> approximate_;
    std::vector<double> approximateDerivative_;
};
