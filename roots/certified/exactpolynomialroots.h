#pragma once

#include "roots/certified/decimalrounding.h"
#include "roots/certified/fraction.h"
#include "roots/certified/integerpolynomial.h"
#include "roots/certified/isolatinginterval.h"
#include "roots/certified/rootnarrowing.h"

#include <vector>

// The real roots x = t^L of an integer polynomial Q(t), found exactly: the
// square-free part of Q, isolation of its real roots near the range by
// Descartes' rule of signs, and narrowing (interval Newton, halving with
// exact signs) only as far as the rounding asks. With L = 1 these are the
// roots of Q itself; with L > 1 only t >= 0 counts (x^(1/L) of a fractional
// power). Each root in the closed range [lo, hi] is given once, left to
// right, rounded with every digit proven; a root exactly halfway between two
// roundings is found as such and rounded to even.
class ExactPolynomialRoots {
public:
    ExactPolynomialRoots(const IntegerPolynomial& polynomial, ulong power);
    // The narrowing refers to the square-free part held here.
    ExactPolynomialRoots(const ExactPolynomialRoots&) = delete;
    ExactPolynomialRoots& operator=(const ExactPolynomialRoots&) = delete;

    std::vector<double> rounded(const Fraction& lo, const Fraction& hi,
                                const DecimalRounding& rounding) const;

private:
    // x = t^L.
    Fraction xOf(const Dyadic& t) const;
    double approximateXOf(const Dyadic& t) const;
    // The range of t for the range of x, as dyadic ends around it; false
    // when no t >= 0 gives an x in it.
    bool tRange(const Fraction& lo, const Fraction& hi, Dyadic& tLo, Dyadic& tHi) const;
    // Whether the root is exactly x = m, for m strictly between the root's x ends.
    bool isRootAt(const IsolatingInterval& root, const Fraction& m) const;
    // Narrows the root until x lies on one side of m or is m; true when x >= m
    // (strictly greater when strict).
    bool atOrAbove(IsolatingInterval& root, const Fraction& m, bool strict) const;
    double roundedRoot(IsolatingInterval& root, const DecimalRounding& rounding) const;

    IntegerPolynomial squareFree_;
    ulong power_;
    RootNarrowing narrowing_;
};
