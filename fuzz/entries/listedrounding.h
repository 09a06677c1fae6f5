#pragma once

#include "roots/certified/fraction.h"

#include <QString>

#include <optional>

// What the text of a listed number says of the exact number it rounds: the
// decimal it writes and the last place a rounding to the asked places keeps
// there (coarser where 15 significant digits reach less far), worked out
// here from the digits alone.
struct ListedRounding {
    // The decimal the text writes, exactly.
    Fraction shown;
    // Half a unit of the last place kept: the exact number lies within this of shown.
    Fraction halfUnit;
    // Whether shown ends at that place or before it, as a rounding must.
    bool endsInPlace = false;

    // The text of value as the general format writes it, read for a rounding
    // to places (nothing: to 15 significant digits alone). Nothing when the
    // text is no number or reads back as another double.
    static std::optional<ListedRounding> of(double value, std::optional<int> places);
    // The same of a number's text.
    static std::optional<ListedRounding> ofText(const QString& text, std::optional<int> places);
};
