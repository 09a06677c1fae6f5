// TFormUrav: OK commits the equation line, "Отмена" and "Очистить все" leave
// the record alone.

#include "algebra/forms/tformurav.h"

#include "algebra/input/equationcommit.h"
#include "platform/widgets/gesturelabel.h"
#include "platform/widgets/guarded.h"

#include <QLineEdit>

#include <array>
#include <vector>

TermTexts TFormUrav::textsOf(int position) {
    return controlsAt(position).texts(layout_.term(position).fraction);
}

// The removed rows' labels can be destroyed now, because this click came from the OK button and
// none of them is still handling a press.
void TFormUrav::ButtonOKClick() {
    closeAddPanel();
    for (GestureLabel* label : retiredLabels_) {
        delete label;
    }
    retiredLabels_.clear();
    const auto refused = [this](const TermBox& box) -> QLineEdit& { return refusedBox(box); };
    guardedBoxes<TermBox>(runner(), refused, [this] {
        const std::array<TermTexts, EquationCommit::PowerSlotCount> powerSlots{
            textsOf(SlotA), textsOf(SlotB), textsOf(SlotC)};
        std::vector<TermTexts> rows;
        for (int row = 1; row <= layout_.rowCount(); ++row) {
            rows.push_back(textsOf(SlotC + row));
        }
        // read has to return before writeTo starts, so a refusal raised while reading leaves
        // equation_ unchanged and the dialog open.
        EquationCommit::read(powerSlots, textsOf(layout_.slotD()), rows).writeTo(equation_);
        finish(Accepted);
    });
}

// The box whose text OK refused, shown: a collapsed fraction opens again.
QLineEdit& TFormUrav::refusedBox(const TermBox& box) {
    const bool inFraction =
        box.kind == TermBox::Kind::Numerator || box.kind == TermBox::Kind::Denominator;
    // The box is about to be pointed out to the user, so it can't stay hidden behind "...".
    if (inFraction && layout_.term(box.position).fraction == FractionState::Collapsed) {
        expandFraction(box.position);
    }
    return *controlsAt(box.position).box(box.kind);
}

void TFormUrav::ButtonOtmenaClick() {
    closeAddPanel();
    finish(Rejected);
}

void TFormUrav::N2Click() {
    clearBoxes();
}

// Only the controls are told to clear; layout_ is not touched, so rows, open fractions,
// denominators and marks stay.
void TFormUrav::clearBoxes() {
    for (int position = 1; position <= layout_.termCount(); ++position) {
        controlsAt(position).clear();
    }
}
