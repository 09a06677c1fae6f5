#pragma once

#include "algebra/input/fractionstate.h"

#include <QString>

// The texts of one term's boxes and the state of its fraction, as OK reads them.
// Slot D has no exponent box; its exponent text stays empty.
struct TermTexts {
    QString coefficient;
    QString exponent;
    FractionState fraction = FractionState::None;
    QString numerator;
    QString denominator;
};
