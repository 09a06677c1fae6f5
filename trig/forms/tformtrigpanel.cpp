// TFormTrig: the add-terms panel and the menu items that add or remove terms.

#include "trig/forms/tformtrig.h"

#include "messages/messagedialogs.h"
#include "platform/numbers.h"
#include "platform/widgets/guarded.h"
#include "platform/widgets/modalrunner.h"

#include <QAction>
#include <QLineEdit>

#include <cmath>

namespace {

const QString BadCount = QStringLiteral("Некорректно введено количество корней");

} // namespace

// A refused count leaves the panel open and the focus in the count box.
void TFormTrig::ButtonDobClick() {
    guardedBox(runner(), *countBox(), [this] {
        const double count = Numbers::strToFloat(countBox()->text());
        if (count < 0.0 || count != std::floor(count)) {
            countBox()->clear();
            runner().showError(BadCount);
            focusRefused(*countBox());
            return;
        }
        const int terms = Numbers::strToInt(countBox()->text());
        closeAddPanel();
        addTerms(terms);
    });
}

void TFormTrig::N5Click() {
    closeAddPanel();
    addTerms(1);
}

void TFormTrig::addTerms(int count) {
    // The record holds no more terms than this, however wide the screen.
    if (!layout_.canAddTerms(count)) {
        messages().show(Message::Error4);
        countBox()->clear();
        return;
    }
    if (!widener().mayWiden(TrigEquationLayout::TermWidthTested * count)) {
        countBox()->clear();
        return;
    }
    const int before = layout_.termCount();
    const CentredStep step = layout_.addTerms(count);
    countBox()->clear();
    for (int term = before + 1; term <= layout_.termCount(); ++term) {
        createTerm(term);
        widgets(term).showNow();
    }
    applySteps({step});
    // The first new term's coefficient box takes the focus.
    if (count > 0) {
        widgets(before + 1).coefficient->setFocus(Qt::OtherFocusReason);
    }
}

void TFormTrig::removeLastTerm() {
    if (layout_.addedTermCount() == 0) {
        return;
    }
    const int last = layout_.termCount();
    destroyTerm(last);
    applySteps(layout_.removeLastTerm());
}

void TFormTrig::destroyTerm(int term) {
    widgets(term).retire();
    terms_.pop_back();
}

void TFormTrig::destroyMark(int term) {
    widgets(term).retireMark();
    checkModulusItem(term);
}

// "Знак модуля" is checked while the term shows its mark.
void TFormTrig::checkModulusItem(int term) {
    TrigTermWidgets& controls = widgets(term);
    controls.modulusItem->setChecked(controls.mark != nullptr);
}

void TFormTrig::N6Click() {
    for (int term = layout_.termCount(); term > TrigEquationLayout::FixedTermCount; --term) {
        destroyTerm(term);
    }
    destroyMark(FirstTerm);
    destroyMark(SecondTerm);
    applySteps(layout_.removeAddedTerms());
}
