#pragma once

#include "roots/certified/fraction.h"

#include <optional>

// The text rounding of the roots list: an exact number rounded to a number
// of decimal places, and to at most 15 significant digits where that is
// coarser, halves going to the even last digit. The result is given both
// exactly and as the double nearest to it, which the program's number
// format writes back as exactly those digits.
class DecimalRounding {
public:
    // A rounded number: its exact decimal value and the double that shows it.
    struct Rounded {
        Fraction exact;
        double shown = 0.0;
    };

    static constexpr int SignificantDigits = 15;
    static constexpr int MaxPlaces = 15;

    // Rounding to places from 0 to MaxPlaces; others are taken as the nearest.
    explicit DecimalRounding(int places);
    // Rounding to 15 significant digits alone, as the general format writes
    // a number.
    static DecimalRounding significantDigits();

    // The rounding of the exact number x.
    Rounded of(const Fraction& x) const;
    // The rounding shared by every number of [lo, hi], if they all share one.
    std::optional<Rounded> common(const Fraction& lo, const Fraction& hi) const;
    // Whether [lo, hi], known in doubles, is plainly too wide to share one
    // rounding: a quick test before the exact one.
    bool plainlyTooWide(double lo, double hi) const;
    // A point of [lo, hi] halfway between two neighbouring roundings, if any:
    // the one place where the rounding of a number inside cannot be told
    // from a narrow enclosure alone.
    std::optional<Fraction> halfwayWithin(const Fraction& lo, const Fraction& hi) const;

private:
    // A rounding as whole digits times 10^power.
    struct Digits {
        Fraction digits;
        long power = 0;
    };

    // The power of ten of the last kept digit for x.
    long lastDigitPower(const Fraction& x) const;
    Digits digitsOf(const Fraction& x) const;
    static Rounded shown(const Digits& digits);

    // Places are not counted when unbounded.
    int places_;
    bool unbounded_ = false;
};
