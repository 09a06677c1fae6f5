#pragma once

class GestureEdit;
class GestureLabel;
class QLineEdit;

// The controls of one inner term of a denominator: an X-power term has a
// coefficient box, an X label and an exponent box, the free coefficient only
// its wide box.
struct InnerTermControls {
    QLineEdit* coefficient = nullptr;
    GestureLabel* xLabel = nullptr;
    QLineEdit* exponent = nullptr;
    GestureEdit* freeCoefficient = nullptr;
};
