#include "trig/forms/tformtrig.h"

#include "equationdialog/linewidgets.h"
#include "messages/messagedialogs.h"
#include "platform/numbers.h"
#include "platform/widgets/gestureedit.h"
#include "platform/widgets/gesturelabel.h"
#include "platform/widgets/guarded.h"
#include "platform/widgets/modalrunner.h"
#include "platform/widgets/screenplacement.h"
#include "trig/forms/triglineentry.h"
#include "trig/input/trigcommit.h"
#include "trig/input/trigfunctionname.h"
#include "trig/model/trigequation.h"

#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRect>

#include <array>
#include <cmath>
#include <functional>

namespace {

constexpr int FirstTerm = 1;
constexpr int SecondTerm = 2;

// The free term's box and "=0" end the equation line at top 72.
constexpr int LineTop = 72;
constexpr int FreeTermWidth = 34;
constexpr int EqualsZeroWidth = 24;
constexpr int EqualsZeroHeight = 23;
constexpr int EqualsZeroFontSize = 15;
// A function label widens to this once another function is chosen.
constexpr int FunctionWidth = 29;
constexpr int HeadingFontSize = 16;

// The controls kept in the middle of the dialog at their places on a dialog
// 490 px wide.
constexpr EquationDialog::Design DialogDesign = {"FormTrig",
                                                 "Label1",
                                                 HeadingFontSize,
                                                 QRect(60, 8, 370, 27),
                                                 QRect(172, 128, 145, 25),
                                                 "ButtonDob",
                                                 QRect(96, 128, 75, 25),
                                                 "EditK",
                                                 QRect(184, 130, 33, 21),
                                                 "Label10",
                                                 QRect(224, 131, 150, 19),
                                                 QRect(136, 176, 217, 17),
                                                 QRect(112, 216, 89, 25),
                                                 "ButtonClose",
                                                 QRect(288, 216, 89, 25)};

// A mark joined to the one before it.
constexpr Qt::GlobalColor JoinedColour = Qt::darkRed;

const QString BadCount = QStringLiteral("Некорректно введено количество корней");
const QString BadSign = QStringLiteral("Некорректно введен знак модуля");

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

TFormTrig::TFormTrig(TrigEquation& equation, ModalRunner& runner, MessageDialogs& messages,
                     QWidget* parent)
    : EquationDialog(DialogDesign, runner, messages,
                     ScreenWidthLimit(TrigEquationLayout::ScreenMargin), parent),
      equation_(equation) {
    createMenu();
    createTerm(FirstTerm);
    createTerm(SecondTerm);
    createControls();
    setFixedSize(TrigEquationLayout::RestWidth, TrigEquationLayout::RestHeight);
    placeControls();
    centreOnScreen(*this);
}

void TFormTrig::createMenu() {
    QMenu* menu = addMainMenu(QStringLiteral("Меню"));
    const auto item = [menu](const char* name, const QString& caption) {
        return addItem(*menu, name, caption);
    };
    connect(item("N5", QStringLiteral("Добавить коэффициент")), &QAction::triggered, this,
            &TFormTrig::N5Click);
    connect(item("N6", QStringLiteral("Удалить коэффициенты")), &QAction::triggered, this,
            &TFormTrig::N6Click);
    connect(item("N7", QStringLiteral("Очистить все")), &QAction::triggered, this,
            &TFormTrig::N7Click);
    connect(addMenuBarItem("NLine", QStringLiteral("Ввести строкой..."),
                           QKeySequence(Qt::CTRL | Qt::Key_L)),
            &QAction::triggered, this, [this] { TrigLineEntry::run(*this, equation_, runner()); });
}

void TFormTrig::createTerm(int term) {
    terms_.push_back(TrigTermWidgets::create(*clientArea(), *this, term));
    connectTerm(term);
}

// The handlers of a term's controls: the fixed terms' own, and those the
// added terms share, told which term is theirs.
struct TFormTrig::TermHandlers {
    using Press = std::function<void(const MouseGesture&)>;
    Press function, xLabel, subTermX, freeBox, mark;
    // None for the first term, whose mark has none before it to join.
    std::function<void()> markDoubleClick;
    std::array<std::function<void()>, TrigTermWidgets::FunctionItemCount> functionItems;
};

TFormTrig::TermHandlers TFormTrig::handlersOf(int term) {
    using Gesture = const MouseGesture&;
    const auto press = [this](void (TFormTrig::*handler)(Gesture)) {
        return [this, handler](Gesture gesture) { (this->*handler)(gesture); };
    };
    const auto act = [this](void (TFormTrig::*handler)()) {
        return [this, handler] { (this->*handler)(); };
    };
    const auto pressOf = [this, term](void (TFormTrig::*handler)(int, Gesture)) {
        return [this, term, handler](Gesture gesture) { (this->*handler)(term, gesture); };
    };
    const auto actOf = [this, term](void (TFormTrig::*handler)(int)) {
        return [this, term, handler] { (this->*handler)(term); };
    };
    switch (term) {
    case FirstTerm:
        return {
            press(&TFormTrig::Label9MouseDown),
            press(&TFormTrig::Label2MouseDown),
            press(&TFormTrig::Label300MouseDown),
            press(&TFormTrig::PEdit1MouseDown),
            press(&TFormTrig::Label1000MouseDown),
            {},
            {act(&TFormTrig::cos1Click), act(&TFormTrig::tg1Click), act(&TFormTrig::ctg1Click)}};
    case SecondTerm:
        return {
            press(&TFormTrig::Label3MouseDown),
            press(&TFormTrig::Label7MouseDown),
            press(&TFormTrig::Label400MouseDown),
            press(&TFormTrig::PEdit2MouseDown),
            press(&TFormTrig::Label2000MouseDown),
            act(&TFormTrig::Label2000DblClick),
            {act(&TFormTrig::cos2Click), act(&TFormTrig::tg2Click), act(&TFormTrig::ctg2Click)}};
    default:
        return {pressOf(&TFormTrig::Label100MouseDown),
                pressOf(&TFormTrig::Label200MouseDown),
                pressOf(&TFormTrig::Label500MouseDown),
                pressOf(&TFormTrig::PEdit3MouseDown),
                pressOf(&TFormTrig::Label3000MouseDown),
                actOf(&TFormTrig::Label3000DblClick),
                {actOf(&TFormTrig::cos3Click), actOf(&TFormTrig::tg3Click),
                 actOf(&TFormTrig::ctg3Click)}};
    }
}

void TFormTrig::connectTerm(int term) {
    TrigTermWidgets& controls = widgets(term);
    GestureLabel* function = controls.function;
    GestureLabel* xLabel = controls.xLabel;
    QMenu* functionMenu = controls.functionMenu;
    QMenu* kindMenu = controls.kindMenu;

    const TermHandlers handlers = handlersOf(term);
    connect(function, &GestureLabel::mouseDown, this, handlers.function);
    connect(xLabel, &GestureLabel::mouseDown, this, handlers.xLabel);
    for (int position = 0; position < TrigTermWidgets::FunctionItemCount; ++position) {
        connect(controls.functionItems.at(position), &QAction::triggered, this,
                handlers.functionItems.at(position));
    }
    connect(controls.modulusItem, &QAction::triggered, this,
            [this, term] { ModulusItemClick(term); });
    connect(controls.lastSubTermItem, &QAction::triggered, this,
            [this, term] { LastSubTermItemClick(term); });

    connectLabel(function, functionMenu);
    connectLabel(xLabel, kindMenu);
}

// A function or "X" label: the hover colours and its menu.
void TFormTrig::connectLabel(GestureLabel* label, QMenu* menu) {
    connect(label, &GestureLabel::entered, this, [this, label] { Label100MouseEnter(*label); });
    connect(label, &GestureLabel::left, this, [this, label] { Label100MouseLeave(*label); });
    connect(label, &GestureLabel::contextMenuRequested, this,
            [this, label, menu](const QPoint& at) {
                Label100ContextPopup(*label);
                menu->popup(at);
            });
}

void TFormTrig::createControls() {
    EditC = lineBox(clientArea(), QStringLiteral("EditC"), LineTop, FreeTermWidth);
    EditC->setAccessibleName(QStringLiteral("Свободный коэффициент"));
    Label15 = lineLabel(clientArea(), QStringLiteral("Label15"), QStringLiteral("=0"),
                        EqualsZeroFontSize, QRect(0, LineTop, EqualsZeroWidth, EqualsZeroHeight));
    createDialogControls();
    connect(addButton(), &QPushButton::clicked, this, &TFormTrig::ButtonDobClick);
    connect(okButton(), &QPushButton::clicked, this, &TFormTrig::ButtonOKClick);
    connect(cancelButton(), &QPushButton::clicked, this, &TFormTrig::ButtonCloseClick);
}

void TFormTrig::createSubTerm(int term, SubTermKind kind) {
    TrigTermWidgets& controls = widgets(term);
    const TrigSubTermWidgets& subTerm = controls.addSubTerm(*clientArea(), term, kind);
    QMenu* kindMenu = controls.kindMenu;
    if (kind == SubTermKind::FreeCoefficient) {
        auto* box = static_cast<GestureEdit*>(subTerm.coefficient);
        connect(box, &GestureEdit::contextMenuRequested, this,
                [kindMenu](const QPoint& at) { kindMenu->popup(at); });
        connect(box, &GestureEdit::mouseDown, this, handlersOf(term).freeBox);
    } else {
        connect(subTerm.xLabel, &GestureLabel::mouseDown, this, handlersOf(term).subTermX);
        connectLabel(subTerm.xLabel, kindMenu);
    }
}

void TFormTrig::createMark(int term) {
    TrigTermWidgets& controls = widgets(term);
    controls.addMark(*clientArea(), term);
    GestureLabel* mark = controls.mark;
    const TermHandlers handlers = handlersOf(term);
    connect(mark, &GestureLabel::mouseDown, this, handlers.mark);
    if (handlers.markDoubleClick) {
        connect(mark, &GestureLabel::doubleClicked, this, handlers.markDoubleClick);
    }
    connect(mark, &GestureLabel::entered, this, [this, term] { Label11MouseEnter(term); });
    connect(mark, &GestureLabel::left, this, [this, term] { Label11MouseLeave(term); });
    connect(mark, &GestureLabel::clicked, this, [this, term] { Label11Click(term); });
    checkModulusItem(term);
}

void TFormTrig::placeControls() {
    placeFrame(height() - menuHeight());

    for (int term = 1; term <= layout_.termCount(); ++term) {
        widgets(term).place(layout_, term);
    }
    moveToX(EditC, layout_.freeTermX());
    moveToX(Label15, layout_.equalsZeroX());
    placeCentred(layout_.growth().centredShift(), 0);
    orderTabs({lineBoxes()});
}

// Every box of the equation line: the terms' boxes, their sub-terms' and
// sign boxes, and the free term.
std::vector<QWidget*> TFormTrig::lineBoxes() {
    std::vector<QWidget*> boxes;
    for (const TrigTermWidgets& controls : terms_) {
        const std::vector<QWidget*> termBoxes = controls.boxes();
        boxes.insert(boxes.end(), termBoxes.begin(), termBoxes.end());
    }
    boxes.push_back(EditC);
    return boxes;
}

void TFormTrig::applySteps(const std::vector<CentredStep>& steps) {
    for (const CentredStep& step : steps) {
        widener().apply(step);
    }
    placeControls();
}

// The add-terms panel.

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

// Function labels.

void TFormTrig::Label9MouseDown(const MouseGesture& gesture) {
    functionLabelMouseDown(FirstTerm, gesture);
}
void TFormTrig::Label3MouseDown(const MouseGesture& gesture) {
    functionLabelMouseDown(SecondTerm, gesture);
}
void TFormTrig::Label100MouseDown(int term, const MouseGesture& gesture) {
    if (ctrlAlone(gesture)) {
        removeLastTerm();
        return;
    }
    functionLabelMouseDown(term, gesture);
}

void TFormTrig::functionLabelMouseDown(int term, const MouseGesture& gesture) {
    if (altAlone(gesture)) {
        addMark(term);
    }
}

void TFormTrig::cos1Click() {
    chooseFunction(FirstTerm, 0);
}
void TFormTrig::tg1Click() {
    chooseFunction(FirstTerm, 1);
}
void TFormTrig::ctg1Click() {
    chooseFunction(FirstTerm, 2);
}
void TFormTrig::cos2Click() {
    chooseFunction(SecondTerm, 0);
}
void TFormTrig::tg2Click() {
    chooseFunction(SecondTerm, 1);
}
void TFormTrig::ctg2Click() {
    chooseFunction(SecondTerm, 2);
}
void TFormTrig::cos3Click(int term) {
    chooseFunction(term, 0);
}
void TFormTrig::tg3Click(int term) {
    chooseFunction(term, 1);
}
void TFormTrig::ctg3Click(int term) {
    chooseFunction(term, 2);
}

void TFormTrig::ModulusItemClick(int term) {
    if (widgets(term).mark) {
        removeMark(term);
    } else {
        addMark(term);
    }
    // The item checks itself when chosen; it shows the mark, not the choice.
    checkModulusItem(term);
}

void TFormTrig::chooseFunction(int term, int position) {
    TrigTermWidgets& controls = widgets(term);
    QAction* item = controls.functionItems.at(position);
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

void TFormTrig::Label2MouseDown(const MouseGesture& gesture) {
    xLabelMouseDown(FirstTerm, gesture);
}
void TFormTrig::Label7MouseDown(const MouseGesture& gesture) {
    xLabelMouseDown(SecondTerm, gesture);
}
void TFormTrig::Label200MouseDown(int term, const MouseGesture& gesture) {
    xLabelMouseDown(term, gesture);
}
void TFormTrig::Label300MouseDown(const MouseGesture& gesture) {
    xLabelMouseDown(FirstTerm, gesture);
}
void TFormTrig::Label400MouseDown(const MouseGesture& gesture) {
    xLabelMouseDown(SecondTerm, gesture);
}
void TFormTrig::Label500MouseDown(int term, const MouseGesture& gesture) {
    xLabelMouseDown(term, gesture);
}
void TFormTrig::PEdit1MouseDown(const MouseGesture& gesture) {
    freeBoxMouseDown(FirstTerm, gesture);
}
void TFormTrig::PEdit2MouseDown(const MouseGesture& gesture) {
    freeBoxMouseDown(SecondTerm, gesture);
}
void TFormTrig::PEdit3MouseDown(int term, const MouseGesture& gesture) {
    freeBoxMouseDown(term, gesture);
}

void TFormTrig::LastSubTermItemClick(int term) {
    removeLastSubTerm(term);
}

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

void TFormTrig::addSubTerm(int term, SubTermKind kind) {
    const CentredStep step = layout_.addSubTerm(term, kind);
    createSubTerm(term, kind);
    if (kind == SubTermKind::FreeCoefficient) {
        TrigTermWidgets& controls = widgets(term);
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
    const SubTermKind removed = controls.subTerms.back().kind;
    controls.retireLastSubTerm();
    if (removed == SubTermKind::FreeCoefficient) {
        controls.kindItems.at(static_cast<int>(ArgumentKind::FreeCoefficient))->setEnabled(true);
    }
    enableLastSubTermItem(term);
    applySteps({layout_.removeLastSubTerm(term)});
}

// "Удалить последнее слагаемое" is offered while the term has a sub-term.
void TFormTrig::enableLastSubTermItem(int term) {
    TrigTermWidgets& controls = widgets(term);
    controls.lastSubTermItem->setEnabled(!controls.subTerms.empty());
}

// Modulus marks.

void TFormTrig::addMark(int term) {
    if (layout_.addMark(term)) {
        createMark(term);
        placeControls();
    }
}

void TFormTrig::Label1000MouseDown(const MouseGesture& gesture) {
    markMouseDown(FirstTerm, gesture);
}
void TFormTrig::Label2000MouseDown(const MouseGesture& gesture) {
    markMouseDown(SecondTerm, gesture);
}
void TFormTrig::Label3000MouseDown(int term, const MouseGesture& gesture) {
    markMouseDown(term, gesture);
}
void TFormTrig::Label2000DblClick() {
    markDoubleClick(SecondTerm);
}
void TFormTrig::Label3000DblClick(int term) {
    markDoubleClick(term);
}

void TFormTrig::markMouseDown(int term, const MouseGesture& gesture) {
    if (gesture.button == Qt::RightButton && !gesture.shift && !gesture.ctrl && !gesture.alt) {
        removeMark(term);
    }
}

void TFormTrig::removeMark(int term) {
    destroyMark(term);
    for (int unjoined : layout_.removeMark(term)) {
        widgets(unjoined).mark->setTextColor(MarkColour);
    }
}

void TFormTrig::markDoubleClick(int term) {
    TrigTermWidgets& controls = widgets(term);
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
    const bool joined = layout_.term(term).mark() == MarkState::Joined;
    widgets(term).mark->setTextColor(joined ? JoinedColour : MarkColour);
}

void TFormTrig::Label11Click(int term) {
    if (layout_.term(term).mark() != MarkState::Joined) {
        QLineEdit* sign = widgets(term).sign;
        sign->setVisible(!sign->isVisible());
    }
}

// Commit, cancel and clearing.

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

void TFormTrig::N6Click() {
    for (int term = layout_.termCount(); term > TrigEquationLayout::FixedTermCount; --term) {
        destroyTerm(term);
    }
    destroyMark(FirstTerm);
    destroyMark(SecondTerm);
    applySteps(layout_.removeAddedTerms());
}

void TFormTrig::clearBoxes() {
    EditC->clear();
    for (const TrigTermWidgets& controls : terms_) {
        controls.clear();
    }
}
