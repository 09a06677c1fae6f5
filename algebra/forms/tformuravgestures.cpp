// TFormUrav: what the mouse does on the equation line, its fractions, its
// denominators and its chain marks.

#include "algebra/forms/tformurav.h"

#include "equationdialog/linewidgets.h"
#include "messages/messagedialogs.h"
#include "platform/widgets/gesture.h"
#include "platform/widgets/gestureedit.h"
#include "platform/widgets/gesturelabel.h"

#include <QColor>
#include <QLineEdit>

namespace {

// Ctrl + left click hangs a denominator or adds an inner term, whether or not
// Shift is held too.
bool addsDenominatorPart(const MouseGesture& gesture) {
    return gesture.ctrl && gesture.button == Qt::LeftButton;
}

// Shift + click opens a fraction; with Ctrl held too it is a denominator gesture.
bool opensFraction(const MouseGesture& gesture) {
    return gesture.shift && !gesture.ctrl;
}

// EditD's frame: green while slot D is marked, the usual blue scheme otherwise.
void showFrame(QLineEdit* box, bool marked) {
    box->setStyleSheet(
        marked
            ? QStringLiteral("QLineEdit { border: 1px solid %1; }").arg(QColor(MarkColour).name())
            : QString());
}

} // namespace

void TFormUrav::showFraction(int position) {
    controlsAt(position).showFraction(layout_.term(position).fraction);
}

void TFormUrav::openFraction(int position) {
    // Both checks come before any change, so a refused gesture leaves the coefficient and the
    // layout as they were.
    if (!layout_.canOpenFraction(position) || !widener().mayWiden(0)) {
        return;
    }
    if (!controlsAt(position).numerator) {
        createRowFraction(position); // a row's first fraction
    }
    // The typed coefficient is dropped for good: closing the fraction later does not bring it
    // back.
    controlsAt(position).coefficient->clear();
    // The model changes first, since showFraction reads the new state from it; the step is applied
    // once the right boxes are showing.
    const CentredStep step = layout_.openFraction(position);
    showFraction(position);
    applyStep(step);
    controlsAt(position).numerator->setFocus(Qt::OtherFocusReason);
}

// Text in either box counts, so a numerator 3 over an empty denominator is reported as held. The
// texts are not cleared here. The fraction's boxes must exist, which for a row means it was opened
// before.
void TFormUrav::closeFraction(int position) {
    const TermControls& controls = controlsAt(position);
    const bool holdsText =
        !controls.numerator->text().isEmpty() || !controls.denominator->text().isEmpty();
    const CentredStep step = layout_.closeFraction(position, holdsText);
    showFraction(position);
    applyStep(step);
}

// Asks no width limit, so refusedBox can bring the refused box into view at any width. The boxes
// keep what was typed before the collapse.
void TFormUrav::expandFraction(int position) {
    const CentredStep step = layout_.expandFraction(position);
    showFraction(position);
    applyStep(step);
    controlsAt(position).numerator->setFocus(Qt::OtherFocusReason);
}

void TFormUrav::Label9MouseDown(const MouseGesture& gesture) {
    if (addsDenominatorPart(gesture)) {
        hangDenominator(SlotA);
    } else if (opensFraction(gesture) && gesture.button == Qt::LeftButton) {
        openFraction(SlotA);
    }
}

// With Shift any button opens the fraction here, as on slots C and D, while slot A and the rows
// want the left one. Ctrl + Shift + left click hangs a denominator, because that test comes first.
void TFormUrav::Label1MouseDown(const MouseGesture& gesture) {
    if (addsDenominatorPart(gesture)) {
        hangDenominator(SlotB);
    } else if (opensFraction(gesture)) {
        openFraction(SlotB);
    }
}

void TFormUrav::Label2MouseDown(const MouseGesture& gesture) {
    if (addsDenominatorPart(gesture)) {
        hangDenominator(SlotC);
    } else if (opensFraction(gesture)) {
        openFraction(SlotC);
    }
}

void TFormUrav::EditDMouseDown(const MouseGesture& gesture) {
    if (addsDenominatorPart(gesture)) {
        hangDenominator(layout_.slotD());
    } else if (opensFraction(gesture)) {
        openFraction(layout_.slotD());
    }
}

void TFormUrav::Label1DblClick() {
    toggleChainMark(SlotB);
}

void TFormUrav::Label2DblClick() {
    toggleChainMark(SlotC);
}

void TFormUrav::EditDDblClick() {
    toggleChainMark(layout_.slotD());
}

// Row 2 is position 3 + 2 = 5. The row clicked matters for the first two gestures only; the right
// click takes the last row, whichever label was pressed.
void TFormUrav::Label100MouseDown(int row, const MouseGesture& gesture) {
    const int position = SlotC + row;
    if (addsDenominatorPart(gesture)) {
        hangDenominator(position);
    } else if (opensFraction(gesture) && gesture.button == Qt::LeftButton) {
        openFraction(position);
    } else if (!gesture.shift && !gesture.ctrl && gesture.button == Qt::RightButton) {
        removeLastRow();
    }
}

void TFormUrav::Label100DblClick(int row) {
    toggleChainMark(SlotC + row);
}

void TFormUrav::Label100MouseEnter(int row) {
    markableMouseEnter(SlotC + row);
}

void TFormUrav::Label100MouseLeave(int row) {
    markableMouseLeave(SlotC + row);
}

void TFormUrav::Label200Click(int row) {
    closeFraction(SlotC + row);
}

void TFormUrav::Label300Click(int row) {
    expandFraction(SlotC + row);
}

void TFormUrav::Label500MouseDown(int term, const MouseGesture& gesture) {
    if (gesture.button == Qt::RightButton) {
        // The term is turned into a position now, since rows may have moved slot D after the bar
        // was made.
        deleteDenominator(positionOf(term));
    }
}

void TFormUrav::Label600MouseDown(int term, const MouseGesture& gesture) {
    if (addsDenominatorPart(gesture)) {
        addInnerTerm(positionOf(term));
    }
}

void TFormUrav::Edit100MouseDown(int term, const MouseGesture& gesture) {
    if (addsDenominatorPart(gesture)) {
        addInnerTerm(positionOf(term));
    }
}

void TFormUrav::Label101Click() {
    closeFraction(SlotA);
}

void TFormUrav::Label102Click() {
    closeFraction(SlotB);
}

void TFormUrav::Label103Click() {
    closeFraction(SlotC);
}

void TFormUrav::Label104Click() {
    closeFraction(layout_.slotD());
}

void TFormUrav::Label3Click() {
    expandFraction(SlotA);
}

void TFormUrav::Label6Click() {
    expandFraction(SlotB);
}

void TFormUrav::Label7Click() {
    expandFraction(SlotC);
}

void TFormUrav::Label8Click() {
    expandFraction(layout_.slotD());
}

void TFormUrav::N3Click() {
    for (int position = 1; position <= layout_.termCount(); ++position) {
        // Collapsed fractions and plain coefficients are passed over, so a row without fraction
        // boxes never reaches closeFraction.
        if (layout_.term(position).fraction == FractionState::Shown) {
            closeFraction(position);
        }
    }
}

// Only for terms with an X label; slot D has none, and its pointer is null.
void TFormUrav::markableMouseEnter(int position) {
    if (!layout_.term(position).chainMarked) {
        controlsAt(position).xLabel->setTextColor(HoverColour);
    }
}

void TFormUrav::markableMouseLeave(int position) {
    // The colour is taken from the model on leaving, because a double click may have changed the
    // mark while the pointer was on the label.
    controlsAt(position).xLabel->setTextColor(layout_.term(position).chainMarked ? MarkColour
                                                                                 : LineColour);
}

void TFormUrav::hangDenominator(int position) {
    if (!layout_.hangDenominator(position)) {
        return;
    }
    createDenominator(position);
    // showSecondLine places the controls only when the second line appears. Under a line that
    // already has a denominator, this call is the one that places the new controls.
    placeControls();
    showSecondLine();
    controlsAt(position).termDenominator.newestBox()->setFocus(Qt::OtherFocusReason);
}

void TFormUrav::addInnerTerm(int position) {
    // These two refusals are silent; only a full denominator brings a message. In all three cases
    // the layout is unchanged.
    if (!widener().mayWiden(0) || !layout_.addsInnerTerm(position)) {
        return;
    }
    if (layout_.innerTermsFull(position)) {
        messages().show(Message::Error4);
        return;
    }
    const CentredStep step = layout_.addInnerTerm(position);
    // The count already includes the new inner term, so it is also that term's number.
    createInnerTerm(position, layout_.term(position).innerTermCount);
    // The next kind and the offer of a free coefficient may differ after the addition, so the menu
    // is set again.
    showKinds(position);
    applyStep(step);
    controlsAt(position).termDenominator.newestBox()->setFocus(Qt::OtherFocusReason);
}

void TFormUrav::showKinds(int position) {
    controlsAt(position).termDenominator.showKinds(layout_.term(position).nextKind,
                                                   layout_.canChooseFreeCoefficient(position));
}

void TFormUrav::deleteDenominator(int position) {
    // The controls go before applyStep, which places what each denominator still holds and puts
    // its boxes in the tab order.
    controlsAt(position).termDenominator.retire();
    applyStep(layout_.removeDenominator(position));
    // Marks depend on a denominator to their left, so the model's marks are compared again once
    // one is gone.
    showMarks();
    showSecondLine();
}

void TFormUrav::toggleChainMark(int position) {
    // layout_ decides what the double click changes; showMarks finds the differences itself, be it
    // none or several.
    layout_.toggleChainMark(position);
    showMarks();
}

// Recolours only the terms whose mark changed, so that a label under the
// pointer keeps its hover colour otherwise.
void TFormUrav::showMarks() {
    // Starts at slot B because slot A takes no mark.
    for (int position = SlotB; position <= layout_.termCount(); ++position) {
        const bool marked = layout_.term(position).chainMarked;
        TermControls& controls = controlsAt(position);
        if (controls.markShown == marked) {
            continue;
        }
        controls.markShown = marked;
        // Slot D has no X label to colour, so its box gets the frame instead.
        if (position == layout_.slotD()) {
            showFrame(EditD, marked);
        } else {
            controls.xLabel->setTextColor(marked ? MarkColour : LineColour);
        }
    }
}
