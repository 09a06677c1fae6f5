/*
 * Builds exact rationals from whole numbers, decimal text and doubles, reducing them to lowest
 * terms, the form that FLINT's comparisons expect.
 */
#include "roots/certified/fraction.h"

#include <flint/fmpz.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

Fraction::Fraction(long numerator, long denominator) {
    // Checked before fmpq_init, because the destructor does not run for a constructor that throws.
    if (denominator == 0) {
        throw std::domain_error("a fraction with denominator 0");
    }
    fmpq_init(value_);
    fmpz_set_si(fmpq_numref(value_), numerator);
    fmpz_set_si(fmpq_denref(value_), denominator);
    fmpq_canonicalise(value_);
}

Fraction Fraction::ofDecimal(const DecimalNumber& number) {
    Fraction result;
    fmpz_set_str(fmpq_numref(result.value_), number.digits.c_str(), 10);
    fmpz_t power;
    fmpz_init_set_ui(power, 10);
    fmpz_pow_ui(power, power, static_cast<ulong>(std::labs(number.exponent)));
    if (number.exponent >= 0) {
        fmpz_mul(fmpq_numref(result.value_), fmpq_numref(result.value_), power);
    } else {
        // The digits are read as a whole number and scaled by a power of ten: "125" with exponent
        // −2 becomes 125/100, then 5/4. After the swap, power holds the old denominator, which is
        // cleared below.
        fmpz_swap(fmpq_denref(result.value_), power);
    }
    fmpz_clear(power);
    fmpq_canonicalise(result.value_);
    if (number.negative) {
        fmpq_neg(result.value_, result.value_);
    }
    return result;
}

Fraction Fraction::exactly(double value) {
    if (!std::isfinite(value)) {
        throw std::domain_error("a number that is not finite");
    }
    int exponent = 0;
    const double mantissa = std::frexp(value, &exponent);
    constexpr int MantissaBits = std::numeric_limits<double>::digits;
    // For 3.0 the mantissa is 0.75 and the exponent 2: 0.75·2^53 is whole, and the shift of −51
    // brings it back to 3.
    Fraction result(static_cast<long>(std::ldexp(mantissa, MantissaBits)));
    const long shift = exponent - MantissaBits;
    if (shift >= 0) {
        fmpq_mul_2exp(result.value_, result.value_, static_cast<ulong>(shift));
    } else {
        fmpq_div_2exp(result.value_, result.value_, static_cast<ulong>(-shift));
    }
    return result;
}
