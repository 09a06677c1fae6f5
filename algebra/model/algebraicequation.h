#pragma once

#include "platform/onebasedtable.h"
#include "roots/certified/powersum.h"

#include <span>

// The current algebraic equation f(x) = 0, a sum of terms c·x^e and a free
// term. The input dialog's OK fills the raw part term by term; the plot
// normalises it into the compact terms that the plot and the refinement
// evaluate. Tables are numbered from 1 and refuse a slot beyond their capacity.
struct AlgebraicEquation {
    static constexpr int CoefficientCapacity = 100;
    static constexpr int ExponentCapacity = 20;
    // The exponent that marks a term without x, also when typed into an exponent box.
    static constexpr double FreeTermExponent = 1000000.0;

    // Raw part, as the input dialog's OK writes it.
    OneBasedTable<double, CoefficientCapacity> Coefficients;
    OneBasedTable<double, ExponentCapacity> Exponents;
    int FixedTermCount = 0;
    int ExtraTermCount = 0;
    bool FreshEquation = false;
    bool EquationGiven = false;
    // Beside the raw terms, the equation exactly as the last OK read it: every
    // box's text the rational it writes, free coefficients (an exponent of
    // FreeTermExponent) as exponent 0.
    PowerSum TypedRaw;

    // Normalised part.
    OneBasedTable<double, CoefficientCapacity> CompactCoefficients;
    OneBasedTable<double, ExponentCapacity> CompactExponents;
    int CompactCount = 0;
    double FreeTerm = 0.0;
    bool IsCurve = false;
    double Slope = 0.0;

    // The equation whose roots are listed: TypedRaw as the last fresh
    // normalisation took it, so that it goes with the compact terms.
    PowerSum Typed;

    int rawTermCount() const { return FixedTermCount + ExtraTermCount; }

    // Merges terms of equal exponent, folds constant terms into FreeTerm and
    // compacts the rest, rewriting the raw part in place. FreeTerm starts from
    // 0 only for a fresh equation, so normalising the same raw part again
    // reproduces the same compact terms and free term. A fresh equation's
    // TypedRaw becomes Typed; the doubles alone are merged.
    void Normalize();
    // f(x): the compact terms in order, a term with a negative exponent adding
    // nothing at x = 0, and the free term last. NaN where a term has no real value.
    double Evaluate(double x) const;
    // b^e: whole exponents by repeated squaring in extended precision (real for
    // a negative base too), others as exp(e·ln b), which has a value for b > 0 only.
    static double Power(double base, double exponent);
    // The sum of terms c·x^e by the rule of Evaluate, the free term added last;
    // also how a graph on record is evaluated from its stored terms.
    static double sumOfTerms(std::span<const double> coefficients,
                             std::span<const double> exponents, double freeTerm, double x);

    // Whether some compact exponent is below 0, which gives the curve its gap at x = 0.
    bool hasNegativeExponent() const;
    // IsCurve and Slope from the compact terms, as the plot sets them.
    void updateShape();
};
