#include "trig/model/trigpower.h"

#include "platform/numbers.h"

#include <cmath>

namespace {

constexpr int ExponentPlaces = 2;
constexpr long HundredthsPerUnit = 100;
// A negative power of a base this close to 0 is too large to draw.
constexpr double NearZero = 0.01;

bool isOdd(double wholeNumber) {
    return std::fmod(wholeNumber, 2.0) == 1.0;
}

} // namespace

void roundFractionalExponent(double& exponent) {
    if (exponent != std::trunc(exponent)) {
        exponent = Numbers::roundToPlaces(exponent, ExponentPlaces);
    }
}

Fraction drawnExponent(double exponent) {
    if (exponent == std::trunc(exponent)) {
        return Fraction::exactly(exponent);
    }
    // A fractional double is below 2^52, so its count of hundredths fits.
    const double hundredths = Numbers::roundToUnits(exponent, ExponentPlaces);
    return Fraction(static_cast<long>(hundredths), HundredthsPerUnit);
}

std::optional<double> TrigPower(double base, double& exponent) {
    const bool fractional = exponent != std::trunc(exponent);
    roundFractionalExponent(exponent);
    if (exponent < 0.0 && std::fabs(base) <= NearZero) {
        return std::nullopt;
    }
    if (!fractional) {
        return std::pow(base, exponent);
    }
    if (exponent == 0.0) {
        return 1.0;
    }
    // fmod keeps the sign of the dividend, so a negative n never counts as odd.
    if (isOdd(std::trunc(1.0 / exponent))) {
        return base < 0.0 ? -std::pow(-base, exponent) : std::pow(base, exponent);
    }
    if (base < 0.0) {
        return std::nullopt;
    }
    return std::pow(base, exponent);
}
