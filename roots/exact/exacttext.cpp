/*
 * Writes fractions, multiples of π and root signs as UTF-8 text, and joins two finished texts that
 * differ in one sign. Integers go through one writer, which swaps the ASCII hyphen for the
 * typographic minus; the π writers put the sign in front and share a helper for the magnitude. The
 * joining step compares text alone, so it depends on the minus sign and spacing that the root
 * writers use.
 */
#include "roots/exact/exacttext.h"

#include <string_view>

namespace {

constexpr std::string_view Pi = "π";
constexpr std::string_view SuperscriptDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};

// |value| · π written with its denominator.
std::string piMagnitude(const Fraction& value, std::string_view after) {
    // The sign is dropped, and a numerator of 1 is not written: 1/2 gives "π/2", and 2/3 followed
    // by "k" gives "2πk/3".
    fmpz_t numerator;
    fmpz_init(numerator);
    fmpz_abs(numerator, fmpq_numref(value.get()));
    std::string text = fmpz_is_one(numerator) ? std::string() : ExactText::whole(numerator);
    text += Pi;
    text += after;
    if (!value.isWhole()) {
        text += '/';
        text += ExactText::whole(fmpq_denref(value.get()));
    }
    fmpz_clear(numerator);
    return text;
}

} // namespace

const char* const ExactText::Minus = "−";

std::string ExactText::whole(const fmpz_t number) {
    // Given no buffer, FLINT allocates the string itself, hence the flint_free below.
    char* digits = fmpz_get_str(nullptr, 10, number);
    std::string text = digits[0] == '-' ? Minus + std::string(digits + 1) : std::string(digits);
    flint_free(digits);
    return text;
}

std::string ExactText::rational(const Fraction& value) {
    std::string text = whole(fmpq_numref(value.get()));
    if (!value.isWhole()) {
        text += '/';
        text += whole(fmpq_denref(value.get()));
    }
    return text;
}

std::string ExactText::piMultiple(const Fraction& value) {
    if (value.sign() == 0) {
        return "0";
    }
    return (value.sign() < 0 ? std::string(Minus) : std::string()) + piMagnitude(value, "");
}

std::string ExactText::family(const Fraction& start, const Fraction& period) {
    const std::string steps = piMagnitude(period, "k");
    if (start.sign() == 0) {
        return steps;
    }
    return piMultiple(start) + " + " + steps;
}

std::string ExactText::rootSign(ulong degree) {
    if (degree == 2) {
        return "√";
    }
    if (degree == 3) {
        return "∛";
    }
    if (degree == 4) {
        return "∜";
    }
    std::string raised;
    constexpr ulong Base = 10;
    // The digits come out last first, so each goes in front of the earlier ones: 12 yields "²",
    // then "¹²".
    for (ulong rest = degree; rest != 0; rest /= Base) {
        raised.insert(0, SuperscriptDigits[rest % Base]);
    }
    return raised + "√";
}

std::optional<std::string> ExactText::plusMinus(const std::string& a, const std::string& b) {
    static const std::string Plus = "+";
    static const std::string Both = "±";
    const std::string minus(Minus);
    // Either text may be the one with the minus, so both orders are tried.
    for (const auto& [negative, positive] : {std::pair{a, b}, std::pair{b, a}}) {
        // −X and X.
        if (negative == minus + positive) {
            return Both + positive;
        }
        // … − X… and … + X…, the rest alike.
        const auto at = negative.find(" " + minus + " ");
        // The minus sign takes three bytes in UTF-8 and the plus one, so the lengths must differ
        // by minus.size() - 1. After that, the text up to the sign, the plus itself and everything
        // behind the sign have to agree. Only the first spaced minus is considered.
        if (at != std::string::npos && negative.size() == positive.size() + minus.size() - 1 &&
            positive.compare(0, at + 1, negative, 0, at + 1) == 0 &&
            positive.compare(at + 1, 1, Plus) == 0 &&
            positive.compare(at + 2, std::string::npos, negative, at + 1 + minus.size()) == 0) {
            return negative.substr(0, at + 1) + Both + negative.substr(at + 1 + minus.size());
        }
    }
    return std::nullopt;
}
