#pragma once

#include "algebra/forms/denominatorcontrols.h"

class GestureLabel;
class QLineEdit;

// The controls of one term on the equation line and of the denominator under
// it. Slot D has no X label and no exponent box; an extra row gets its
// fraction controls when its fraction is first opened.
struct TermControls {
    QLineEdit* coefficient = nullptr;
    GestureLabel* xLabel = nullptr;
    QLineEdit* exponent = nullptr;
    QLineEdit* numerator = nullptr;
    GestureLabel* slash = nullptr;
    QLineEdit* denominator = nullptr;
    GestureLabel* dots = nullptr;
    DenominatorControls termDenominator;
    // Whether the term is shown marked: a green X label, or EditD's green frame.
    bool markShown = false;
};
