#pragma once

class GestureLabel;
class QLineEdit;

// The controls of one term on the equation line. Slot D has no X label and no
// exponent box; an extra row gets its fraction controls when its fraction is
// first opened.
struct TermControls {
    QLineEdit* coefficient = nullptr;
    GestureLabel* xLabel = nullptr;
    QLineEdit* exponent = nullptr;
    QLineEdit* numerator = nullptr;
    GestureLabel* slash = nullptr;
    QLineEdit* denominator = nullptr;
    GestureLabel* dots = nullptr;
};
