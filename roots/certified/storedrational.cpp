#include "roots/certified/storedrational.h"

#include <flint/fmpz.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

// One end of a search interval: its value, whether it belongs to the
// interval, and whether it is +infinity (then the value is unused).
struct End {
    Fraction value;
    bool included = false;
    bool infinite = false;
};

Fraction exactly(double value) {
    int exponent = 0;
    const double mantissa = std::frexp(value, &exponent);
    constexpr int MantissaBits = std::numeric_limits<double>::digits;
    const auto whole = static_cast<long>(std::ldexp(mantissa, MantissaBits));
    Fraction result(whole, 1);
    const long shift = exponent - MantissaBits;
    if (shift >= 0) {
        fmpq_mul_2exp(result.get(), result.get(), static_cast<ulong>(shift));
    } else {
        fmpq_div_2exp(result.get(), result.get(), static_cast<ulong>(-shift));
    }
    return result;
}

Fraction midpoint(const Fraction& a, const Fraction& b) {
    Fraction sum;
    fmpq_add(sum.get(), a.get(), b.get());
    fmpq_div_2exp(sum.get(), sum.get(), 1);
    return sum;
}

// The smallest whole number in the interval, if any.
bool smallestWholeIn(fmpz_t whole, const End& lo, const End& hi) {
    fmpz_t floor;
    fmpz_init(floor);
    fmpz_fdiv_q(floor, fmpq_numref(lo.value.get()), fmpq_denref(lo.value.get()));
    const bool loWhole = lo.value.isWhole();
    if (loWhole && lo.included) {
        fmpz_set(whole, floor);
    } else {
        fmpz_add_ui(whole, floor, 1);
    }
    fmpz_clear(floor);
    if (hi.infinite) {
        return true;
    }
    Fraction candidate;
    candidate = Fraction::whole(whole);
    const int order = fmpq_cmp(candidate.get(), hi.value.get());
    return order < 0 || (order == 0 && hi.included);
}

// The fraction with the smallest denominator in the interval 0 < lo < hi,
// by the continued fraction of its ends.
Fraction simplestBetween(const End& lo, const End& hi) {
    Fraction result;
    fmpz_t whole;
    fmpz_init(whole);
    if (smallestWholeIn(whole, lo, hi)) {
        result = Fraction::whole(whole);
        fmpz_clear(whole);
        return result;
    }
    // Both ends lie in [f, f + 1]: x = f + 1 / y with y between the
    // reciprocals of the ends' distances from f, the ends swapped.
    fmpz_fdiv_q(whole, fmpq_numref(lo.value.get()), fmpq_denref(lo.value.get()));
    Fraction floor;
    floor = Fraction::whole(whole);
    fmpz_clear(whole);
    End nextLo;
    End nextHi;
    fmpq_sub(nextLo.value.get(), hi.value.get(), floor.get());
    fmpq_inv(nextLo.value.get(), nextLo.value.get());
    nextLo.included = hi.included;
    if (lo.value == floor) {
        nextHi.infinite = true;
    } else {
        fmpq_sub(nextHi.value.get(), lo.value.get(), floor.get());
        fmpq_inv(nextHi.value.get(), nextHi.value.get());
    }
    nextHi.included = lo.included;
    const Fraction inner = simplestBetween(nextLo, nextHi);
    fmpq_inv(result.get(), inner.get());
    fmpq_add(result.get(), result.get(), floor.get());
    return result;
}

bool isAbove(const Fraction& x, const End& hi) {
    const int order = fmpq_cmp(x.get(), hi.value.get());
    return order > 0 || (order == 0 && !hi.included);
}

// The smallest multiple of power in the interval (which may lie beyond it).
Fraction firstMultipleIn(const End& lo, const fmpz_t power) {
    Fraction scaled;
    fmpq_div_fmpz(scaled.get(), lo.value.get(), power);
    fmpz_t count;
    fmpz_init(count);
    fmpz_cdiv_q(count, fmpq_numref(scaled.get()), fmpq_denref(scaled.get()));
    Fraction multiple = Fraction::whole(count);
    fmpz_clear(count);
    fmpq_mul_fmpz(multiple.get(), multiple.get(), power);
    if (multiple == lo.value && !lo.included) {
        fmpq_add_fmpz(multiple.get(), multiple.get(), power);
    }
    return multiple;
}

// Among the whole numbers of the interval, one with the most trailing
// decimal zeros, the nearest to the double's own value.
Fraction roundestWholeIn(const End& lo, const End& hi, const Fraction& own) {
    // The largest power of ten with a multiple in the interval: the interval
    // then holds fewer than ten of its multiples.
    fmpz_t power;
    fmpz_t larger;
    fmpz_init_set_ui(power, 1);
    fmpz_init(larger);
    while (true) {
        fmpz_mul_ui(larger, power, 10);
        if (isAbove(firstMultipleIn(lo, larger), hi)) {
            break;
        }
        fmpz_swap(power, larger);
    }
    Fraction best;
    Fraction bestDistance;
    bool found = false;
    for (Fraction candidate = firstMultipleIn(lo, power); !isAbove(candidate, hi);
         fmpq_add_fmpz(candidate.get(), candidate.get(), power)) {
        Fraction distance;
        fmpq_sub(distance.get(), candidate.get(), own.get());
        fmpq_abs(distance.get(), distance.get());
        if (!found || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
            found = true;
        }
    }
    fmpz_clear(power);
    fmpz_clear(larger);
    return best;
}

// The decimal of at most 15 significant digits that rounds to the double, if
// there is one (there is at most one).
std::optional<Fraction> shortDecimal(double magnitude) {
    constexpr int DecimalDigits = 15;
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, magnitude,
                                       std::chars_format::scientific, DecimalDigits - 1);
    double back = 0.0;
    const auto read = std::from_chars(text, written.ptr, back);
    if (read.ec != std::errc() || back != magnitude) {
        return std::nullopt;
    }
    const std::string decimal(text, written.ptr);
    const auto ePos = decimal.find('e');
    std::string digits = decimal.substr(0, 1) + decimal.substr(2, ePos - 2);
    const long power =
        std::strtol(decimal.c_str() + ePos + 1, nullptr, 10) - static_cast<long>(digits.size() - 1);
    fmpz_t number;
    fmpz_t ten;
    fmpz_init(number);
    fmpz_init_set_ui(ten, 10);
    fmpz_set_str(number, digits.c_str(), 10);
    fmpz_pow_ui(ten, ten, static_cast<ulong>(std::labs(power)));
    Fraction result = Fraction::whole(number);
    if (power >= 0) {
        fmpq_mul_fmpz(result.get(), result.get(), ten);
    } else {
        fmpq_div_fmpz(result.get(), result.get(), ten);
    }
    fmpz_clear(number);
    fmpz_clear(ten);
    return result;
}

// The simplest rational in the double's rounding interval: the fraction of
// two integers typed, or for a whole number beyond 2^53 the roundest one.
Fraction simplestFor(double magnitude) {
    const Fraction own = exactly(magnitude);
    // Round-to-nearest-even gives the halfway points to the double with an
    // even last mantissa bit.
    int exponent = 0;
    const double mantissa = std::frexp(magnitude, &exponent);
    const auto bits = static_cast<long>(std::ldexp(mantissa, std::numeric_limits<double>::digits));
    const bool evenMantissa = bits % 2 == 0;

    End lo;
    End hi;
    lo.value = midpoint(exactly(std::nextafter(magnitude, 0.0)), own);
    const double above = std::nextafter(magnitude, std::numeric_limits<double>::infinity());
    if (std::isinf(above)) {
        Fraction step;
        fmpq_sub(step.get(), own.get(), exactly(std::nextafter(magnitude, 0.0)).get());
        fmpq_div_2exp(step.get(), step.get(), 1);
        fmpq_add(hi.value.get(), own.get(), step.get());
    } else {
        hi.value = midpoint(own, exactly(above));
    }
    lo.included = evenMantissa;
    hi.included = evenMantissa;

    fmpz_t whole;
    fmpz_init(whole);
    const bool hasWhole = smallestWholeIn(whole, lo, hi);
    fmpz_clear(whole);
    return hasWhole ? roundestWholeIn(lo, hi, own) : simplestBetween(lo, hi);
}

} // namespace

Fraction StoredRational::fromDouble(double value) {
    if (!std::isfinite(value)) {
        throw std::domain_error("a stored number is not finite");
    }
    if (value == 0.0) {
        return Fraction();
    }
    const double magnitude = std::fabs(value);
    const std::optional<Fraction> decimal = shortDecimal(magnitude);
    Fraction result = decimal ? *decimal : simplestFor(magnitude);
    if (value < 0) {
        fmpq_neg(result.get(), result.get());
    }
    return result;
}
