#pragma once

#include "algebra/forms/denominatorcontrols.h"
#include "algebra/input/termbox.h"
#include "algebra/input/termtexts.h"

#include <QString>

#include <vector>

class EquationLayout;
class GestureLabel;
class QLineEdit;
class QWidget;

// The controls of one term on the equation line and of the denominator under
// it. Slot D has no X label and no exponent box; an extra row gets its
// fraction controls when its fraction is first opened.
struct TermControls {
    // The object names of a term's controls on the equation line.
    struct Names {
        QString coefficient, xLabel, exponent;
        QString numerator, slash, denominator, dots;
    };
    // The names of a row's controls: "Row2.Coefficient", "Row2.X" and so on.
    static Names rowNames(const QString& stem);

    // The coefficient box, the X label and the exponent box, in area.
    void createPowerTerm(QWidget& area, const Names& names);
    // The fraction's two boxes, its "/" and its "...", in area.
    void createFraction(QWidget& area, const Names& names);
    // Tells a screen reader which term at position, slot D standing at slotD, the boxes belong to.
    void speak(int position, int slotD) const;

    void place(const EquationLayout& layout, int position) const;
    // The coefficient box or the fraction, as the fraction's state shows it.
    void showFraction(FractionState state) const;
    // The boxes on the equation line, in their order.
    std::vector<QWidget*> lineBoxes() const;
    TermTexts texts(FractionState state) const;
    // The box of the given kind; the term has it.
    QLineEdit* box(TermBox::Kind kind) const;
    void clear() const;
    // Retires the controls of a row that is removed, all but its X label.
    void retireBoxes() const;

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
