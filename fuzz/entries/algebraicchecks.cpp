/*
 * Checks an algebraic record and its roots against rules that must hold for whatever raw terms the
 * fuzz input produced. Normalising comes first, because evaluation and root refinement are run on
 * the compact terms it leaves. Evaluation passes the exponent of each compact term on to the power
 * comparison, so that comparison also sees exponents taken from real records. Broken rules are
 * reported through FuzzCheck::require with a sentence naming the rule.
 */
#include "fuzz/entries/algebraicchecks.h"

#include "algebra/model/algebraicequation.h"
#include "algebra/model/rootintervals.h"
#include "algebra/model/rootrefinement.h"
#include "fuzz/entries/fuzzcheck.h"
#include "platform/numbers.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Whole exponents of larger magnitude are not compared with std::pow; an infinite exponent is left
// out by the same limit.
constexpr double LargestWholeExponent = 2147483647.0;
// Ticks on each half of the x axis of the default field.
constexpr double FieldTicks = 11.0;
// Repeated squaring doubles the share of error with each squaring of the
// extended-precision base: so much per unit of the exponent, and the final
// rounding to a double on top.
constexpr double SquaringError = 4 * std::numeric_limits<long double>::epsilon();
constexpr double RoundingError = 4 * std::numeric_limits<double>::epsilon();

// Zero, subnormal, infinite and NaN results are refused, since a tolerance relative to the value
// means nothing there.
bool isNormal(double value) {
    return std::isfinite(value) && std::fabs(value) >= std::numeric_limits<double>::min();
}

void checkCompactTerms(const AlgebraicEquation& equation) {
    FuzzCheck::require(equation.CompactCount >= 0 &&
                           equation.CompactCount <= equation.rawTermCount(),
                       "no more compact terms than raw ones");
    // The term arrays are used from index 1, so the loops run up to and including CompactCount.
    for (int i = 1; i <= equation.CompactCount; ++i) {
        const double e = equation.CompactExponents.at(i);
        FuzzCheck::require(equation.CompactCoefficients.at(i) != 0,
                           "a compact term has a coefficient");
        FuzzCheck::require(e != 0 && e != AlgebraicEquation::FreeTermExponent,
                           "a constant term is folded into the free term");
        // Comparing with later terms only is enough to cover each pair once.
        for (int j = i + 1; j <= equation.CompactCount; ++j) {
            FuzzCheck::require(equation.CompactExponents.at(j) != e,
                               "terms of one exponent are merged");
        }
    }
}

} // namespace

void AlgebraicChecks::normalize(AlgebraicEquation& equation) {
    equation.Normalize();
    equation.updateShape();
    equation.FreshEquation = false;
    checkCompactTerms(equation);

    // The second pass works on a copy, so the caller keeps the result of the first one.
    AlgebraicEquation again = equation;
    again.Normalize();
    FuzzCheck::require(again.CompactCount == equation.CompactCount &&
                           FuzzCheck::same(again.FreeTerm, equation.FreeTerm),
                       "normalising again keeps the free term and the count");
    for (int i = 1; i <= equation.CompactCount; ++i) {
        FuzzCheck::require(
            FuzzCheck::same(again.CompactCoefficients.at(i), equation.CompactCoefficients.at(i)) &&
                FuzzCheck::same(again.CompactExponents.at(i), equation.CompactExponents.at(i)),
            "normalising again keeps the compact terms");
    }
}

void AlgebraicChecks::evaluate(const AlgebraicEquation& equation, double x) {
    const double value = equation.Evaluate(x);
    FuzzCheck::require(FuzzCheck::same(value, equation.Evaluate(x)),
                       "the same x gives the same value");
    for (int i = 1; i <= equation.CompactCount; ++i) {
        power(x, equation.CompactExponents.at(i));
    }
}

void AlgebraicChecks::power(double base, double exponent) {
    const double ours = AlgebraicEquation::Power(base, exponent);
    const double library = std::pow(base, exponent);
    const bool whole = std::trunc(exponent) == exponent;
    // A NaN exponent counts as not whole, because NaN never equals itself.
    if (exponent == 0 || !whole || std::fabs(exponent) > LargestWholeExponent ||
        !isNormal(library)) {
        return;
    }
    // For exponent 10 or -10 this allows 40 long double epsilons plus 4 double epsilons, as a
    // share of the library's value.
    const double tolerance = SquaringError * std::fabs(exponent) + RoundingError;
    FuzzCheck::require(std::fabs(ours - library) <= tolerance * std::fabs(library),
                       "a whole power agrees with the library's");
}

void AlgebraicChecks::refine(const AlgebraicEquation& equation, const RootIntervals& intervals,
                             int precisionDigits) {
    // ScaleX 2 gives the range -22 to 22; the product is a double, so a huge scale does not
    // overflow an int.
    const double reach = FieldTicks * intervals.ScaleX;
    const std::vector<double> roots = RootRefinement::listOrder(
        RootRefinement::certifiedRoots(equation, {-reach, reach}, precisionDigits).roots, equation,
        intervals, precisionDigits);
    FuzzCheck::require(roots.size() <= static_cast<std::size_t>(RootRefinement::ListCapacity),
                       "the list holds no more roots than the record");
    for (double root : roots) {
        FuzzCheck::require(root >= -reach && root <= reach, "a listed root lies in view");
        bool readsBack = true;
        try {
            // Equality is exact: the text must carry enough digits to give back the same double.
            readsBack = Numbers::strToFloat(RootRefinement::rootText(root)) == root;
        } catch (const InputError&) {
            // A line the parser refuses becomes a failed check instead of an exception leaving the
            // target.
            readsBack = false;
        }
        FuzzCheck::require(readsBack, "a root line reads back as the root");
    }
}
