#pragma once

// The left-hand side of the trigonometric equation at one x. An undefined
// point (a pole of tg or ctg, an even root of a negative number, a negative
// power of a number near 0) still carries the value its evaluation reached:
// the plot breaks its line there, the bisection uses the value as it is.
struct TrigPoint {
    double Value = 0.0;
    bool PointUndefined = false;
};
