#pragma once

#include "trig/solver/trigequation.h"
#include "trig/solver/trigpoint.h"

// The left-hand side of the committed equation at x (radians), as the plot
// and the root refinement both evaluate it. The first term that makes the
// point undefined is the last one evaluated. Fractional exponents met on the
// way are rounded in the record, which is why it is not const.
TrigPoint TrigValue(TrigEquation& equation, double x);
