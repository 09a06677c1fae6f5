#include "roots/exact/algebraicexactforms.h"

#include "roots/exact/exactrootcheck.h"
#include "roots/exact/exacttext.h"
#include "roots/exact/radicalroots.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Bits of the enclosures that decide where a proven root lies.
constexpr slong EnclosureBits = 256;
// The listed roots round to at most this many significant digits.
constexpr int SignificantDigits = 15;
// A fraction guessed from a rounding has a denominator of at most this.
constexpr long MaxGuessDenominator = 1000;

Fraction powerOfTen(int exponent) {
    Fraction result(1, 1);
    fmpz_t ten;
    fmpz_init_set_ui(ten, 10);
    fmpz_pow_ui(ten, ten, static_cast<ulong>(std::abs(exponent)));
    if (exponent >= 0) {
        fmpq_mul_fmpz(result.get(), result.get(), ten);
    } else {
        fmpq_div_fmpz(result.get(), result.get(), ten);
    }
    fmpz_clear(ten);
    return result;
}

// Half a unit of the listed root's last place: of the places asked, or of
// its fifteenth significant digit where that is coarser. A listed power of
// ten may be a root just below it rounded up: its finer unit is taken.
Fraction halfUnit(double shown, int places) {
    int exponent = -places;
    if (shown != 0.0) {
        const double magnitude = std::fabs(shown);
        int decade = static_cast<int>(std::floor(std::log10(magnitude)));
        if (std::pow(10.0, decade) == magnitude) {
            --decade;
        }
        exponent = std::max(exponent, decade - (SignificantDigits - 1));
    }
    Fraction half = powerOfTen(exponent);
    fmpq_div_2exp(half.get(), half.get(), 1);
    return half;
}

// Whether the ball lies inside [lo, hi], or strictly inside (lo, hi).
bool within(const arb_t ball, const Fraction& lo, const Fraction& hi, bool strictly) {
    arb_t end;
    arb_init(end);
    arb_set_fmpq(end, lo.get(), EnclosureBits);
    bool inside = (strictly ? arb_gt(ball, end) : arb_ge(ball, end)) != 0;
    arb_set_fmpq(end, hi.get(), EnclosureBits);
    inside = inside && (strictly ? arb_lt(ball, end) : arb_le(ball, end)) != 0;
    arb_clear(end);
    return inside;
}

bool hasFractionalExponent(const PowerSum& equation) {
    return std::any_of(equation.terms.begin(), equation.terms.end(),
                       [](const PowerSum::Term& t) { return !t.exponent.isWhole(); });
}

// The decimal a listed root's text writes: the shortest that reads back as
// its double, at most 15 significant digits by the list's rounding.
Fraction listedValue(double shown) {
    constexpr std::size_t TextSize = 32;
    char text[TextSize];
    const auto written = std::to_chars(text, text + TextSize, shown, std::chars_format::scientific);
    const std::string_view scientific(text, static_cast<std::size_t>(written.ptr - text));
    const auto e = scientific.find('e');
    DecimalNumber number;
    std::string_view mantissa = scientific.substr(0, e);
    if (mantissa.front() == '-') {
        number.negative = true;
        mantissa.remove_prefix(1);
    }
    std::string digits;
    for (const char c : mantissa) {
        if (c != '.') {
            digits += c;
        }
    }
    long exponent = 0;
    const std::string_view power = scientific.substr(e + 1);
    std::from_chars(power.data() + (power.front() == '+' ? 1 : 0), power.data() + power.size(),
                    exponent);
    const auto fractionDigits = static_cast<long>(mantissa.size() > 1 ? mantissa.size() - 2 : 0);
    number.digits = digits;
    number.exponent = exponent - fractionDigits;
    return Fraction::ofDecimal(number);
}

// The numbers that round to a listed root: shown ± half.
struct Rounding {
    Fraction lo;
    Fraction hi;

    Rounding(const Fraction& shown, const Fraction& half) {
        fmpq_sub(lo.get(), shown.get(), half.get());
        fmpq_add(hi.get(), shown.get(), half.get());
    }
};

// The simplest fraction within the rounding of a listed root.
std::optional<ExactCandidate> guess(const ExactContext& context, const Rounding& rounding) {
    Fraction simplest;
    fmpq_simplest_between(simplest.get(), rounding.lo.get(), rounding.hi.get());
    if (fmpz_cmp_si(fmpq_denref(simplest.get()), MaxGuessDenominator) > 0) {
        return std::nullopt;
    }
    return ExactCandidate{ExactNumber::rational(context, simplest), ExactText::rational(simplest)};
}

} // namespace

std::vector<std::optional<std::string>> AlgebraicExactForms::of(const PowerSum& equation,
                                                                const std::vector<double>& listed,
                                                                int places, const Fraction& lo,
                                                                const Fraction& hi) {
    std::vector<std::optional<std::string>> forms(listed.size());
    if (listed.empty()) {
        return forms;
    }
    const ExactContext context;
    const bool guessing = hasFractionalExponent(equation);
    const std::vector<ExactCandidate> radicals =
        guessing ? std::vector<ExactCandidate>() : RadicalRoots::of(equation, context);
    arb_t enclosure;
    arb_init(enclosure);
    for (std::size_t k = 0; k < listed.size(); ++k) {
        if (std::count(listed.begin(), listed.end(), listed[k]) != 1) {
            continue;
        }
        const Rounding rounding(listedValue(listed[k]), halfUnit(listed[k], places));
        std::vector<ExactCandidate> candidates = radicals;
        if (guessing) {
            if (auto guessed = guess(context, rounding)) {
                candidates.push_back(std::move(*guessed));
            }
        }
        for (const ExactCandidate& candidate : candidates) {
            if (candidate.value.realEnclosure(enclosure, EnclosureBits) &&
                within(enclosure, rounding.lo, rounding.hi, true) &&
                within(enclosure, lo, hi, false) &&
                ExactRootCheck::holds(equation, candidate.value)) {
                forms[k] = candidate.text;
                break;
            }
        }
    }
    arb_clear(enclosure);
    return forms;
}
