#pragma once

// The left-hand side of the trigonometric equation at one x. An undefined
// point (a pole of tg or ctg, an even root of a negative number, a negative
// power of a number near 0) still carries the value its evaluation reached:
// the plot breaks its line there, the bisection uses the value as it is.
struct TrigPoint {
    double Value = 0.0;
    bool PointUndefined = false;
    // The size of the equation at this x, |FreeTerm| + the sum over the terms
    // evaluated of |c_i| * max(1, |F_i(A_i(x))^p_i|): a value counts as zero
    // only when it is tiny against this.
    double Magnitude = 0.0;
};
