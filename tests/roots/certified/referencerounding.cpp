/*
 * Rounds an exact rational to a decimal and returns the nearest double, staying in FLINT integers
 * until the last step. It finds the power of ten of the leading digit, takes the coarser of two
 * units, divides by it and settles the remainder, then parses the decimal text. No double takes
 * part before from_chars, so no binary error can move a tie.
 */
#include "tests/roots/certified/referencerounding.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

constexpr long SignificantDigits = 15;

// 10^power as a fraction.
void powerOfTen(fmpq_t result, long power) {
    fmpz_t ten;
    fmpz_init_set_ui(ten, 10);
    fmpz_pow_ui(ten, ten, static_cast<ulong>(power < 0 ? -power : power));
    fmpq_set_fmpz(result, ten);
    if (power < 0) {
        fmpq_inv(result, result);
    }
    fmpz_clear(ten);
}

// The position of the first significant digit: 10^e <= |value| < 10^(e + 1).
long leadingPower(const fmpq_t magnitude) {
    fmpq_t bound;
    fmpq_init(bound);
    long power = 0;
    powerOfTen(bound, power);
    while (fmpq_cmp(magnitude, bound) < 0) {
        powerOfTen(bound, --power);
    }
    powerOfTen(bound, power + 1);
    while (fmpq_cmp(magnitude, bound) >= 0) {
        powerOfTen(bound, ++power + 1);
    }
    fmpq_clear(bound);
    return power;
}

} // namespace

double ReferenceRounding::rounded(const fmpq_t value, int places) {
    if (fmpq_is_zero(value)) {
        return 0.0;
    }
    fmpq_t magnitude;
    fmpq_init(magnitude);
    fmpq_abs(magnitude, value);
    const long significant = leadingPower(magnitude) - (SignificantDigits - 1);
    // The larger exponent is the coarser unit: 4/3 at 15 places has −14 from its significant
    // digits against −15, so it keeps 14 decimals.
    const long unit = places < 0 ? significant : std::max<long>(-places, significant);
    // value / 10^unit = quotient + remainder / divisor.
    fmpq_t scaled;
    fmpq_init(scaled);
    powerOfTen(scaled, -unit);
    fmpq_mul(scaled, scaled, value);
    fmpz_t quotient;
    fmpz_t remainder;
    fmpz_init(quotient);
    fmpz_init(remainder);
    fmpz_fdiv_qr(quotient, remainder, fmpq_numref(scaled), fmpq_denref(scaled));
    fmpz_mul_ui(remainder, remainder, 2);
    const int half = fmpz_cmp(remainder, fmpq_denref(scaled));
    // Floor division keeps the remainder at 0 or above, so adding 1 serves both signs: −5/2 gives
    // −3 with remainder 1 of 2, a tie on an odd quotient, hence −2.
    if (half > 0 || (half == 0 && fmpz_is_odd(quotient))) {
        fmpz_add_ui(quotient, quotient, 1);
    }
    char* digits = fmpz_get_str(nullptr, 10, quotient);
    const std::string text = std::string(digits) + "e" + std::to_string(unit);
    flint_free(digits);
    double result = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    fmpz_clear(quotient);
    fmpz_clear(remainder);
    fmpq_clear(scaled);
    fmpq_clear(magnitude);
    return result;
}
