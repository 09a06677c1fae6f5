#pragma once

#include <cmath>

// Halving a bracket [lo, hi] towards a root of f, by the rule both solvers
// use: while half the bracket is wider than the tolerance, take the middle m;
// if f(lo) is 0, lo is the root; else if f(m) is 0, m is the root; else keep
// the half whose ends differ in sign (the right half when they do not). When
// no exact zero turns up, the middle of the last bracket is the root.
//
// A bracket whose ends are equal gives that end at once. A bracket without a
// change of sign creeps towards hi and gives hi. The halving also stops when
// no double lies strictly between the ends, so far from 0, where neighbouring
// doubles are further apart than the tolerance, it still ends.
namespace Bisection {

constexpr double RootTolerance = 1e-11;

// Whether a and b lie strictly on opposite sides of 0.
inline bool signsDiffer(double a, double b) {
    return (a < 0 && b > 0) || (a > 0 && b < 0);
}

// Whether a bracket whose ends have these values holds a root for the
// halving: an exact zero at an end, or a change of sign (NaN holds none).
inline bool bracketsARoot(double atLeft, double atRight) {
    return atLeft == 0 || atRight == 0 || signsDiffer(atLeft, atRight);
}

template <typename Function>
double solve(Function&& f, double lo, double hi, double tolerance = RootTolerance) {
    while (std::abs(hi - lo) / 2 > tolerance) {
        const double m = (lo + hi) / 2;
        if (m == lo || m == hi) {
            break;
        }
        const double fl = f(lo);
        const double fm = f(m);
        if (fl == 0) {
            return lo;
        }
        if (fm == 0) {
            return m;
        }
        if (fl * fm < 0) {
            hi = m;
        } else {
            lo = m;
        }
    }
    return (lo + hi) / 2;
}

} // namespace Bisection
