#pragma once

#include "notation/lineequation.h"

class QLineEdit;
class TFormTrig;

// Fills the trigonometric dialog with a line's equation by the dialog's own
// gestures, as a user would: one term of the dialog per function term of the
// line, added through "Добавить коэффициент" or the spare ones removed (Ctrl +
// click on an added term's function); each function chosen from its menu; the
// argument's first power of x in the term's own boxes and every further summand
// a sub-term of its kind (Ctrl + click on "X"); a modulus a mark on each of
// its terms (Alt + click on the function), joined by a double click, its sign
// typed into the first mark's sign box; the constant into the free term's box.
class TrigLineFill {
public:
    explicit TrigLineFill(TFormTrig& dialog) : dialog_(dialog) {}

    // Throws LineRefusal when the dialog cannot hold the line: more terms or
    // summands than it takes, or wider than the screen allows.
    void check(const TrigLine& line) const;
    void fill(const TrigLine& line);

private:
    int termCount() const;
    int subTermCount(int term) const;
    QLineEdit* box(const QString& spokenName) const;

    void removeMarks();
    void putTerm(int term, const LineFunction* function);
    void chooseFunction(int term, const QString& name);
    void putArgument(int term, const std::vector<LinePower>& argument);
    void mark(int term, bool joined, LineGroup::Modulus modulus);

    TFormTrig& dialog_;
};
