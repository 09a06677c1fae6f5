#include "roots/certified/decimalrounding.h"

#include "roots/certified/integer.h"

#include <flint/fmpz.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>

namespace {

// x * 10^power, exactly.
Fraction scaledByPowerOfTen(const Fraction& x, long power) {
    Integer ten(10);
    fmpz_pow_ui(ten.get(), ten.get(), static_cast<ulong>(std::labs(power)));
    Fraction result;
    if (power >= 0) {
        fmpq_mul_fmpz(result.get(), x.get(), ten.get());
    } else {
        fmpq_div_fmpz(result.get(), x.get(), ten.get());
    }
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

// The double nearest to digits · 10^power. Beyond the largest double it is
// the largest (the number format writes that in digits towards zero); below
// the smallest, the smallest with the sign, so that no rounding other than 0
// shows as 0.
double nearestDouble(const fmpz* digits, long power) {
    if (fmpz_is_zero(digits)) {
        return 0.0;
    }
    char* text = fmpz_get_str(nullptr, 10, digits);
    char exponent[24];
    const auto written = std::to_chars(std::begin(exponent), std::end(exponent), power);
    const std::string decimal = std::string(text) + "e" + std::string(exponent, written.ptr);
    flint_free(text);
    const bool negative = decimal.front() == '-';
    const char* begin = decimal.data() + (negative ? 1 : 0);
    double value = 0.0;
    const auto [end, error] = std::from_chars(begin, decimal.data() + decimal.size(), value);
    if (error == std::errc::result_out_of_range || value == 0.0 || std::isinf(value)) {
        value = power > 0 ? std::numeric_limits<double>::max()
                          : std::numeric_limits<double>::denorm_min();
    }
    return negative ? -value : value;
}

} // namespace

DecimalRounding::DecimalRounding(int places) : places_(std::clamp(places, 0, MaxPlaces)) {}

DecimalRounding DecimalRounding::significantDigits() {
    DecimalRounding rounding(0);
    rounding.unbounded_ = true;
    return rounding;
}

long DecimalRounding::lastDigitPower(const Fraction& x) const {
    if (x.sign() == 0) {
        // 0 is its own rounding: any digit position keeps it.
        return -places_;
    }
    const long bySignificance = decimalExponent(x) - (SignificantDigits - 1);
    return unbounded_ ? bySignificance : std::max<long>(-places_, bySignificance);
}

DecimalRounding::Digits DecimalRounding::digitsOf(const Fraction& x) const {
    Digits result;
    result.power = lastDigitPower(x);
    Integer digits;
    roundHalfEven(digits.get(), scaledByPowerOfTen(x, -result.power));
    result.digits = Fraction::whole(digits.get());
    return result;
}

DecimalRounding::Rounded DecimalRounding::shown(const Digits& digits) {
    Rounded result;
    result.exact = scaledByPowerOfTen(digits.digits, digits.power);
    result.shown = nearestDouble(fmpq_numref(digits.digits.get()), digits.power);
    return result;
}

DecimalRounding::Rounded DecimalRounding::of(const Fraction& x) const {
    return shown(digitsOf(x));
}

bool DecimalRounding::plainlyTooWide(double lo, double hi) const {
    // Room for the error of the doubles: wider than a few units of the last
    // digit, [lo, hi] surely holds several roundings.
    constexpr double Room = 20.0;
    const double size = std::max(std::fabs(lo), std::fabs(hi));
    if (!std::isfinite(size) || size == 0.0) {
        return false;
    }
    const double significant = std::floor(std::log10(size)) - (SignificantDigits - 1);
    const double power = unbounded_ ? significant : std::max<double>(-places_, significant);
    return hi - lo > Room * std::pow(10.0, power);
}

std::optional<DecimalRounding::Rounded> DecimalRounding::common(const Fraction& lo,
                                                                const Fraction& hi) const {
    // The rounding never decreases as x grows, so equal ends decide it.
    // The same number may come with different last digit positions (0,999…
    // and 1,000… round to 1 with 15 and 14 places).
    const Digits low = digitsOf(lo);
    const Digits high = digitsOf(hi);
    if (scaledByPowerOfTen(low.digits, low.power) == scaledByPowerOfTen(high.digits, high.power)) {
        return shown(low);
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
        Integer whole;
        fmpz_cdiv_q(whole.get(), fmpq_numref(steps.get()), fmpq_denref(steps.get()));
        Fraction halfway = Fraction::whole(whole.get());
        fmpq_add(halfway.get(), halfway.get(), Fraction(1, 2).get());
        halfway = scaledByPowerOfTen(halfway, power);
        if (halfway <= hi) {
            return halfway;
        }
    }
    return std::nullopt;
}
