#pragma once

struct TrigEquation;

// What TrigValue must give whatever the record holds within its capacities,
// shared by the targets that fill it from raw numbers and from box texts.
namespace TrigChecks {

// The point at x: a defined point has a finite value no larger than the
// equation's magnitude there, and once the evaluations have rounded the
// fractional exponents in the record, every evaluation gives the same point.
void evaluate(TrigEquation& equation, double x);

} // namespace TrigChecks
