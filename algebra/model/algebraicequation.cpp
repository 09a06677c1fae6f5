/*
 * Reduces an equation's raw terms to a compact list of powers plus one free term, then evaluates
 * and classifies that form. Normalize fills CompactCoefficients, CompactExponents, CompactCount
 * and FreeTerm; Evaluate and the two shape methods read from these, so Normalize has to run after
 * the raw terms change. Term indices start at 1.
 */
#include "algebra/model/algebraicequation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// Keeps the cast to unsigned long in Power within range; larger whole exponents take the logarithm
// path.
constexpr double LargestWholeExponent = 2147483647.0;

// |base|^n for a whole n ≥ 0 by repeated squaring, sign included.
long double wholePower(long double base, unsigned long n) {
    long double result = 1.0L;
    while (n > 0) {
        if (n & 1UL) {
            result *= base;
        }
        // For n = 5, result takes base, then base^4. The squaring after the last bit is skipped,
        // as its unused value could overflow.
        n >>= 1;
        if (n > 0) {
            base *= base;
        }
    }
    return result;
}

} // namespace

void AlgebraicEquation::Normalize() {
    const int n = rawTermCount();
    // When FreshEquation is false, FreeTerm keeps its sum: constants moved there earlier now have
    // coefficient 0 and are not added twice.
    if (FreshEquation) {
        FreeTerm = 0.0;
        Typed = TypedRaw;
    }
    // Folds later equal powers into the first: (2, 2) and (3, 2) become (5, 2) and (0, 0).
    // Constants are left for the next loop.
    for (int i = 1; i <= n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            if (Coefficients.at(i) != 0 && Coefficients.at(j) != 0 &&
                Exponents.at(i) == Exponents.at(j) && Exponents.at(i) != 0 &&
                Exponents.at(i) != FreeTermExponent) {
                Coefficients.at(i) += Coefficients.at(j);
                Coefficients.at(j) = 0.0;
                Exponents.at(j) = 0.0;
            }
        }
    }
    for (int i = 1; i <= n; ++i) {
        if (Coefficients.at(i) != 0 && Exponents.at(i) == 0) {
            FreeTerm += Coefficients.at(i);
            Coefficients.at(i) = 0.0;
        } else if (Coefficients.at(i) != 0 && Exponents.at(i) == FreeTermExponent) {
            FreeTerm += Coefficients.at(i);
            Coefficients.at(i) = 0.0;
            Exponents.at(i) = 0.0;
        }
    }
    // Terms that cancelled to 0 drop out here, so CompactCount may end at 0.
    CompactCount = 0;
    for (int i = 1; i <= n; ++i) {
        if (Coefficients.at(i) != 0) {
            ++CompactCount;
            CompactCoefficients.at(CompactCount) = Coefficients.at(i);
            CompactExponents.at(CompactCount) = Exponents.at(i);
        }
    }
}

double AlgebraicEquation::Evaluate(double x) const {
    // Checked before the cast, which would turn a negative count into a huge size.
    if (CompactCount < 0 || CompactCount > ExponentCapacity) {
        throw std::out_of_range("CompactCount beyond the compact terms");
    }
    const auto count = static_cast<std::size_t>(CompactCount);
    return sumOfTerms(CompactCoefficients.first(count), CompactExponents.first(count), FreeTerm, x);
}

double AlgebraicEquation::sumOfTerms(std::span<const double> coefficients,
                                     std::span<const double> exponents, double freeTerm, double x) {
    double sum = 0.0;
    const std::size_t count = std::min(coefficients.size(), exponents.size());
    for (std::size_t i = 0; i < count; ++i) {
        const double e = exponents[i];
        // A negative power contributes nothing at x = 0, so 2x^-1 + 3 gives 3 there instead of
        // infinity.
        if (e < 0 && x == 0) {
            continue;
        }
        sum += coefficients[i] * Power(x, e);
    }
    return sum + freeTerm;
}

double AlgebraicEquation::Power(double base, double exponent) {
    if (exponent == 0) {
        return 1.0;
    }
    if (base == 0 && exponent > 0) {
        return 0.0;
    }
    // Multiplication keeps the sign of a negative base, (-2)^3 = -8, where the logarithm below
    // would fail.
    if (std::trunc(exponent) == exponent && std::abs(exponent) <= LargestWholeExponent) {
        const long double magnitude =
            wholePower(base, static_cast<unsigned long>(std::abs(exponent)));
        const long double result = exponent < 0 ? 1.0L / magnitude : magnitude;
        // Beyond the doubles the power is an infinity of its own sign.
        if (std::abs(result) > std::numeric_limits<double>::max()) {
            const double infinity = std::numeric_limits<double>::infinity();
            return result > 0 ? infinity : -infinity;
        }
        return static_cast<double>(result);
    }
    if (base < 0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return std::exp(exponent * std::log(base));
}

bool AlgebraicEquation::hasNegativeExponent() const {
    for (int i = 1; i <= CompactCount; ++i) {
        if (CompactExponents.at(i) < 0) {
            return true;
        }
    }
    return false;
}

// A lone free term counts as a line of slope 0. Normalize has merged equal exponents, so Slope
// gets the whole coefficient of x, even when IsCurve is true.
void AlgebraicEquation::updateShape() {
    IsCurve = false;
    Slope = 0.0;
    for (int i = 1; i <= CompactCount; ++i) {
        if (CompactExponents.at(i) != 1) {
            IsCurve = true;
        } else {
            Slope = CompactCoefficients.at(i);
        }
    }
}
