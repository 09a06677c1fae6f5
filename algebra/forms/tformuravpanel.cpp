// TFormUrav: the add-terms panel and the menu items that add or remove rows
// and denominators.

#include "algebra/forms/tformurav.h"

#include "equationdialog/linewidgets.h"
#include "messages/messagedialogs.h"
#include "platform/numbers.h"
#include "platform/widgets/gesturefilter.h"
#include "platform/widgets/gesturelabel.h"
#include "platform/widgets/guarded.h"

#include <QLineEdit>

// The panel closes before the count is read, so a count that is no whole
// number leaves the focus on "Добавить коэффициенты", the way back to it.
void TFormUrav::ButtonDobavClick() {
    closeAddPanel();
    guarded(runner(), [this] {
        const QString count = countBox()->text();
        addRows(count.isEmpty() ? 0 : Numbers::strToInt(count));
        countBox()->clear();
    });
}

void TFormUrav::N7Click() {
    closeAddPanel();
    addRows(1);
    countBox()->clear();
}

// A count below 1 adds nothing; a count the rows or the screen cannot hold is
// refused whole. The first new row's coefficient box takes the focus.
void TFormUrav::addRows(int count) {
    if (count < 1) {
        return;
    }
    if (count > MaxRowCount - layout_.rowCount()) {
        messages().show(Message::Error4);
        return;
    }
    if (!widener().mayWiden(TermPitch * count)) {
        return;
    }
    const int first = layout_.rowCount() + 1;
    for (int added = 0; added < count; ++added) {
        appendRow();
    }
    controlsAt(SlotC + first).coefficient->setFocus(Qt::OtherFocusReason);
}

void TFormUrav::appendRow() {
    const CentredStep step = layout_.appendRow();
    const int row = layout_.rowCount();
    const QString name = termName(SlotC + row);
    TermControls controls;
    controls.createPowerTerm(*clientArea(), TermControls::rowNames(name));
    controls.speak(SlotC + row, layout_.slotD());
    connect(controls.xLabel->gestures(), &GestureFilter::mouseDown, this,
            [this, row](const MouseGesture& gesture) { Label100MouseDown(row, gesture); });
    connect(controls.xLabel->gestures(), &GestureFilter::doubleClicked, this,
            [this, row] { Label100DblClick(row); });
    connect(controls.xLabel->gestures(), &GestureFilter::entered, this,
            [this, row] { Label100MouseEnter(row); });
    connect(controls.xLabel->gestures(), &GestureFilter::left, this,
            [this, row] { Label100MouseLeave(row); });
    showNow({controls.coefficient, controls.xLabel, controls.exponent});
    rows_.push_back(controls);
    applyStep(step);
}

// The row removed is always the last one, whichever row's X label was clicked.
void TFormUrav::removeLastRow() {
    if (rows_.empty()) {
        return;
    }
    TermControls& row = rows_.back();
    row.termDenominator.retire();
    row.retireBoxes();
    row.xLabel->hide();
    row.xLabel->gestures()->disconnect(this);
    row.xLabel->setObjectName(QString()); // it answers for no row
    retiredLabels_.push_back(row.xLabel);
    rows_.pop_back();
    applyStep(layout_.removeLastRow());
    showMarks();
    showSecondLine();
}

void TFormUrav::N8Click() {
    for (TermControls& row : rows_) {
        row.termDenominator.retire();
        row.retireBoxes();
        retire(row.xLabel);
    }
    rows_.clear();
    applyStep(layout_.removeAllRows());
    showMarks();
    showSecondLine();
}

void TFormUrav::N9Click() {
    for (int position = 1; position <= layout_.termCount(); ++position) {
        controlsAt(position).termDenominator.retire();
    }
    applyStep(layout_.removeAllDenominators());
    showMarks();
    showSecondLine();
}
