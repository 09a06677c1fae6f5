#include "roots/certified/decimalrounding.h"

#include <flint/fmpz.h>

#include <charconv>
#include <cmath>
#include <string>

namespace {

// x * 10^power, exactly.
Fraction scaledByPowerOfTen(const Fraction& x, long power) {
    fmpz_t ten;
    fmpz_init(ten);
    fmpz_ui_pow_ui(ten, 10, static_cast<ulong>(std::labs(power)));
    Fraction result;
    if (power >= 0) {
        fmpq_mul_fmpz(result.get(), x.get(), ten);
    } else {
        fmpq_div_fmpz(result.get(), x.get(), ten);
    }
    fmpz_clear(ten);
    return result;
}

// The exponent e with 10^e <= |x| < 10^(e + 1), for x != 0.
long decimalExponent(const Fraction& x) {
    Fraction magnitude;
    fmpq_abs(magnitude.get(), x.get());
    // A first guess from the sizes of numerator and denominator, then exact steps.
    const double bits = static_cast<double>(fmpz_bits(fmpq_numref(magnitude.get()))) -
                        static_cast<double>(fmpz_bits(fmpq_denref(magnitude.get())));
    long exponent = static_cast<long>(std::floor(bits * std::log10(2.0)));
    const Fraction one(1, 1);
    while (scaledByPowerOfTen(magnitude, -exponent) < one) {
        --exponent;
    }
    while (!(scaledByPowerOfTen(magnitude, -exponent - 1) < one)) {
        ++exponent;
    }
    return exponent;
}

// The nearest whole number to y, halves to the even one.
void roundHalfEven(fmpz_t result, const Fraction& y) {
    fmpz_fdiv_q(result, fmpq_numref(y.get()), fmpq_denref(y.get()));
    Fraction rest;
    fmpq_sub_fmpz(rest.get(), y.get(), result);
    const int order = fmpq_cmp(rest.get(), Fraction(1, 2).get());
    if (order > 0 || (order == 0 && fmpz_is_odd(result))) {
        fmpz_add_ui(result, result, 1);
    }
}

double nearestDouble(const fmpz_t digits, long power) {
    char* text = fmpz_get_str(nullptr, 10, digits);
    const std::string decimal = std::string(text) + "e" + std::to_string(power);
    flint_free(text);
    double value = 0.0;
    std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
    return value;
}

} // namespace

DecimalRounding::DecimalRounding(int places) : places_(places) {}

long DecimalRounding::lastDigitPower(const Fraction& x) const {
    const long byPlaces = -places_;
    if (x.sign() == 0) {
        return byPlaces;
    }
    return std::max(byPlaces, decimalExponent(x) - (SignificantDigits - 1));
}

DecimalRounding::Rounded DecimalRounding::of(const Fraction& x) const {
    const long power = lastDigitPower(x);
    fmpz_t digits;
    fmpz_init(digits);
    roundHalfEven(digits, scaledByPowerOfTen(x, -power));
    Rounded result;
    result.exact = scaledByPowerOfTen(Fraction::whole(digits), power);
    result.shown = nearestDouble(digits, power);
    fmpz_clear(digits);
    return result;
}

std::optional<DecimalRounding::Rounded> DecimalRounding::common(const Fraction& lo,
                                                                 const Fraction& hi) const {
    // The rounding never decreases as x grows, so equal ends decide it.
    Rounded low = of(lo);
    if (low.exact == of(hi).exact) {
        return low;
    }
    return std::nullopt;
}

std::optional<Fraction> DecimalRounding::halfwayWithin(const Fraction& lo,
                                                       const Fraction& hi) const {
    for (const Fraction* end : {&lo, &hi}) {
        const long power = lastDigitPower(*end);
        // The first halfway point at or above lo for this digit position.
        Fraction steps = scaledByPowerOfTen(lo, -power);
        fmpq_sub(steps.get(), steps.get(), Fraction(1, 2).get());
        fmpz_t whole;
        fmpz_init(whole);
        fmpz_cdiv_q(whole, fmpq_numref(steps.get()), fmpq_denref(steps.get()));
        Fraction halfway = Fraction::whole(whole);
        fmpz_clear(whole);
        fmpq_add(halfway.get(), halfway.get(), Fraction(1, 2).get());
        halfway = scaledByPowerOfTen(halfway, power);
        if (halfway <= hi) {
            return halfway;
        }
    }
    return std::nullopt;
}
