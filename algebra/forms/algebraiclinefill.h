#pragma once

#include "notation/lineequation.h"

class QLineEdit;
class TFormUrav;

// Fills the algebraic dialog with a line's equation by the dialog's own
// gestures, as a user would: the x terms go into A, B, C and then into added
// rows, the first constant into D and any further constant into a row with
// the exponent 0; a fraction coefficient opens the term's fraction (Shift +
// click), a decimal one closes a fraction the term shows ("/"). Spare rows
// are removed, unused boxes emptied; denominators and chain marks stay.
class AlgebraicLineFill {
public:
    explicit AlgebraicLineFill(TFormUrav& dialog) : dialog_(dialog) {}

    // Throws LineRefusal when the dialog cannot hold the line: more terms than
    // its rows take, or wider than the screen allows.
    void check(const AlgebraicLine& line) const;
    void fill(const AlgebraicLine& line);

private:
    enum class Fraction { Plain, Shown, Collapsed };

    int rowCount() const;
    int slotD() const;
    QLineEdit* box(const QString& spokenName) const;
    Fraction fractionAt(int position) const;

    void shiftClick(int position);
    void closeFraction(int position);
    void expandFraction(int position);
    void put(int position, const LinePower* term);

    TFormUrav& dialog_;
};
