// TFormTrig: what the mouse and the menus do to a term: its function, its
// argument's sub-terms and its modulus mark.

#include "trig/forms/tformtrig.h"

#include "equationdialog/linewidgets.h"
#include "messages/messagedialogs.h"
#include "platform/widgets/gesture.h"
#include "platform/widgets/gesturelabel.h"
#include "trig/input/trigfunctionname.h"

#include <QAction>
#include <QLineEdit>

namespace {

// A function label widens to this once another function is chosen.
constexpr int FunctionWidth = 29;
// A mark joined to the one before it.
constexpr Qt::GlobalColor JoinedColour = Qt::darkRed;

// Looks at the button alone; the modifiers are left to the two tests below. Those exclude each
// other, and Ctrl + Shift + click, for one, passes neither.
bool leftAlone(const MouseGesture& gesture) {
    return gesture.button == Qt::LeftButton;
}
bool ctrlAlone(const MouseGesture& gesture) {
    return leftAlone(gesture) && gesture.ctrl && !gesture.shift && !gesture.alt;
}
bool altAlone(const MouseGesture& gesture) {
    return leftAlone(gesture) && gesture.alt && !gesture.ctrl && !gesture.shift;
}

} // namespace

void TFormTrig::functionLabelMouseDown(int term, const MouseGesture& gesture) {
    if (term > TrigEquationLayout::FixedTermCount && ctrlAlone(gesture)) {
        // The last term may be the very one clicked, so the handler returns without touching the
        // term's widgets again.
        removeLastTerm();
        return;
    }
    if (altAlone(gesture)) {
        addMark(term);
    }
}

void TFormTrig::ModulusItemClick(int term) {
    if (widgets(term).mark) {
        removeMark(term);
    } else {
        // The layout may refuse the mark; then none is created, and the check below takes the tick
        // off again.
        addMark(term);
    }
    // The item checks itself when chosen; it shows the mark, not the choice.
    checkModulusItem(term);
}

void TFormTrig::chooseFunction(int term, int position) {
    TrigTermWidgets& controls = widgets(term);
    QAction* item = controls.functionItems.at(position);
    // Read before the label is overwritten, to complete the swap. With sin on the label and cos at
    // position 1, choosing position 1 leaves cos on the label and sin in the menu, so no name is
    // lost or doubled.
    const QString shown = controls.function->caption();
    // The menu may have put an accelerator mark into the caption; it is no
    // part of the function's name.
    controls.function->setCaption(TrigFunctionName::withoutAccelerator(item->text()));
    controls.function->resize(FunctionWidth, controls.function->height());
    item->setText(shown);
}

void TFormTrig::Label100MouseEnter(GestureLabel& label) {
    label.setTextColor(HoverColour);
}
void TFormTrig::Label100MouseLeave(GestureLabel& label) {
    label.setTextColor(LineColour);
}
void TFormTrig::Label100ContextPopup(GestureLabel& label) {
    label.setTextColor(LineColour);
}

// Argument sub-terms.

void TFormTrig::LastSubTermItemClick(int term) {
    removeLastSubTerm(term);
}

// The order of the tests matters: subTermRoom() shows a message when it refuses, so it may run
// only after the gesture is known to be Ctrl + click. The screen is tested only for a term that
// has room, and the checked kind comes last.
void TFormTrig::xLabelMouseDown(int term, const MouseGesture& gesture) {
    if (altAlone(gesture)) {
        removeLastSubTerm(term);
        return;
    }
    if (!ctrlAlone(gesture) || !subTermRoom(term) ||
        !widener().mayWiden(TrigEquationLayout::SubTermPitch)) {
        return;
    }
    // "Показательная" and "Логарифм" add nothing.
    switch (widgets(term).checkedKind()) {
    case ArgumentKind::X:
        addSubTerm(term, SubTermKind::X);
        break;
    case ArgumentKind::FreeCoefficient:
        addSubTerm(term, SubTermKind::FreeCoefficient);
        break;
    case ArgumentKind::Exponential:
    case ArgumentKind::Logarithm:
        break;
    }
}

// Only the X kind adds here. Adding a free coefficient checks that kind itself, so Ctrl + click in
// the new box works without a visit to the menu.
void TFormTrig::freeBoxMouseDown(int term, const MouseGesture& gesture) {
    // The screen test refuses here without a word.
    if (ctrlAlone(gesture) && subTermRoom(term) &&
        widener().fits(TrigEquationLayout::SubTermPitch) &&
        widgets(term).checkedKind() == ArgumentKind::X) {
        addSubTerm(term, SubTermKind::X);
    }
}

bool TFormTrig::subTermRoom(int term) {
    // A term's argument holds no more sub-terms than this, however wide the screen.
    if (layout_.canAddSubTerm(term)) {
        return true;
    }
    messages().show(Message::Error4);
    return false;
}

// Tests neither room nor width; the callers have done so. The layout and the widgets must both
// hold the new sub-term before applySteps() places the line.
void TFormTrig::addSubTerm(int term, SubTermKind kind) {
    const CentredStep step = layout_.addSubTerm(term, kind);
    createSubTerm(term, kind);
    if (kind == SubTermKind::FreeCoefficient) {
        TrigTermWidgets& controls = widgets(term);
        // A term takes one free coefficient at a time. X is checked first so that the item
        // disabled next is not left as the chosen kind. The indexes rely on kindItems following
        // the order of ArgumentKind.
        controls.kindItems.at(static_cast<int>(ArgumentKind::X))->setChecked(true);
        controls.kindItems.at(static_cast<int>(ArgumentKind::FreeCoefficient))->setEnabled(false);
    }
    enableLastSubTermItem(term);
    applySteps({step});
    widgets(term).subTerms.back().coefficient->setFocus(Qt::OtherFocusReason);
}

void TFormTrig::removeLastSubTerm(int term) {
    TrigTermWidgets& controls = widgets(term);
    if (controls.subTerms.empty()) {
        return;
    }
    // Read before the widgets are retired, since the entry is gone afterwards. Removing the free
    // coefficient makes its menu item available again.
    const SubTermKind removed = controls.subTerms.back().kind;
    controls.retireLastSubTerm();
    if (removed == SubTermKind::FreeCoefficient) {
        controls.kindItems.at(static_cast<int>(ArgumentKind::FreeCoefficient))->setEnabled(true);
    }
    enableLastSubTermItem(term);
    // The argument is evaluated first, so the layout has already dropped the sub-term when
    // applySteps() places the line.
    applySteps({layout_.removeLastSubTerm(term)});
}

// "Удалить последнее слагаемое" is offered while the term has a sub-term.
void TFormTrig::enableLastSubTermItem(int term) {
    TrigTermWidgets& controls = widgets(term);
    controls.lastSubTermItem->setEnabled(!controls.subTerms.empty());
}

// Modulus marks.

void TFormTrig::addMark(int term) {
    // A mark yields no widening step, so the line is placed directly and not through applySteps().
    if (layout_.addMark(term)) {
        createMark(term);
        placeControls();
    }
}

void TFormTrig::markMouseDown(int term, const MouseGesture& gesture) {
    if (gesture.button == Qt::RightButton && !gesture.shift && !gesture.ctrl && !gesture.alt) {
        removeMark(term);
    }
}

// The term must have a mark; both callers see to that. The layout returns the terms whose marks
// lose their join through this removal, and these take the ordinary colour again. Their sign boxes
// are not shown here.
void TFormTrig::removeMark(int term) {
    destroyMark(term);
    for (int unjoined : layout_.removeMark(term)) {
        widgets(unjoined).mark->setTextColor(MarkColour);
    }
}

void TFormTrig::markDoubleClick(int term) {
    TrigTermWidgets& controls = widgets(term);
    // The layout decides and records the new state; this only makes the colour and the sign box
    // follow it. None leaves both as they were.
    switch (layout_.doubleClickMark(term)) {
    case MarkChange::Joined:
        controls.mark->setTextColor(JoinedColour);
        controls.sign->hide();
        break;
    case MarkChange::Unjoined:
        controls.mark->setTextColor(MarkColour);
        controls.sign->show();
        break;
    case MarkChange::None:
        break;
    }
}

void TFormTrig::Label11MouseEnter(int term) {
    if (layout_.term(term).mark() != MarkState::Joined) {
        widgets(term).mark->setTextColor(HoverColour);
    }
}

void TFormTrig::Label11MouseLeave(int term) {
    // The colour comes from the present state and not from the one on entry, because a double
    // click may have joined or unjoined the mark under the pointer.
    const bool joined = layout_.term(term).mark() == MarkState::Joined;
    widgets(term).mark->setTextColor(joined ? JoinedColour : MarkColour);
}

void TFormTrig::Label11Click(int term) {
    // A joined mark keeps its sign box hidden, so a click on it does nothing.
    if (layout_.term(term).mark() != MarkState::Joined) {
        QLineEdit* sign = widgets(term).sign;
        sign->setVisible(!sign->isVisible());
    }
}
