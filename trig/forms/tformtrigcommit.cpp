// TFormTrig: OK commits the equation line, "Отмена" and "Очистить все" leave
// the record alone.

#include "trig/forms/tformtrig.h"

#include "platform/widgets/guarded.h"
#include "platform/widgets/modalrunner.h"
#include "trig/input/trigcommit.h"
#include "trig/model/trigequation.h"

#include <QLineEdit>

namespace {

const QString BadSign = QStringLiteral("Некорректно введен знак модуля");

} // namespace

std::vector<TrigTermTexts> TFormTrig::termTexts() {
    std::vector<TrigTermTexts> texts;
    for (int term = 1; term <= layout_.termCount(); ++term) {
        TrigTermTexts read = widgets(term).texts();
        read.mark = layout_.term(term).mark();
        texts.push_back(read);
    }
    return texts;
}

void TFormTrig::ButtonOKClick() {
    const std::vector<TrigTermTexts> texts = termTexts();
    const std::vector<int> badSigns = TrigCommit::badSigns(texts);
    for (std::size_t shown = 0; shown < badSigns.size(); ++shown) {
        runner().showError(BadSign);
    }
    if (!badSigns.empty()) {
        focusBadSign(badSigns);
        return;
    }
    closeAddPanel();
    const auto refused = [this](const TrigBox& box) -> QLineEdit& {
        return box.term == TrigBox::FreeTerm ? *EditC : widgets(box.term).box(box);
    };
    guardedBoxes<TrigBox>(runner(), refused, [this, &texts] {
        TrigCommit::read(texts, EditC->text()).writeTo(equation_);
        finish(Accepted);
    });
}

// The first refused sign that can be put right where it stands takes the
// focus, its sign box shown; a joined mark keeps its sign box hidden.
void TFormTrig::focusBadSign(const std::vector<int>& terms) {
    for (int term : terms) {
        if (layout_.term(term).mark() == MarkState::Present) {
            QLineEdit* sign = widgets(term).sign;
            sign->show();
            focusRefused(*sign);
            return;
        }
    }
}

void TFormTrig::ButtonCloseClick() {
    closeAddPanel();
    finish(Rejected);
}

void TFormTrig::N7Click() {
    clearBoxes();
}

void TFormTrig::clearBoxes() {
    EditC->clear();
    for (const TrigTermWidgets& controls : terms_) {
        controls.clear();
    }
}
