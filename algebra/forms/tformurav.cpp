#include "algebra/forms/tformurav.h"

#include "algebra/forms/algebraiclineentry.h"
#include "algebra/forms/linecontrols.h"
#include "algebra/input/equationcommit.h"
#include "equationdialog/linewidgets.h"
#include "messages/messagedialogs.h"
#include "platform/numbers.h"
#include "platform/widgets/gestureedit.h"
#include "platform/widgets/gesturelabel.h"
#include "platform/widgets/guarded.h"
#include "platform/widgets/screenplacement.h"

#include <QActionGroup>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRect>
#include <QStatusBar>

namespace {

constexpr int ClientWidth = 373;
constexpr int ClientHeight = 286;
constexpr int StatusBarHeight = 19;

constexpr int EqualsZeroWidth = 21;
// "Times New Roman" 16 px.
constexpr int TextFontSize = 12;

// What the second line adds to the dialog's height; the top edge moves up by half of it.
constexpr int SecondLineHeight = 16;
constexpr int SecondLineLift = SecondLineHeight / 2;

constexpr EquationDialog::Design DialogDesign = {"FormUrav",
                                                 "Label4",
                                                 TextFontSize,
                                                 QRect(48, 8, 264, 19),
                                                 QRect(120, 144, 145, 25),
                                                 "ButtonDobav",
                                                 QRect(48, 144, 75, 25),
                                                 "Edit2",
                                                 QRect(160, 144, 33, 21),
                                                 "Label5",
                                                 QRect(208, 144, 127, 19),
                                                 QRect(88, 186, 209, 17),
                                                 QRect(72, 226, 89, 25),
                                                 "ButtonOtmena",
                                                 QRect(216, 226, 89, 25)};

// Slot D's controls stand last among the fixed slots.
constexpr int SlotDIndex = 3;

// The names of the fixed slots' controls in the form's design.
TermControls::Names slotNames(int slot) {
    static constexpr std::array<std::array<const char*, 7>, FixedSlotCount> Names = {{
        {"EditA", "Label9", "Edit1", "XEdit1", "Label101", "XEdit2", "Label3"},
        {"EditB", "Label1", "Edit3", "XEdit3", "Label102", "XEdit4", "Label6"},
        {"EditC", "Label2", "Edit5", "XEdit5", "Label103", "XEdit6", "Label7"},
        {"EditD", "", "", "XEdit7", "Label104", "XEdit8", "Label8"},
    }};
    const auto& names = Names[slot];
    return {QString::fromLatin1(names[0]), QString::fromLatin1(names[1]),
            QString::fromLatin1(names[2]), QString::fromLatin1(names[3]),
            QString::fromLatin1(names[4]), QString::fromLatin1(names[5]),
            QString::fromLatin1(names[6])};
}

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

TFormUrav::TFormUrav(AlgebraicEquation& equation, ModalRunner& runner, MessageDialogs& messages,
                     QWidget* parent)
    : EquationDialog(DialogDesign, runner, messages, ScreenWidthLimit(ScreenMargin), parent),
      equation_(equation) {
    createMenus();
    createEquationLine();
    createControls();
    setFixedSize(ClientWidth, menuHeight() + ClientHeight);
    placeControls();
    centreOnScreen(*this);
}

void TFormUrav::createMenus() {
    QMenu* columns = addMainMenu(QStringLiteral("Графы"));
    const auto item = [columns](const char* name, const QString& caption) {
        return addItem(*columns, name, caption);
    };
    connect(item("N2", QStringLiteral("Очистить все")), &QAction::triggered, this,
            &TFormUrav::N2Click);
    connect(item("N3", QStringLiteral("Скрыть дробные коэффициенты")), &QAction::triggered, this,
            &TFormUrav::N3Click);
    connect(item("N8", QStringLiteral("Удалить коэффициенты")), &QAction::triggered, this,
            &TFormUrav::N8Click);
    connect(item("N9", QStringLiteral("Удалить знаменатели")), &QAction::triggered, this,
            &TFormUrav::N9Click);
    connect(item("N7", QStringLiteral("Добавить коэффициент")), &QAction::triggered, this,
            &TFormUrav::N7Click);
    connect(addMenuBarItem("NLine", QStringLiteral("Ввести строкой..."),
                           QKeySequence(Qt::CTRL | Qt::Key_L)),
            &QAction::triggered, this,
            [this] { AlgebraicLineEntry::run(*this, equation_, runner()); });

    // The kinds of EditD's context menu are only ever checked, never read.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto* kinds = new QActionGroup(PopupMenu1);
    kinds->setExclusive(true);
    const auto kind = [this, kinds](const char* name, const QString& caption) {
        QAction* action = addItem(*PopupMenu1, name, caption);
        action->setCheckable(true);
        kinds->addAction(action);
        return action;
    };
    kind("ng1", QStringLiteral("Х"))->setChecked(true);
    kind("N4", QStringLiteral("Свободный коэффициент"));
    kind("N5", QStringLiteral("Показательная"));
    kind("N6", QStringLiteral("Логарифм"));
}

void TFormUrav::createEquationLine() {
    for (int slot = 0; slot < FixedSlotCount; ++slot) {
        TermControls& controls = slots_[slot];
        const TermControls::Names controlNames = slotNames(slot);
        if (slot == SlotDIndex) {
            EditD = lineBox<GestureEdit>(clientArea(), controlNames.coefficient, LineTop,
                                         CoefficientWidth);
            controls.coefficient = EditD;
        } else {
            controls.createPowerTerm(*clientArea(), controlNames);
        }
        controls.createFraction(*clientArea(), controlNames);
    }
    for (int position = 1; position <= layout_.termCount(); ++position) {
        controlsAt(position).speak(position, layout_.slotD());
    }
    EditA = slots_[SlotA - 1].coefficient;
    EditB = slots_[SlotB - 1].coefficient;
    EditC = slots_[SlotC - 1].coefficient;
    Label9 = slots_[SlotA - 1].xLabel;
    Label1 = slots_[SlotB - 1].xLabel;
    Label2 = slots_[SlotC - 1].xLabel;

    Label15 = termLabel(clientArea(), QStringLiteral("Label15"), QStringLiteral("=0"),
                        EqualsZeroWidth, LineTop);
    Label15->unsetCursor(); // "=0" answers no click

    connect(Label9, &GestureLabel::mouseDown, this, &TFormUrav::Label9MouseDown);
    connect(Label1, &GestureLabel::mouseDown, this, &TFormUrav::Label1MouseDown);
    connect(Label2, &GestureLabel::mouseDown, this, &TFormUrav::Label2MouseDown);
    connect(EditD, &GestureEdit::mouseDown, this, &TFormUrav::EditDMouseDown);
    connect(Label1, &GestureLabel::doubleClicked, this, &TFormUrav::Label1DblClick);
    connect(Label2, &GestureLabel::doubleClicked, this, &TFormUrav::Label2DblClick);
    connect(EditD, &GestureEdit::doubleClicked, this, &TFormUrav::EditDDblClick);
    connect(EditD, &GestureEdit::contextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(at); });

    connect(slots_[0].slash, &GestureLabel::clicked, this, &TFormUrav::Label101Click);
    connect(slots_[1].slash, &GestureLabel::clicked, this, &TFormUrav::Label102Click);
    connect(slots_[2].slash, &GestureLabel::clicked, this, &TFormUrav::Label103Click);
    connect(slots_[3].slash, &GestureLabel::clicked, this, &TFormUrav::Label104Click);
    connect(slots_[0].dots, &GestureLabel::clicked, this, &TFormUrav::Label3Click);
    connect(slots_[1].dots, &GestureLabel::clicked, this, &TFormUrav::Label6Click);
    connect(slots_[2].dots, &GestureLabel::clicked, this, &TFormUrav::Label7Click);
    connect(slots_[3].dots, &GestureLabel::clicked, this, &TFormUrav::Label8Click);

    reactToHover(Label9);
    connect(Label1, &GestureLabel::entered, this, [this] { markableMouseEnter(SlotB); });
    connect(Label1, &GestureLabel::left, this, [this] { markableMouseLeave(SlotB); });
    connect(Label2, &GestureLabel::entered, this, [this] { markableMouseEnter(SlotC); });
    connect(Label2, &GestureLabel::left, this, [this] { markableMouseLeave(SlotC); });

    for (int position = 1; position <= layout_.termCount(); ++position) {
        showFraction(position);
    }
}

void TFormUrav::createControls() {
    createDialogControls();
    connect(okButton(), &QPushButton::clicked, this, &TFormUrav::ButtonOKClick);
    connect(cancelButton(), &QPushButton::clicked, this, &TFormUrav::ButtonOtmenaClick);
    connect(addButton(), &QPushButton::clicked, this, &TFormUrav::ButtonDobavClick);

    StatusBar1 = new QStatusBar(clientArea());
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
}

TermControls& TFormUrav::controlsAt(int position) {
    if (position <= SlotC) {
        return slots_[position - 1];
    }
    if (position == layout_.slotD()) {
        return slots_[SlotDIndex];
    }
    return rows_[position - SlotC - 1];
}

int TFormUrav::positionOf(int term) const {
    return term == SlotDTerm ? layout_.slotD() : term;
}

int TFormUrav::termOf(int position) const {
    return position == layout_.slotD() ? SlotDTerm : position;
}

// The stem of the object names of a term's run-time controls: "A", "B", "C",
// "D" or "Row1" and on.
QString TFormUrav::termName(int position) const {
    static constexpr std::array<const char*, FixedSlotCount> FixedNames = {"A", "B", "C", "D"};
    if (position <= SlotC) {
        return QString::fromLatin1(FixedNames[position - 1]);
    }
    if (position == layout_.slotD()) {
        return QString::fromLatin1(FixedNames[SlotDIndex]);
    }
    return QStringLiteral("Row%1").arg(position - SlotC);
}

int TFormUrav::clientHeight() const {
    return ClientHeight + (secondLine_ ? SecondLineHeight : 0);
}

void TFormUrav::placeControls() {
    placeFrame(clientHeight());
    StatusBar1->setGeometry(0, clientHeight() - StatusBarHeight, width(), StatusBarHeight);

    for (int position = 1; position <= layout_.termCount(); ++position) {
        controlsAt(position).place(layout_, position);
    }
    moveToX(Label15, layout_.equalsZeroX());
    placeCentred(layout_.growth().centredShift(), secondLine_ ? SecondLineHeight : 0);
    orderTabs(lineBoxes());
}

// The boxes of the equation line and those of the denominators' line.
std::vector<std::vector<QWidget*>> TFormUrav::lineBoxes() {
    std::vector<QWidget*> line;
    std::vector<QWidget*> denominators;
    for (int position = 1; position <= layout_.termCount(); ++position) {
        const TermControls& controls = controlsAt(position);
        const std::vector<QWidget*> boxes = controls.lineBoxes();
        line.insert(line.end(), boxes.begin(), boxes.end());
        const std::vector<QWidget*> inner = controls.termDenominator.boxes();
        denominators.insert(denominators.end(), inner.begin(), inner.end());
    }
    return {line, denominators};
}

void TFormUrav::applyStep(const CentredStep& step) {
    widener().apply(step);
    placeControls();
}

void TFormUrav::showFraction(int position) {
    controlsAt(position).showFraction(layout_.term(position).fraction);
}

void TFormUrav::openFraction(int position) {
    if (!layout_.canOpenFraction(position) || !widener().mayWiden(0)) {
        return;
    }
    if (!controlsAt(position).numerator) {
        createRowFraction(position); // a row's first fraction
    }
    controlsAt(position).coefficient->clear();
    const CentredStep step = layout_.openFraction(position);
    showFraction(position);
    applyStep(step);
    controlsAt(position).numerator->setFocus(Qt::OtherFocusReason);
}

void TFormUrav::closeFraction(int position) {
    const TermControls& controls = controlsAt(position);
    const bool holdsText =
        !controls.numerator->text().isEmpty() || !controls.denominator->text().isEmpty();
    const CentredStep step = layout_.closeFraction(position, holdsText);
    showFraction(position);
    applyStep(step);
}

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
        if (layout_.term(position).fraction == FractionState::Shown) {
            closeFraction(position);
        }
    }
}

void TFormUrav::markableMouseEnter(int position) {
    if (!layout_.term(position).chainMarked) {
        controlsAt(position).xLabel->setTextColor(HoverColour);
    }
}

void TFormUrav::markableMouseLeave(int position) {
    controlsAt(position).xLabel->setTextColor(layout_.term(position).chainMarked ? MarkColour
                                                                                 : LineColour);
}

TermTexts TFormUrav::textsOf(int position) {
    return controlsAt(position).texts(layout_.term(position).fraction);
}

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
        EquationCommit::read(powerSlots, textsOf(layout_.slotD()), rows).writeTo(equation_);
        finish(Accepted);
    });
}

// The box whose text OK refused, shown: a collapsed fraction opens again.
QLineEdit& TFormUrav::refusedBox(const TermBox& box) {
    const bool inFraction =
        box.kind == TermBox::Kind::Numerator || box.kind == TermBox::Kind::Denominator;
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

void TFormUrav::clearBoxes() {
    for (int position = 1; position <= layout_.termCount(); ++position) {
        controlsAt(position).clear();
    }
}

void TFormUrav::createRowFraction(int position) {
    const int row = position - SlotC;
    const QString name = termName(position);
    TermControls& controls = controlsAt(position);
    controls.createFraction(*clientArea(), TermControls::rowNames(name));
    controls.speak(position, layout_.slotD());
    connect(controls.slash, &GestureLabel::clicked, this, [this, row] { Label200Click(row); });
    connect(controls.dots, &GestureLabel::clicked, this, [this, row] { Label300Click(row); });
}

void TFormUrav::hangDenominator(int position) {
    if (!layout_.hangDenominator(position)) {
        return;
    }
    createDenominator(position);
    placeControls();
    showSecondLine();
    controlsAt(position).termDenominator.newestBox()->setFocus(Qt::OtherFocusReason);
}

void TFormUrav::createDenominator(int position) {
    const int term = termOf(position);
    DenominatorControls::Handlers handlers{
        [this, term](const MouseGesture& gesture) { Label500MouseDown(term, gesture); },
        [this, term](const MouseGesture& gesture) { Label600MouseDown(term, gesture); },
        [this, term](const MouseGesture& gesture) { Edit100MouseDown(term, gesture); },
        [this, term](InnerTermKind kind) {
            layout_.chooseInnerTermKind(positionOf(term), kind);
            showKinds(positionOf(term));
        }};
    controlsAt(position).termDenominator =
        DenominatorControls(*clientArea(), *this, termName(position), std::move(handlers));
    showKinds(position);
    createInnerTerm(position, 1);
}

void TFormUrav::createInnerTerm(int position, int inner) {
    controlsAt(position).termDenominator.addInnerTerm(layout_.isFreeCoefficient(position, inner),
                                                      position, layout_.slotD());
}

void TFormUrav::addInnerTerm(int position) {
    if (!widener().mayWiden(0) || !layout_.addsInnerTerm(position)) {
        return;
    }
    if (layout_.innerTermsFull(position)) {
        messages().show(Message::Error4);
        return;
    }
    const CentredStep step = layout_.addInnerTerm(position);
    createInnerTerm(position, layout_.term(position).innerTermCount);
    showKinds(position);
    applyStep(step);
    controlsAt(position).termDenominator.newestBox()->setFocus(Qt::OtherFocusReason);
}

void TFormUrav::showKinds(int position) {
    controlsAt(position).termDenominator.showKinds(layout_.term(position).nextKind,
                                                   layout_.canChooseFreeCoefficient(position));
}

void TFormUrav::deleteDenominator(int position) {
    controlsAt(position).termDenominator.retire();
    applyStep(layout_.removeDenominator(position));
    showMarks();
    showSecondLine();
}

// The second line is there while any denominator is: the dialog is taller,
// its top edge higher and the controls below the line lower.
void TFormUrav::showSecondLine() {
    const bool wanted = layout_.hasDenominators();
    if (wanted == secondLine_) {
        return;
    }
    secondLine_ = wanted;
    const int sign = wanted ? 1 : -1;
    const QRect client = geometry();
    placeClient(*this, QRect(client.x(), client.y() - sign * SecondLineLift, client.width(),
                             client.height() + sign * SecondLineHeight));
    placeControls();
}

void TFormUrav::toggleChainMark(int position) {
    layout_.toggleChainMark(position);
    showMarks();
}

// Recolours only the terms whose mark changed, so that a label under the
// pointer keeps its hover colour otherwise.
void TFormUrav::showMarks() {
    for (int position = SlotB; position <= layout_.termCount(); ++position) {
        const bool marked = layout_.term(position).chainMarked;
        TermControls& controls = controlsAt(position);
        if (controls.markShown == marked) {
            continue;
        }
        controls.markShown = marked;
        if (position == layout_.slotD()) {
            showFrame(EditD, marked);
        } else {
            controls.xLabel->setTextColor(marked ? MarkColour : LineColour);
        }
    }
}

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
    connect(controls.xLabel, &GestureLabel::mouseDown, this,
            [this, row](const MouseGesture& gesture) { Label100MouseDown(row, gesture); });
    connect(controls.xLabel, &GestureLabel::doubleClicked, this,
            [this, row] { Label100DblClick(row); });
    connect(controls.xLabel, &GestureLabel::entered, this,
            [this, row] { Label100MouseEnter(row); });
    connect(controls.xLabel, &GestureLabel::left, this, [this, row] { Label100MouseLeave(row); });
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
    row.xLabel->disconnect(this);
    row.xLabel->setObjectName(QString()); // it answers for no row any more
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
