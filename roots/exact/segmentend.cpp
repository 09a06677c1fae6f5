/*
 * Turns the text of a segment end into an exact fraction, with no floating-point step on the way.
 * SegmentEnd::read narrows one view of the text from both sides (blanks, then the sign, then the
 * mark of π) and hands what is left to magnitude, which checks each run of digits before wholeOf
 * converts it. The strip helpers shorten the caller's view in place, so the order of these steps
 * decides which spellings pass. Whatever does not fit ends as an empty optional.
 */
#include "roots/exact/segmentend.h"

#include <flint/fmpz.h>

#include <string>

namespace {

constexpr std::string_view Blanks = " \t";
constexpr std::string_view MinusSign = "−";
constexpr std::string_view PiSign = "π";

// An empty run is refused, which is what rejects "/2", "3/", "5," and a lone sign.
bool isDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Expects digits only: magnitude passes text that isDigits accepted, or two such runs joined. The
// copy into a std::string gives fmpz_set_str the terminating zero that a view lacks.
Fraction wholeOf(std::string_view digits) {
    fmpz_t number;
    fmpz_init(number);
    fmpz_set_str(number, std::string(digits).c_str(), 10);
    Fraction result = Fraction::whole(number);
    fmpz_clear(number);
    return result;
}

bool strip(std::string_view& text, std::string_view prefix) {
    if (text.substr(0, prefix.size()) == prefix) {
        text.remove_prefix(prefix.size());
        return true;
    }
    return false;
}

// The size test has to come first: for a text shorter than the suffix the unsigned difference
// would wrap and substr would throw.
bool stripEnd(std::string_view& text, std::string_view suffix) {
    if (text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix) {
        text.remove_suffix(suffix.size());
        return true;
    }
    return false;
}

// Digits with an optional decimal comma or point, or a fraction of two whole numbers.
std::optional<Fraction> magnitude(std::string_view text) {
    if (const auto slash = text.find('/'); slash != std::string_view::npos) {
        const std::string_view numerator = text.substr(0, slash);
        const std::string_view denominator = text.substr(slash + 1);
        if (!isDigits(numerator) || !isDigits(denominator)) {
            return std::nullopt;
        }
        const Fraction bottom = wholeOf(denominator);
        // FLINT does not return from a division by zero, so "5/0" and "0/0" are turned away before
        // fmpq_div.
        if (bottom.sign() == 0) {
            return std::nullopt;
        }
        Fraction result;
        // fmpq_div leaves the result in lowest terms, so "6/4" reads as 3/2.
        fmpq_div(result.get(), wholeOf(numerator).get(), bottom.get());
        return result;
    }
    const auto separator = text.find_first_of(",.");
    if (separator == std::string_view::npos) {
        return isDigits(text) ? std::optional<Fraction>(wholeOf(text)) : std::nullopt;
    }
    const std::string_view whole = text.substr(0, separator);
    const std::string_view part = text.substr(separator + 1);
    // The whole part may be missing but the decimals may not: ",5" is 1/2, "5," is refused. A
    // second separator falls into part and fails there, as in "1,2,3".
    if ((!whole.empty() && !isDigits(whole)) || !isDigits(part)) {
        return std::nullopt;
    }
    // The digits are joined and divided by ten to the number of decimals: "3,25" becomes 325/100 =
    // 13/4, and "1,05" keeps its zero as 105/100 = 21/20.
    std::string digits(whole);
    digits += part;
    Fraction result = wholeOf(digits);
    fmpz_t scale;
    fmpz_init_set_ui(scale, 10);
    fmpz_pow_ui(scale, scale, part.size());
    fmpq_div_fmpz(result.get(), result.get(), scale);
    fmpz_clear(scale);
    return result;
}

} // namespace

std::optional<Fraction> SegmentEnd::read(std::string_view text, bool inPi) {
    // For text of blanks alone the search gives npos, which std::min cuts to the size, so the view
    // becomes empty. On the next line npos + 1 then wraps to 0 and nothing more is removed.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    text.remove_suffix(text.size() - (text.find_last_not_of(Blanks) + 1));
    // One sign at most is taken, as || stops at the first match; "--5" leaves "-5", which
    // magnitude refuses. Blanks after the sign are not trimmed, so "- 5" is no end either.
    const bool negative = strip(text, "-") || strip(text, MinusSign);
    if (!negative) {
        strip(text, "+");
    }
    const bool piWritten = inPi && (stripEnd(text, "p") || stripEnd(text, PiSign));
    // A bare mark of π counts as one, so "-p" gives −1. The test needs piWritten, since an empty
    // text without the mark must still be refused.
    std::optional<Fraction> value =
        piWritten && text.empty() ? std::optional<Fraction>(Fraction(1, 1)) : magnitude(text);
    if (value && negative) {
        fmpq_neg(value->get(), value->get());
    }
    return value;
}
