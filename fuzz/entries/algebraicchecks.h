#pragma once

struct AlgebraicEquation;
struct RootIntervals;

// What the algebraic record must give whatever its raw terms hold, shared by
// the targets that fill it from raw numbers and from box texts.
namespace AlgebraicChecks {

// Normalises the raw part as the plot does (then no longer fresh, its shape
// set) and demands compact terms of distinct exponents, none 0 or the free
// term's mark, none with a zero coefficient, and that normalising again
// changes nothing.
void normalize(AlgebraicEquation& equation);

// f(x) of the compact terms; whole powers agree with the library's.
void evaluate(const AlgebraicEquation& equation, double x);
void power(double base, double exponent);

// The roots listed in view of the default ticks: no more than the list holds,
// each in view, each line reading back as the root, as the record keeps it.
void refine(const AlgebraicEquation& equation, const RootIntervals& intervals, int precisionDigits);

} // namespace AlgebraicChecks
