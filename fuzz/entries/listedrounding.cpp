/*
 * Works out in exact rational arithmetic how far a shown number may lie from the number it rounds.
 * The text becomes a fraction, the asked places and the 15-digit limit give the power of ten of
 * its last kept place, and that unit gives the half unit and the test of the ending. A double
 * takes the same path once its text has read back as itself.
 */
#include "fuzz/entries/listedrounding.h"

#include "platform/numbers.h"

#include <flint/fmpz.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr int SignificantDigits = 15;
constexpr int LeastPlaces = 0;
constexpr int MostPlaces = 15;
constexpr long Ten = 10;

// 10^power exactly, for a power of either sign.
Fraction powerOfTen(long power) {
    fmpz_t whole;
    fmpz_init(whole);
    fmpz_set_ui(whole, Ten);
    fmpz_pow_ui(whole, whole, static_cast<ulong>(std::labs(power)));
    Fraction result = Fraction::whole(whole);
    fmpz_clear(whole);
    if (power < 0) {
        fmpq_inv(result.get(), result.get());
    }
    return result;
}

// The power of ten of the leading digit of a number that is not 0.
long leadingPower(const Fraction& value) {
    Fraction magnitude;
    fmpq_abs(magnitude.get(), value.get());
    // The logarithm goes through a double and may be off next to a power of ten, so the exact
    // comparisons below settle 10^power <= magnitude < 10^(power + 1).
    long power = static_cast<long>(std::floor(std::log10(fmpq_get_d(magnitude.get()))));
    while (magnitude < powerOfTen(power)) {
        --power;
    }
    while (powerOfTen(power + 1) <= magnitude) {
        ++power;
    }
    return power;
}

} // namespace

std::optional<ListedRounding> ListedRounding::of(double value, std::optional<int> places) {
    const QString text = Numbers::floatToStr(value);
    try {
        if (Numbers::strToFloat(text) != value) {
            return std::nullopt;
        }
    } catch (const InputError&) {
        return std::nullopt;
    }
    return ofText(text, places);
}

std::optional<ListedRounding> ListedRounding::ofText(const QString& text,
                                                     std::optional<int> places) {
    ListedRounding rounding;
    try {
        rounding.shown = Fraction::ofDecimal(Numbers::strToDecimal(text));
    } catch (const InputError&) {
        return std::nullopt;
    }
    // The exponent of the last place kept.
    long last = places ? -std::clamp(*places, LeastPlaces, MostPlaces) : LONG_MIN;
    // For 1234.56 at 2 places the leading power is 3, so last is max(-2, 3 - 14) = -2, the
    // multiple 123456 and the half unit 1/200.
    if (rounding.shown.sign() != 0) {
        last = std::max(last, leadingPower(rounding.shown) - (SignificantDigits - 1));
    } else if (!places) {
        // Zero has no leading digit, and LONG_MIN must not reach powerOfTen.
        last = -MostPlaces;
    }
    const Fraction unit = powerOfTen(last);
    Fraction multiples;
    fmpq_div(multiples.get(), rounding.shown.get(), unit.get());
    rounding.endsInPlace = multiples.isWhole();
    fmpq_div_2exp(rounding.halfUnit.get(), unit.get(), 1);
    return rounding;
}
