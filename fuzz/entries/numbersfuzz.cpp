#include "fuzz/entries/fuzzcheck.h"
#include "fuzz/entries/fuzzentries.h"
#include "platform/numbers.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace {

// The shown text of a real has 15 significant digits, so reading it back
// lands within this share of the real.
constexpr double ShownPrecision = 1e-14;
// The places the rounding is asked for, from -PlacesReach to PlacesReach.
constexpr int PlacesReach = 20;
// The byte after the eight bytes of the real gives the places.
constexpr int PlacesByte = 8;
// The reals whose rounding to places is a matter of the places, not of overflow.
constexpr double LargestRounded = 1e15;
// The unit 10^-places is itself a rounded double, and so are the quotient and the product.
constexpr double RoundingSlack = 1e-12;
constexpr double SumSlack = 8 * std::numeric_limits<double>::epsilon();

// Sets the program's locale for the scope of one run, then puts the old one back.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale) : previous_(QLocale()) {
        QLocale::setDefault(locale);
    }
    ~LocaleScope() { QLocale::setDefault(previous_); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    QLocale previous_;
};

template <typename Convert> auto attempt(Convert convert) -> std::optional<decltype(convert())> {
    try {
        return convert();
    } catch (const InputError&) {
        return std::nullopt;
    }
}

bool isShownExactly(double value) {
    return std::isfinite(value) &&
           (value == 0 || std::fabs(value) >= std::numeric_limits<double>::min());
}

// A shown real reads back as nearly itself and is shown again as the same text.
void checkShownReadsBack(double value) {
    if (!isShownExactly(value)) {
        return;
    }
    const QString shown = Numbers::floatToStr(value);
    const auto back = attempt([&] { return Numbers::strToFloat(shown); });
    FuzzCheck::require(back.has_value(), "a shown real reads back");
    FuzzCheck::require(std::fabs(*back - value) <= ShownPrecision * std::fabs(value),
                       "a shown real reads back as nearly itself");
    FuzzCheck::require(Numbers::floatToStr(*back) == shown, "a real read back is shown the same");
}

void checkTexts(const QString& text) {
    const auto whole = attempt([&] { return Numbers::strToInt(text); });
    const auto real = attempt([&] { return Numbers::strToFloat(text); });
    if (whole) {
        FuzzCheck::require(real && *real == *whole, "a whole number reads as the same real");
    }
    if (real) {
        FuzzCheck::require(std::isfinite(*real), "a real read from a text is finite");
        checkShownReadsBack(*real);
    }
    const auto decimal = attempt([&] { return Numbers::strToDecimal(text); });
    FuzzCheck::require(decimal.has_value() == real.has_value(),
                       "a text is read exactly when it is read as a real");
    if (decimal) {
        const std::string& digits = decimal->digits;
        FuzzCheck::require(!digits.empty() &&
                               std::all_of(digits.begin(), digits.end(),
                                           [](char c) { return c >= '0' && c <= '9'; }) &&
                               (digits == "0" || digits.front() != '0'),
                           "the exact digits are digits without leading zeros");
        FuzzCheck::require((digits == "0") == (*real == 0), "a text reads as zero both ways");
    }
}

// Within half a unit of the last place, and the rounding mode left as it was.
void checkRounding(double value, int places) {
    const int mode = std::fegetround();
    const double rounded = Numbers::roundToPlaces(value, places);
    FuzzCheck::require(std::fegetround() == mode, "rounding leaves the rounding mode");
    if (!std::isfinite(value) || std::fabs(value) > LargestRounded) {
        return;
    }
    const double halfUnit = std::pow(10.0, -places) / 2;
    FuzzCheck::require(std::fabs(rounded - value) <=
                           halfUnit * (1 + RoundingSlack) + SumSlack * std::fabs(value),
                       "a real rounded to places moves by half a unit at most");
}

std::array<QLocale, 3> locales() {
    return {QLocale(QLocale::Russian, QLocale::Russia),
            QLocale(QLocale::English, QLocale::UnitedStates),
            QLocale(QLocale::Arabic, QLocale::Egypt)};
}

} // namespace

int kurvinelFuzzNumbers(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::array<unsigned char, sizeof(double)> bits{};
    if (size > 0) {
        std::memcpy(bits.data(), data, std::min(size, bits.size()));
    }
    const double value = std::bit_cast<double>(bits);
    const int places = size > PlacesByte ? data[PlacesByte] % (2 * PlacesReach + 1) - PlacesReach
                                         : static_cast<int>(size);
    for (const QLocale& locale : locales()) {
        const LocaleScope scope(locale);
        checkTexts(text);
        checkShownReadsBack(value);
        checkRounding(value, places);
    }
    return 0;
}
