#pragma once

#include "trig/model/trigequation.h"
#include "trig/model/trigpoint.h"

// The left-hand side of the committed equation at x (radians), as the plot
// and the root refinement both evaluate it. The first term that makes the
// point undefined is the last one evaluated. Fractional exponents met on the
// way are rounded in the record, which is why it is not const. Beside the
// value it gives the equation's magnitude at x, against which the refinement
// judges whether a value is zero.
TrigPoint TrigValue(TrigEquation& equation, double x);
