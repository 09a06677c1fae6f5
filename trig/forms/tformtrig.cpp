#include "trig/forms/tformtrig.h"

#include "equationdialog/linewidgets.h"
#include "messages/messagedialogs.h"
#include "platform/numbers.h"
#include "platform/widgets/gestureedit.h"
#include "platform/widgets/gesturelabel.h"
#include "platform/widgets/guarded.h"
#include "platform/widgets/modalrunner.h"
#include "platform/widgets/screenplacement.h"
#include "trig/input/trigcommit.h"
#include "trig/input/trigfunctionname.h"
#include "trig/input/trigspokennames.h"
#include "trig/model/trigequation.h"

#include <QAction>
#include <QActionGroup>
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

// The equation line: boxes at top 72, exponents raised as superscripts.
constexpr int LineTop = 72;
constexpr int CoefficientWidth = 34;
constexpr int FunctionExponentTop = 58;
constexpr int XExponentTop = 56;
constexpr int ExponentWidth = 22;
constexpr int FunctionTop = 71;
constexpr int SecondFunctionTop = 72;
constexpr int FunctionWidth = 29;
constexpr int FirstFunctionWidth = 24;
constexpr int FunctionHeight = 24;
constexpr int BracketTop = 70;
constexpr int BracketWidth = 7;
constexpr int BracketHeight = 23;
constexpr int XLabelTop = 74;
constexpr int XLabelWidth = 13;
constexpr int XLabelHeight = 22;
constexpr int FreeCoefficientWidth = 64;
constexpr int EqualsZeroWidth = 24;
constexpr int EqualsZeroHeight = 23;

constexpr int FunctionFontSize = 16;
constexpr int BracketFontSize = 15;
constexpr int XFontSize = 14;
constexpr int HeadingFontSize = 16;

// A modulus mark: a bar "__" above the function name, its sign box on it.
constexpr int MarkTop = 45;
constexpr int MarkWidth = 24;
constexpr int MarkHeight = 26;
constexpr int MarkFontSize = 18;
constexpr int SignTop = 42;
constexpr int SignWidth = 14;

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

const QString ModulusCaption = QStringLiteral("Знак модуля");
const QString LastSubTermCaption = QStringLiteral("Удалить последнее слагаемое");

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

QString numbered(const char* stem, int term) {
    return QString::fromLatin1(stem) + QString::number(term);
}
QString numbered(const char* stem, int term, int subTerm) {
    return numbered(stem, term) + QLatin1Char('_') + QString::number(subTerm);
}

} // namespace

// The object names of a term's controls and menus; the fixed terms keep the
// names of the form's design, the added ones are numbered by their term.
struct TFormTrig::TermNames {
    QString coefficient, function, functionExponent, openBracket, argument, xLabel, xExponent,
        closeBracket, functionMenu, kindMenu;
    // The captions of the function menu's items at first, and their names.
    std::array<QString, TrigTermWidgets::FunctionItemCount> functions, items;

    static TermNames first() {
        return {QStringLiteral("EditA"),
                QStringLiteral("Label9"),
                QStringLiteral("Edit10"),
                QStringLiteral("Label4"),
                QStringLiteral("Edit1"),
                QStringLiteral("Label2"),
                QStringLiteral("Edit100"),
                QStringLiteral("Label6"),
                QStringLiteral("PopupMenu1"),
                QStringLiteral("PopupMenu3"),
                {TrigFunctionName::Cos, TrigFunctionName::Tg, TrigFunctionName::Ctg},
                {QStringLiteral("cos1"), QStringLiteral("tg1"), QStringLiteral("ctg1")}};
    }
    static TermNames second() {
        return {QStringLiteral("EditB"),
                QStringLiteral("Label3"),
                QStringLiteral("Edit20"),
                QStringLiteral("Label5"),
                QStringLiteral("Edit2"),
                QStringLiteral("Label7"),
                QStringLiteral("Edit200"),
                QStringLiteral("Label8"),
                QStringLiteral("PopupMenu2"),
                QStringLiteral("PopupMenu4"),
                {TrigFunctionName::Sin, TrigFunctionName::Tg, TrigFunctionName::Ctg},
                {QStringLiteral("cos2"), QStringLiteral("tg2"), QStringLiteral("ctg2")}};
    }
    static TermNames added(int term) {
        return {numbered("EditKoef", term),
                numbered("LabelFunction", term),
                numbered("EditPower", term),
                numbered("LabelOpen", term),
                numbered("EditArgument", term),
                numbered("LabelX", term),
                numbered("EditXPower", term),
                numbered("LabelClose", term),
                numbered("PopupFunction", term),
                numbered("PopupKind", term),
                {TrigFunctionName::Cos, TrigFunctionName::Tg, TrigFunctionName::Ctg},
                {QStringLiteral("cos3"), QStringLiteral("tg3"), QStringLiteral("ctg3")}};
    }
};

TFormTrig::TFormTrig(TrigEquation& equation, ModalRunner& runner, MessageDialogs& messages,
                     QWidget* parent)
    : EquationDialog(DialogDesign, runner, messages,
                     ScreenWidthLimit(TrigEquationLayout::ScreenMargin), parent),
      equation_(equation) {
    createMenu();
    createTerm(FirstTerm, TermNames::first());
    createTerm(SecondTerm, TermNames::second());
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
}

void TFormTrig::createTerm(int term, const TermNames& names) {
    TrigTermWidgets controls;
    const bool first = term == FirstTerm;
    const int functionTop = term == SecondTerm ? SecondFunctionTop : FunctionTop;
    const int functionWidth = first ? FirstFunctionWidth : FunctionWidth;
    const QString function =
        first || term > SecondTerm ? TrigFunctionName::Sin : TrigFunctionName::Cos;

    QWidget* area = clientArea();
    controls.coefficient = lineBox(area, names.coefficient, LineTop, CoefficientWidth);
    controls.function = pointedLabel(area, names.function, function, FunctionFontSize,
                                     QRect(0, functionTop, functionWidth, FunctionHeight));
    controls.functionExponent =
        lineBox(area, names.functionExponent, FunctionExponentTop, ExponentWidth);
    controls.openBracket = lineLabel(area, names.openBracket, QStringLiteral("("), BracketFontSize,
                                     QRect(0, BracketTop, BracketWidth, BracketHeight));
    controls.argument = lineBox(area, names.argument, LineTop, CoefficientWidth);
    controls.xLabel = pointedLabel(area, names.xLabel, QStringLiteral("X"), XFontSize,
                                   QRect(0, XLabelTop, XLabelWidth, XLabelHeight));
    controls.xExponent = lineBox(area, names.xExponent, XExponentTop, ExponentWidth);
    controls.closeBracket =
        lineLabel(area, names.closeBracket, QStringLiteral(")"), BracketFontSize,
                  QRect(0, BracketTop, BracketWidth, BracketHeight));
    controls.coefficient->setAccessibleName(TrigSpokenNames::coefficient(term));
    controls.functionExponent->setAccessibleName(TrigSpokenNames::functionExponent(term));
    controls.argument->setAccessibleName(TrigSpokenNames::argument(term));
    controls.xExponent->setAccessibleName(TrigSpokenNames::argumentExponent(term));
    terms_.push_back(controls);

    createFunctionMenu(term, names);
    createKindMenu(term, names);
    connectTerm(term);
}

void TFormTrig::createFunctionMenu(int term, const TermNames& names) {
    TrigTermWidgets& controls = widgets(term);
    controls.functionMenu = new QMenu(this);
    controls.functionMenu->setObjectName(names.functionMenu);
    for (int position = 0; position < TrigTermWidgets::FunctionItemCount; ++position) {
        QAction* item = controls.functionMenu->addAction(names.functions.at(position));
        item->setObjectName(names.items.at(position));
        controls.functionItems.at(position) = item;
    }
    controls.functionMenu->addSeparator();
    controls.modulusItem = controls.functionMenu->addAction(ModulusCaption);
    controls.modulusItem->setObjectName(QStringLiteral("ModulusItem"));
    controls.modulusItem->setCheckable(true);
}

void TFormTrig::createKindMenu(int term, const TermNames& names) {
    static const std::array<const char*, ArgumentKindCount> itemNames = {
        "KindX", "KindFree", "KindExponential", "KindLogarithm"};
    static const std::array<QString, ArgumentKindCount> captions = {
        QStringLiteral("X"), QStringLiteral("Свободный коэффициент"),
        QStringLiteral("Показательная"), QStringLiteral("Логарифм")};
    TrigTermWidgets& controls = widgets(term);
    controls.kindMenu = new QMenu(this);
    controls.kindMenu->setObjectName(names.kindMenu);
    auto* group = new QActionGroup(controls.kindMenu);
    group->setExclusive(true);
    for (int kind = 0; kind < ArgumentKindCount; ++kind) {
        QAction* item = controls.kindMenu->addAction(captions.at(kind));
        item->setObjectName(QString::fromLatin1(itemNames.at(kind)));
        item->setCheckable(true);
        group->addAction(item);
        controls.kindItems.at(kind) = item;
    }
    controls.kindItems.at(static_cast<int>(ArgumentKind::X))->setChecked(true);
    // No radio item: choosing it leaves the checked kind as it is.
    controls.kindMenu->addSeparator();
    controls.lastSubTermItem = controls.kindMenu->addAction(LastSubTermCaption);
    controls.lastSubTermItem->setObjectName(QStringLiteral("LastSubTermItem"));
    controls.lastSubTermItem->setEnabled(false);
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

    for (GestureLabel* label : {function, xLabel}) {
        QMenu* menu = label == function ? functionMenu : kindMenu;
        connect(label, &GestureLabel::entered, this, [this, label] { Label100MouseEnter(*label); });
        connect(label, &GestureLabel::left, this, [this, label] { Label100MouseLeave(*label); });
        connect(label, &GestureLabel::contextMenuRequested, this,
                [this, label, menu](const QPoint& at) {
                    Label100ContextPopup(*label);
                    menu->popup(at);
                });
    }
}

void TFormTrig::createControls() {
    EditC = lineBox(clientArea(), QStringLiteral("EditC"), LineTop, CoefficientWidth);
    EditC->setAccessibleName(QStringLiteral("Свободный коэффициент"));
    Label15 = lineLabel(clientArea(), QStringLiteral("Label15"), QStringLiteral("=0"),
                        BracketFontSize, QRect(0, LineTop, EqualsZeroWidth, EqualsZeroHeight));
    createDialogControls();
    connect(addButton(), &QPushButton::clicked, this, &TFormTrig::ButtonDobClick);
    connect(okButton(), &QPushButton::clicked, this, &TFormTrig::ButtonOKClick);
    connect(cancelButton(), &QPushButton::clicked, this, &TFormTrig::ButtonCloseClick);
}

void TFormTrig::createSubTerm(int term, SubTermKind kind) {
    TrigTermWidgets& controls = widgets(term);
    const int position = static_cast<int>(controls.subTerms.size()) + 1;
    QMenu* kindMenu = controls.kindMenu;
    TrigSubTermWidgets subTerm;
    subTerm.kind = kind;

    if (kind == SubTermKind::FreeCoefficient) {
        auto* box = lineBox<GestureEdit>(clientArea(), numbered("EditFree", term), LineTop,
                                         FreeCoefficientWidth);
        connect(box, &GestureEdit::contextMenuRequested, this,
                [kindMenu](const QPoint& at) { kindMenu->popup(at); });
        connect(box, &GestureEdit::mouseDown, this, handlersOf(term).freeBox);
        box->setAccessibleName(TrigSpokenNames::freeCoefficient(term));
        subTerm.coefficient = box;
    } else {
        subTerm.coefficient = lineBox(clientArea(), numbered("EditSubTerm", term, position),
                                      LineTop, CoefficientWidth);
        GestureLabel* label = pointedLabel(clientArea(), numbered("LabelSubTermX", term, position),
                                           QStringLiteral("X"), XFontSize,
                                           QRect(0, XLabelTop, XLabelWidth, XLabelHeight));
        connect(label, &GestureLabel::mouseDown, this, handlersOf(term).subTermX);
        connect(label, &GestureLabel::entered, this, [this, label] { Label100MouseEnter(*label); });
        connect(label, &GestureLabel::left, this, [this, label] { Label100MouseLeave(*label); });
        connect(label, &GestureLabel::contextMenuRequested, this,
                [this, label, kindMenu](const QPoint& at) {
                    Label100ContextPopup(*label);
                    kindMenu->popup(at);
                });
        subTerm.xLabel = label;
        subTerm.exponent = lineBox(clientArea(), numbered("EditSubTermPower", term, position),
                                   XExponentTop, ExponentWidth);
        subTerm.coefficient->setAccessibleName(TrigSpokenNames::subTermCoefficient(term, position));
        subTerm.exponent->setAccessibleName(TrigSpokenNames::subTermExponent(term, position));
    }
    controls.subTerms.push_back(subTerm);
    showNow({subTerm.coefficient, subTerm.xLabel, subTerm.exponent});
}

void TFormTrig::createMark(int term) {
    TrigTermWidgets& controls = widgets(term);
    controls.mark = pointedLabel(clientArea(), numbered("LabelMark", term), QStringLiteral("__"),
                                 MarkFontSize, QRect(0, MarkTop, MarkWidth, MarkHeight));
    controls.mark->setTextColor(MarkColour);
    controls.sign = lineBox(clientArea(), numbered("EditSign", term), SignTop, SignWidth);
    controls.sign->setAccessibleName(TrigSpokenNames::sign(term));
    controls.sign->hide();
    controls.mark->show();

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

ArgumentKind TFormTrig::checkedKind(int term) {
    const TrigTermWidgets& controls = widgets(term);
    for (int kind = 0; kind < ArgumentKindCount; ++kind) {
        if (controls.kindItems.at(kind)->isChecked()) {
            return static_cast<ArgumentKind>(kind);
        }
    }
    return ArgumentKind::X;
}

void TFormTrig::placeControls() {
    placeFrame(height() - menuHeight());

    for (int term = 1; term <= layout_.termCount(); ++term) {
        TrigTermWidgets& controls = widgets(term);
        moveToX(controls.coefficient, layout_.x(term, TermPart::Coefficient));
        moveToX(controls.function, layout_.x(term, TermPart::Function));
        moveToX(controls.functionExponent, layout_.x(term, TermPart::FunctionExponent));
        moveToX(controls.openBracket, layout_.x(term, TermPart::OpenBracket));
        moveToX(controls.argument, layout_.x(term, TermPart::Argument));
        moveToX(controls.xLabel, layout_.x(term, TermPart::XLabel));
        moveToX(controls.xExponent, layout_.x(term, TermPart::XExponent));
        moveToX(controls.closeBracket, layout_.x(term, TermPart::CloseBracket));
        for (int position = 1; position <= static_cast<int>(controls.subTerms.size()); ++position) {
            const TrigSubTermWidgets& subTerm = controls.subTerms.at(position - 1);
            moveToX(subTerm.coefficient,
                    layout_.subTermX(term, position, SubTermPart::Coefficient));
            if (subTerm.kind == SubTermKind::X) {
                moveToX(subTerm.xLabel, layout_.subTermX(term, position, SubTermPart::XLabel));
                moveToX(subTerm.exponent, layout_.subTermX(term, position, SubTermPart::Exponent));
            }
        }
        if (controls.mark) {
            moveToX(controls.mark, layout_.markX(term));
            moveToX(controls.sign, layout_.signBoxX(term));
        }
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
        boxes.insert(boxes.end(), {controls.coefficient, controls.functionExponent,
                                   controls.argument, controls.xExponent, controls.sign});
        for (const TrigSubTermWidgets& subTerm : controls.subTerms) {
            boxes.insert(boxes.end(), {subTerm.coefficient, subTerm.exponent});
        }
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

void TFormTrig::ButtonDobClick() {
    guarded(runner(), [this] {
        const double count = Numbers::strToFloat(countBox()->text());
        if (count < 0.0 || count != std::floor(count)) {
            countBox()->clear();
            runner().showError(BadCount);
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
        createTerm(term, TermNames::added(term));
        const TrigTermWidgets& controls = widgets(term);
        showNow({controls.coefficient, controls.function, controls.functionExponent,
                 controls.openBracket, controls.argument, controls.xLabel, controls.xExponent,
                 controls.closeBracket});
    }
    applySteps({step});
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
    destroyMark(term);
    destroySubTerms(term);
    const TrigTermWidgets& controls = widgets(term);
    retire({controls.coefficient, controls.function, controls.functionExponent,
            controls.openBracket, controls.argument, controls.xLabel, controls.xExponent,
            controls.closeBracket, controls.functionMenu, controls.kindMenu});
    terms_.pop_back();
}

void TFormTrig::destroySubTerms(int term) {
    TrigTermWidgets& controls = widgets(term);
    for (const TrigSubTermWidgets& subTerm : controls.subTerms) {
        retire({subTerm.coefficient, subTerm.xLabel, subTerm.exponent});
    }
    controls.subTerms.clear();
}

void TFormTrig::destroyMark(int term) {
    TrigTermWidgets& controls = widgets(term);
    retire({controls.mark, controls.sign});
    controls.mark = nullptr;
    controls.sign = nullptr;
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
    switch (checkedKind(term)) {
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
        widener().fits(TrigEquationLayout::SubTermPitch) && checkedKind(term) == ArgumentKind::X) {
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
}

void TFormTrig::removeLastSubTerm(int term) {
    TrigTermWidgets& controls = widgets(term);
    if (controls.subTerms.empty()) {
        return;
    }
    const TrigSubTermWidgets last = controls.subTerms.back();
    controls.subTerms.pop_back();
    retire({last.coefficient, last.xLabel, last.exponent});
    if (last.kind == SubTermKind::FreeCoefficient) {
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
        const TrigTermWidgets& controls = widgets(term);
        TrigTermTexts termTexts;
        termTexts.coefficient = controls.coefficient->text();
        termTexts.functionExponent = controls.functionExponent->text();
        termTexts.function = controls.function->caption();
        termTexts.argument = controls.argument->text();
        termTexts.xExponent = controls.xExponent->text();
        for (const TrigSubTermWidgets& subTerm : controls.subTerms) {
            termTexts.subTerms.push_back({subTerm.kind, subTerm.coefficient->text(),
                                          subTerm.exponent ? subTerm.exponent->text() : QString()});
        }
        termTexts.mark = layout_.term(term).mark();
        if (controls.sign) {
            termTexts.sign = controls.sign->text();
        }
        texts.push_back(termTexts);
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
        return;
    }
    closeAddPanel();
    guarded(runner(), [this, &texts] {
        TrigCommit::read(texts, EditC->text()).writeTo(equation_);
        finish(Accepted);
    });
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
        ::clearBoxes({controls.coefficient, controls.functionExponent, controls.argument,
                      controls.xExponent, controls.sign});
        for (const TrigSubTermWidgets& subTerm : controls.subTerms) {
            ::clearBoxes({subTerm.coefficient, subTerm.exponent});
        }
    }
}
