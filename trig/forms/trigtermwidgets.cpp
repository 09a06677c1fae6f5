/*
 * Builds, places, reads and removes the controls of one term of the equation line. create makes
 * them all at x = 0 and place later moves them to the columns of the layout; sub-terms and a
 * modulus mark are added on demand. Sub-terms are named by their position in the vector, so only
 * the last can be removed without leaving names out of step. Pointers to controls that a term does
 * not have are null, and the methods that read or place controls test for that or go by the
 * sub-term's kind.
 */
#include "trig/forms/trigtermwidgets.h"

#include "equationdialog/linewidgets.h"
#include "platform/widgets/gestureedit.h"
#include "platform/widgets/gesturelabel.h"
#include "trig/input/trigequationlayout.h"
#include "trig/input/trigfunctionname.h"
#include "trig/input/trigspokennames.h"

#include <QActionGroup>
#include <QLineEdit>
#include <QMenu>

namespace {

constexpr int FirstTerm = 1;
constexpr int SecondTerm = 2;

// The equation line: boxes at top 72, exponents raised as superscripts.
constexpr int LineTop = 72;
constexpr int CoefficientWidth = 34;
// Against the line's top of 72, the function's exponent is raised by 14 pixels and that of x by
// 16.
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
// Nearly twice the 34 pixels of an ordinary coefficient box.
constexpr int FreeCoefficientWidth = 64;

constexpr int FunctionFontSize = 16;
constexpr int BracketFontSize = 15;
constexpr int XFontSize = 14;

// A modulus mark: a bar "__" above the function name, its sign box on it.
constexpr int MarkTop = 45;
constexpr int MarkWidth = 24;
constexpr int MarkHeight = 26;
constexpr int MarkFontSize = 18;
// Three pixels higher than the mark's top of 45, so the box overlaps the bar.
constexpr int SignTop = 42;
constexpr int SignWidth = 14;

QString numbered(const char* stem, int term) {
    return QString::fromLatin1(stem) + QString::number(term);
}
// The underscore keeps names apart: term 1 with sub-term 12 gives 1_12 and term 11 with sub-term 2
// gives 11_2, where plain digits would give 112 for both.
QString numbered(const char* stem, int term, int subTerm) {
    return numbered(stem, term) + QLatin1Char('_') + QString::number(subTerm);
}

// The object names of a term's controls and menus.
struct TermNames {
    // namesOf fills these fields by position, so changing their order here without changing all
    // three of its lists would give controls the wrong names.
    QString coefficient, function, functionExponent, openBracket, argument, xLabel, xExponent,
        closeBracket, functionMenu, kindMenu;
    // The captions of the function menu's items at first, and their names.
    std::array<QString, TrigTermWidgets::FunctionItemCount> functions, items;
};

// The first two terms have fixed names that follow no common pattern; from the third on, names are
// built from the term's number, such as EditKoef3.
TermNames namesOf(int term) {
    switch (term) {
    case FirstTerm:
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
    case SecondTerm:
        // An item's object name does not tell its function: cos2 starts with the caption sin. Code
        // that looks for a function has to read the caption.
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
    default:
        // The item names stay cos3, tg3 and ctg3 for every later term, so they are unique only
        // within one term's menu and must be looked up there.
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
}

void createFunctionMenu(TrigTermWidgets& controls, QWidget& owner, const TermNames& names) {
    controls.functionMenu = new QMenu(&owner);
    controls.functionMenu->setObjectName(names.functionMenu);
    // The functions must be added first, because TrigLineFill takes the first FunctionItemCount
    // actions of the menu as the functions.
    for (int position = 0; position < TrigTermWidgets::FunctionItemCount; ++position) {
        QAction* item = controls.functionMenu->addAction(names.functions.at(position));
        item->setObjectName(names.items.at(position));
        controls.functionItems.at(position) = item;
    }
    controls.functionMenu->addSeparator();
    controls.modulusItem = controls.functionMenu->addAction(QStringLiteral("Знак модуля"));
    controls.modulusItem->setObjectName(QStringLiteral("ModulusItem"));
    controls.modulusItem->setCheckable(true);
}

void createKindMenu(TrigTermWidgets& controls, QWidget& owner, const TermNames& names) {
    // Both arrays follow the order of ArgumentKind: the index is cast to and from the enum, so a
    // new or moved kind must change all three together.
    static const std::array<const char*, ArgumentKindCount> itemNames = {
        "KindX", "KindFree", "KindExponential", "KindLogarithm"};
    static const std::array<QString, ArgumentKindCount> captions = {
        QStringLiteral("X"), QStringLiteral("Свободный коэффициент"),
        QStringLiteral("Показательная"), QStringLiteral("Логарифм")};
    controls.kindMenu = new QMenu(&owner);
    controls.kindMenu->setObjectName(names.kindMenu);
    auto* group = new QActionGroup(controls.kindMenu);
    // Ticking one kind unticks the others, so at most one is ticked at a time.
    group->setExclusive(true);
    for (int kind = 0; kind < ArgumentKindCount; ++kind) {
        QAction* item = controls.kindMenu->addAction(captions.at(kind));
        item->setObjectName(QString::fromLatin1(itemNames.at(kind)));
        item->setCheckable(true);
        group->addAction(item);
        controls.kindItems.at(kind) = item;
    }
    // Ticked from the start, so that a sub-term can be added before any kind has been chosen.
    controls.kindItems.at(static_cast<int>(ArgumentKind::X))->setChecked(true);
    // No radio item: choosing it leaves the checked kind as it is.
    controls.kindMenu->addSeparator();
    controls.lastSubTermItem =
        controls.kindMenu->addAction(QStringLiteral("Удалить последнее слагаемое"));
    controls.lastSubTermItem->setObjectName(QStringLiteral("LastSubTermItem"));
    // A new term has no sub-term to delete, and retireLastSubTerm must not run on an empty list.
    controls.lastSubTermItem->setEnabled(false);
}

} // namespace

QString TrigTermWidgets::functionMenuName(int term) {
    return namesOf(term).functionMenu;
}

// Terms 1 and 2 give PopupMenu3 and PopupMenu4 but term 3 gives PopupKind3, so callers should ask
// here rather than build the name from the number.
QString TrigTermWidgets::kindMenuName(int term) {
    return namesOf(term).kindMenu;
}

// The controls get their final tops and sizes here but all start at x = 0, so place has to follow.
// They also need showNow, since Qt keeps a child hidden when it is added to a parent already on
// screen. The menus belong to menuOwner, not to area.
TrigTermWidgets TrigTermWidgets::create(QWidget& area, QWidget& menuOwner, int term) {
    const TermNames names = namesOf(term);
    const bool first = term == FirstTerm;
    const int functionTop = term == SecondTerm ? SecondFunctionTop : FunctionTop;
    const int functionWidth = first ? FirstFunctionWidth : FunctionWidth;
    // Only the second term starts as cos. The label must be the one function missing from the menu
    // that namesOf gives: term 1 shows sin and offers cos, tg and ctg, while term 2 shows cos and
    // offers sin, tg and ctg.
    const QString function =
        first || term > SecondTerm ? TrigFunctionName::Sin : TrigFunctionName::Cos;

    TrigTermWidgets controls;
    controls.coefficient = lineBox(&area, names.coefficient, LineTop, CoefficientWidth);
    controls.function = pointedLabel(&area, names.function, function, FunctionFontSize,
                                     QRect(0, functionTop, functionWidth, FunctionHeight));
    controls.functionExponent =
        lineBox(&area, names.functionExponent, FunctionExponentTop, ExponentWidth);
    controls.openBracket = lineLabel(&area, names.openBracket, QStringLiteral("("), BracketFontSize,
                                     QRect(0, BracketTop, BracketWidth, BracketHeight));
    controls.argument = lineBox(&area, names.argument, LineTop, CoefficientWidth);
    controls.xLabel = pointedLabel(&area, names.xLabel, QStringLiteral("X"), XFontSize,
                                   QRect(0, XLabelTop, XLabelWidth, XLabelHeight));
    controls.xExponent = lineBox(&area, names.xExponent, XExponentTop, ExponentWidth);
    controls.closeBracket =
        lineLabel(&area, names.closeBracket, QStringLiteral(")"), BracketFontSize,
                  QRect(0, BracketTop, BracketWidth, BracketHeight));
    // TrigLineFill looks boxes up by these same TrigSpokenNames, so a box without its name could
    // not be filled from a line.
    controls.coefficient->setAccessibleName(TrigSpokenNames::coefficient(term));
    controls.functionExponent->setAccessibleName(TrigSpokenNames::functionExponent(term));
    controls.argument->setAccessibleName(TrigSpokenNames::argument(term));
    controls.xExponent->setAccessibleName(TrigSpokenNames::argumentExponent(term));
    createFunctionMenu(controls, menuOwner, names);
    createKindMenu(controls, menuOwner, names);
    return controls;
}

TrigSubTermWidgets& TrigTermWidgets::addSubTerm(QWidget& area, int term, SubTermKind kind) {
    // Positions count from 1 and include the free coefficient: after an x and a free sub-term, the
    // next x in term 3 is EditSubTerm3_3.
    const int position = static_cast<int>(subTerms.size()) + 1;
    TrigSubTermWidgets subTerm;
    subTerm.kind = kind;
    if (kind == SubTermKind::FreeCoefficient) {
        // Named by the term alone, so a second free coefficient in the same term would share its
        // name. This kind gets no X label and no exponent box.
        subTerm.coefficient =
            lineBox<GestureEdit>(&area, numbered("EditFree", term), LineTop, FreeCoefficientWidth);
        subTerm.coefficient->setAccessibleName(TrigSpokenNames::freeCoefficient(term));
    } else {
        subTerm.coefficient =
            lineBox(&area, numbered("EditSubTerm", term, position), LineTop, CoefficientWidth);
        subTerm.xLabel =
            pointedLabel(&area, numbered("LabelSubTermX", term, position), QStringLiteral("X"),
                         XFontSize, QRect(0, XLabelTop, XLabelWidth, XLabelHeight));
        subTerm.exponent = lineBox(&area, numbered("EditSubTermPower", term, position),
                                   XExponentTop, ExponentWidth);
        subTerm.coefficient->setAccessibleName(TrigSpokenNames::subTermCoefficient(term, position));
        subTerm.exponent->setAccessibleName(TrigSpokenNames::subTermExponent(term, position));
    }
    ::showNow({subTerm.coefficient, subTerm.xLabel, subTerm.exponent});
    subTerms.push_back(subTerm);
    // The reference points into the vector and is valid only until the next sub-term is added or
    // this one is removed.
    return subTerms.back();
}

void TrigTermWidgets::addMark(QWidget& area, int term) {
    // Overwrites both pointers, so a term that already has a mark must go through retireMark
    // first, or its old controls would no longer be reachable from here.
    mark = pointedLabel(&area, numbered("LabelMark", term), QStringLiteral("__"), MarkFontSize,
                        QRect(0, MarkTop, MarkWidth, MarkHeight));
    mark->setTextColor(MarkColour);
    sign = lineBox(&area, numbered("EditSign", term), SignTop, SignWidth);
    sign->setAccessibleName(TrigSpokenNames::sign(term));
    // The sign box exists from the start but stays hidden, so code can tell a marked term by the
    // box before any sign is asked for.
    sign->hide();
    mark->show();
}

ArgumentKind TrigTermWidgets::checkedKind() const {
    for (int kind = 0; kind < ArgumentKindCount; ++kind) {
        if (kindItems.at(kind)->isChecked()) {
            return static_cast<ArgumentKind>(kind);
        }
    }
    // Reached only when no item is ticked.
    return ArgumentKind::X;
}

// Moves controls sideways only; their tops stay as set at creation. It has to run again after each
// change that shifts the columns.
void TrigTermWidgets::place(const TrigEquationLayout& layout, int term) const {
    moveToX(coefficient, layout.x(term, TermPart::Coefficient));
    moveToX(function, layout.x(term, TermPart::Function));
    moveToX(functionExponent, layout.x(term, TermPart::FunctionExponent));
    moveToX(openBracket, layout.x(term, TermPart::OpenBracket));
    moveToX(argument, layout.x(term, TermPart::Argument));
    moveToX(xLabel, layout.x(term, TermPart::XLabel));
    moveToX(xExponent, layout.x(term, TermPart::XExponent));
    moveToX(closeBracket, layout.x(term, TermPart::CloseBracket));
    // The layout counts sub-terms from 1 and the vector from 0.
    for (int position = 1; position <= static_cast<int>(subTerms.size()); ++position) {
        const TrigSubTermWidgets& subTerm = subTerms.at(position - 1);
        moveToX(subTerm.coefficient, layout.subTermX(term, position, SubTermPart::Coefficient));
        // A free coefficient has just its one box to move.
        if (subTerm.kind == SubTermKind::X) {
            moveToX(subTerm.xLabel, layout.subTermX(term, position, SubTermPart::XLabel));
            moveToX(subTerm.exponent, layout.subTermX(term, position, SubTermPart::Exponent));
        }
    }
    if (mark) {
        moveToX(mark, layout.markX(term));
        // Moved even while hidden, so that the box is in place when it is shown.
        moveToX(sign, layout.signBoxX(term));
    }
}

std::vector<QWidget*> TrigTermWidgets::boxes() const {
    // The list can hold null pointers: sign without a mark, and the exponent of a free
    // coefficient. Callers must skip them.
    std::vector<QWidget*> found = {coefficient, functionExponent, argument, xExponent, sign};
    for (const TrigSubTermWidgets& subTerm : subTerms) {
        found.insert(found.end(), {subTerm.coefficient, subTerm.exponent});
    }
    return found;
}

void TrigTermWidgets::clear() const {
    // Empties the texts only; the sub-terms, the mark and the chosen function stay.
    clearBoxes({coefficient, functionExponent, argument, xExponent, sign});
    for (const TrigSubTermWidgets& subTerm : subTerms) {
        clearBoxes({subTerm.coefficient, subTerm.exponent});
    }
}

TrigTermTexts TrigTermWidgets::texts() const {
    TrigTermTexts read;
    read.coefficient = coefficient->text();
    read.functionExponent = functionExponent->text();
    // Taken from the label's caption, so it is the function the user sees now, not the one the
    // term was created with.
    read.function = function->caption();
    read.argument = argument->text();
    read.xExponent = xExponent->text();
    for (const TrigSubTermWidgets& subTerm : subTerms) {
        // A free coefficient has no exponent box and reports an empty exponent, which keeps the
        // entries in step with the sub-terms.
        read.subTerms.push_back({subTerm.kind, subTerm.coefficient->text(),
                                 subTerm.exponent ? subTerm.exponent->text() : QString()});
    }
    if (sign) {
        read.sign = sign->text();
    }
    return read;
}

QLineEdit& TrigTermWidgets::box(const TrigBox& named) const {
    // Sub-term 0 stands for the term's own boxes; 1 is the first sub-term, at index 0. A number
    // past the last sub-term makes at() throw std::out_of_range.
    if (named.subTerm != 0) {
        const TrigSubTermWidgets& subTerm = subTerms.at(named.subTerm - 1);
        // The exponent may be asked for only on an x sub-term, as a free coefficient has no such
        // box to refer to.
        return named.subTermPart == SubTermPart::Exponent ? *subTerm.exponent
                                                          : *subTerm.coefficient;
    }
    switch (named.part) {
    case TermPart::FunctionExponent:
        return *functionExponent;
    case TermPart::Argument:
        return *argument;
    case TermPart::XExponent:
        return *xExponent;
    default: // the coefficient; the other parts are labels
        return *coefficient;
    }
}

// Covers the controls made by create; addSubTerm and addMark show their own.
void TrigTermWidgets::showNow() const {
    ::showNow({coefficient, function, functionExponent, openBracket, argument, xLabel, xExponent,
               closeBracket});
}

void TrigTermWidgets::retireLastSubTerm() {
    // Needs at least one sub-term. The reference points into the vector, so the controls are
    // handed over before pop_back ends its life.
    const TrigSubTermWidgets& last = subTerms.back();
    ::retire({last.coefficient, last.xLabel, last.exponent});
    subTerms.pop_back();
}

void TrigTermWidgets::retireSubTerms() {
    while (!subTerms.empty()) {
        retireLastSubTerm();
    }
}

void TrigTermWidgets::retireMark() {
    ::retire({mark, sign});
    // Reset to null because place and texts test these pointers to learn whether the term has a
    // mark.
    mark = nullptr;
    sign = nullptr;
}

void TrigTermWidgets::retire() {
    // Runs for unmarked terms too, when both pointers are null. Afterwards the pointers to the
    // term's own controls and menus are not reset, so this object must not be used again.
    retireMark();
    retireSubTerms();
    ::retire({coefficient, function, functionExponent, openBracket, argument, xLabel, xExponent,
              closeBracket, functionMenu, kindMenu});
}
