#pragma once

#include <QString>

// How a term's coefficient is entered. Shown: the numerator box, "/" and the
// denominator box stand on the line; Collapsed: they are hidden behind "..."
// and keep their texts; Emptied: the fraction was closed with both boxes empty
// and the coefficient box is back. OK takes the fraction while it is Shown or
// Collapsed.
enum class FractionState { None, Shown, Collapsed, Emptied };

// The texts of one term's boxes and the state of its fraction, as OK reads them.
// Slot D has no exponent box; its exponent text stays empty.
struct TermTexts {
    QString coefficient;
    QString exponent;
    FractionState fraction = FractionState::None;
    QString numerator;
    QString denominator;
};
