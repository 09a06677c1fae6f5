#pragma once

#include "roots/certified/decimalrounding.h"
#include "roots/certified/fraction.h"

#include <flint/fmpz_poly.h>

#include <vector>

// The real roots x = t^L of an integer polynomial Q(t), found exactly: the
// square-free part of Q, isolation of its real roots by Arb's polynomial
// root finder (certified disjoint enclosures), and bisection with exact signs. With
// L = 1 these are the roots of Q itself; with L > 1 only t >= 0 counts (x^(1/L)
// of a fractional power). Each root in the closed range [lo, hi] is given
// once, left to right, rounded with every digit proven; a root exactly
// halfway between two roundings is found as such and rounded to even.
class ExactPolynomialRoots {
public:
    ExactPolynomialRoots(const fmpz_poly_t polynomial, ulong power);
    ~ExactPolynomialRoots();
    ExactPolynomialRoots(const ExactPolynomialRoots&) = delete;
    ExactPolynomialRoots& operator=(const ExactPolynomialRoots&) = delete;

    std::vector<double> rounded(const Fraction& lo, const Fraction& hi,
                                const DecimalRounding& rounding) const;

private:
    // A root of the square-free part: the exact point a (when a == b), or the
    // only root in the open interval (a, b), where the part has the sign
    // signAtA just right of a.
    struct Root {
        Fraction a;
        Fraction b;
        int signAtA = 0;
    };

    std::vector<Root> isolate() const;
    void bisect(Root& root) const;
    // x = t^L.
    Fraction xOf(const Fraction& t) const;
    // Whether the root is exactly x = m, for m strictly between the root's x ends.
    bool isRootAt(const Root& root, const Fraction& m) const;
    int signAt(const Fraction& t) const;
    // Narrows the root until x lies on one side of m or is m; true when x >= m
    // (strictly greater when strict).
    bool atOrAbove(Root& root, const Fraction& m, bool strict) const;

    fmpz_poly_t squareFree_;
    ulong power_;
};
