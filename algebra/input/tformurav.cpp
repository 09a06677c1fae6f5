/*
 * Builds the equation input dialog and keeps its widgets in step with layout_, which holds the
 * state of the terms. A click on a label or on slot D's box changes layout_, then showFraction()
 * switches the term's controls between coefficient, fraction and dots, and applyStep() widens or
 * narrows the window and places the controls again. OK collects the box texts with their fraction
 * states, has them read and writes the result to equation_; Cancel leaves equation_ alone. Both
 * may empty the boxes on the way out, as the checkbox says.
 */
#include "algebra/input/tformurav.h"

#include "algebra/input/equationcommit.h"
#include "platform/fonts.h"
#include "platform/widgets/gestureedit.h"
#include "platform/widgets/gesturelabel.h"
#include "platform/widgets/guarded.h"
#include "platform/widgets/screenplacement.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRect>
#include <QStatusBar>

namespace {

// The size below the menu bar, with no term widened; the constructor adds the bar's height on top.
constexpr int ClientWidth = 373;
constexpr int ClientHeight = 286;
constexpr int DialogFontSize = 8;
constexpr int StatusBarHeight = 19;

// The equation line: boxes and labels at top 72, exponents raised to 56.
constexpr int LineTop = 72;
// Raised 16 px above the line; with a height of 21 the exponent box reaches down to 77, just past
// the line's top.
constexpr int ExponentTop = 56;
constexpr int BoxHeight = 21;
constexpr int LabelHeight = 23;
// These widths fit the base places of the layout: A's box covers 24 to 64, its X label starts at
// 67 and its exponent box at 81, ending at 103 before B's box at 107.
constexpr int CoefficientWidth = 40;
constexpr int XLabelWidth = 13;
constexpr int ExponentWidth = 22;
// In slot A the numerator covers 24 to 60, the slash 61 to 67 and the denominator 68 to 104, which
// is why the X label has to move on from 67 to 107.
constexpr int FractionBoxWidth = 36;
constexpr int SlashWidth = 6;
constexpr int DotsWidth = 15;
constexpr int EqualsZeroWidth = 21;
// "Times New Roman" 20 px.
constexpr int LineFontSize = 15;
// "Times New Roman" 16 px.
constexpr int TextFontSize = 12;

// Given as x, y, width, height. The x values are base places: placeControls() adds the centred
// shift to them.
constexpr QRect TitlePlace(48, 8, 264, 19);
// Shares its strip at top 144 with the three places below and overlaps them, so this button and
// the row request are shown in turn.
constexpr QRect AddRowsPlace(120, 144, 145, 25);
constexpr QRect AddPlace(48, 144, 75, 25);
constexpr QRect RowCountPlace(160, 144, 33, 21);
constexpr QRect RowCountTextPlace(208, 144, 127, 19);
constexpr QRect ClearPlace(88, 186, 209, 17);
constexpr QRect OkPlace(72, 226, 89, 25);
constexpr QRect CancelPlace(216, 226, 89, 25);

constexpr Qt::GlobalColor LineColour = Qt::blue;
constexpr Qt::GlobalColor HoverColour = Qt::red;
// The X label of a chain-marked term takes this colour when the pointer leaves it.
constexpr Qt::GlobalColor MarkColour = Qt::darkGreen;

// Slot D's controls stand last among the fixed slots.
constexpr int SlotDIndex = 3;

// A null name stands for a control the slot lacks; createEquationLine() skips those for slot D
// before the name is used.
struct SlotNames {
    const char* coefficient;
    const char* xLabel;
    const char* exponent;
    const char* numerator;
    const char* slash;
    const char* denominator;
    const char* dots;
};
// In the order A, B, C, D, which is also the order of slots_.
constexpr std::array<SlotNames, FixedSlotCount> SlotControlNames = {{
    {"EditA", "Label9", "Edit1", "XEdit1", "Label101", "XEdit2", "Label3"},
    {"EditB", "Label1", "Edit3", "XEdit3", "Label102", "XEdit4", "Label6"},
    {"EditC", "Label2", "Edit5", "XEdit5", "Label103", "XEdit6", "Label7"},
    {"EditD", nullptr, nullptr, "XEdit7", "Label104", "XEdit8", "Label8"},
}};

// Shift + click opens a fraction; with Ctrl held too it is a denominator gesture.
bool opensFraction(const MouseGesture& gesture) {
    return gesture.shift && !gesture.ctrl;
}

void named(QWidget* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
}

// The x of 0 is provisional: placeControls() sets the real one later and keeps the top given here.
GestureLabel* lineLabel(QWidget* parent, const char* name, const QString& caption, int width) {
    auto* label = new GestureLabel(parent);
    named(label, name);
    label->setProgramFont(Fonts::TimesNewRoman, LineFontSize, true);
    label->setCaption(caption);
    label->setTextColor(LineColour);
    label->setCursor(Qt::PointingHandCursor);
    label->setGeometry(0, LineTop, width, LabelHeight);
    return label;
}

QLineEdit* lineEdit(QWidget* parent, const char* name, int top, int width) {
    auto* edit = new QLineEdit(parent);
    named(edit, name);
    edit->setGeometry(0, top, width, BoxHeight);
    return edit;
}

// A label that turns red under the pointer and blue again when it leaves.
void reactToHover(QObject* owner, GestureLabel* label) {
    QObject::connect(label, &GestureLabel::entered, owner,
                     [label] { label->setTextColor(HoverColour); });
    QObject::connect(label, &GestureLabel::left, owner,
                     [label] { label->setTextColor(LineColour); });
}

// Inside a QDialog a push button is auto-default unless told otherwise, and Enter pressed in a box
// could then click it.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, QRect place) {
    auto* pushButton = new QPushButton(caption, parent);
    named(pushButton, name);
    pushButton->setAutoDefault(false);
    pushButton->setGeometry(place);
    return pushButton;
}

// Accepts null, for controls that a term lacks or has not been given yet. The y stays as created,
// so exponents remain raised.
void moveToX(QWidget* control, int x) {
    if (control) {
        control->move(x, control->y());
    }
}

} // namespace

// The order of the calls matters. The menu bar comes first because its height goes into the
// window's size, and clientArea_ must exist before the controls that are its children.
// placeControls() needs the controls, the list in centred_ and the fixed width, and centring on
// the screen needs the final size.
TFormUrav::TFormUrav(AlgebraicEquation& equation, ModalRunner& runner, MessageDialogs& messages,
                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), equation_(equation),
      runner_(runner), widener_(*this, messages, ScreenWidthLimit(ScreenMargin)) {
    setObjectName(QStringLiteral("FormUrav"));
    setWindowTitle(QStringLiteral("Ввод уравнения"));
    setFont(Fonts::mapped(Fonts::MsSansSerif, DialogFontSize));

    createMenus();
    clientArea_ = new QWidget(this);
    createEquationLine();
    createControls();
    setFixedSize(ClientWidth, MainMenu1->sizeHint().height() + ClientHeight);
    placeControls();
    centreOnScreen(*this);
}

void TFormUrav::createMenus() {
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // Keeps the bar inside the window on platforms with a global menu bar, since the window's
    // height and the top of clientArea_ count on it.
    MainMenu1->setNativeMenuBar(false);
    QMenu* columns = MainMenu1->addMenu(QStringLiteral("Графы"));
    const auto item = [columns](const char* name, const QString& caption) {
        QAction* action = columns->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    connect(item("N2", QStringLiteral("Очистить все")), &QAction::triggered, this,
            &TFormUrav::N2Click);
    connect(item("N3", QStringLiteral("Скрыть дробные коэффициенты")), &QAction::triggered, this,
            &TFormUrav::N3Click);
    item("N8", QStringLiteral("Удалить коэффициенты"));
    item("N9", QStringLiteral("Удалить знаменатели"));
    item("N7", QStringLiteral("Добавить коэффициент"));

    // The kinds of EditD's context menu are only ever checked, never read.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto* kinds = new QActionGroup(PopupMenu1);
    kinds->setExclusive(true);
    // Adds a checkable item to the exclusive group, so checking one kind unchecks the one before.
    const auto kind = [this, kinds](const char* name, const QString& caption) {
        QAction* action = PopupMenu1->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        kinds->addAction(action);
        return action;
    };
    kind("ng1", QStringLiteral("Х"))->setChecked(true);
    kind("N4", QStringLiteral("Свободный коэффициент"));
    kind("N5", QStringLiteral("Показательная"));
    kind("N6", QStringLiteral("Логарифм"));
}

// Creates the controls of the four fixed slots and wires their gestures. The controls get their
// tops and sizes here and their x from placeControls().
void TFormUrav::createEquationLine() {
    for (int slot = 0; slot < FixedSlotCount; ++slot) {
        const SlotNames& names = SlotControlNames[slot];
        TermControls& controls = slots_[slot];
        // Slot D has no X label to click, so its box itself must report mouse presses; hence a
        // GestureEdit. Its xLabel and exponent pointers stay null.
        if (slot == SlotDIndex) {
            EditD = new GestureEdit(clientArea_);
            named(EditD, names.coefficient);
            EditD->setGeometry(0, LineTop, CoefficientWidth, BoxHeight);
            controls.coefficient = EditD;
        } else {
            controls.coefficient =
                lineEdit(clientArea_, names.coefficient, LineTop, CoefficientWidth);
            controls.xLabel =
                lineLabel(clientArea_, names.xLabel, QStringLiteral("X"), XLabelWidth);
            controls.exponent = lineEdit(clientArea_, names.exponent, ExponentTop, ExponentWidth);
        }
        controls.numerator = lineEdit(clientArea_, names.numerator, LineTop, FractionBoxWidth);
        controls.slash = lineLabel(clientArea_, names.slash, QStringLiteral("/"), SlashWidth);
        controls.denominator = lineEdit(clientArea_, names.denominator, LineTop, FractionBoxWidth);
        controls.dots = lineLabel(clientArea_, names.dots, QStringLiteral("..."), DotsWidth);
        reactToHover(this, controls.slash);
        reactToHover(this, controls.dots);
    }
    // Second names for controls that slots_ already holds, not further widgets.
    EditA = slots_[SlotA - 1].coefficient;
    EditB = slots_[SlotB - 1].coefficient;
    EditC = slots_[SlotC - 1].coefficient;
    Label9 = slots_[SlotA - 1].xLabel;
    Label1 = slots_[SlotB - 1].xLabel;
    Label2 = slots_[SlotC - 1].xLabel;

    Label15 = lineLabel(clientArea_, "Label15", QStringLiteral("=0"), EqualsZeroWidth);
    Label15->unsetCursor(); // "=0" answers no click

    connect(Label9, &GestureLabel::mouseDown, this, &TFormUrav::Label9MouseDown);
    connect(Label1, &GestureLabel::mouseDown, this, &TFormUrav::Label1MouseDown);
    connect(Label2, &GestureLabel::mouseDown, this, &TFormUrav::Label2MouseDown);
    connect(EditD, &GestureEdit::mouseDown, this, &TFormUrav::EditDMouseDown);
    connect(EditD, &GestureEdit::contextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(at); });

    // A click on the slash closes the slot's fraction, and a click on the dots shows it again. The
    // handlers follow slot order, A to D.
    connect(slots_[0].slash, &GestureLabel::clicked, this, &TFormUrav::Label101Click);
    connect(slots_[1].slash, &GestureLabel::clicked, this, &TFormUrav::Label102Click);
    connect(slots_[2].slash, &GestureLabel::clicked, this, &TFormUrav::Label103Click);
    connect(slots_[3].slash, &GestureLabel::clicked, this, &TFormUrav::Label104Click);
    connect(slots_[0].dots, &GestureLabel::clicked, this, &TFormUrav::Label3Click);
    connect(slots_[1].dots, &GestureLabel::clicked, this, &TFormUrav::Label6Click);
    connect(slots_[2].dots, &GestureLabel::clicked, this, &TFormUrav::Label7Click);
    connect(slots_[3].dots, &GestureLabel::clicked, this, &TFormUrav::Label8Click);

    // A takes no chain mark, so plain hover colours will do. B and C go through the markable
    // handlers, which keep a mark's colour from being lost when the pointer passes over.
    reactToHover(this, Label9);
    connect(Label1, &GestureLabel::entered, this, [this] { markableMouseEnter(SlotB); });
    connect(Label1, &GestureLabel::left, this, [this] { markableMouseLeave(SlotB); });
    connect(Label2, &GestureLabel::entered, this, [this] { markableMouseEnter(SlotC); });
    connect(Label2, &GestureLabel::left, this, [this] { markableMouseLeave(SlotC); });

    // New child widgets would appear together with the dialog. With the fractions still at None,
    // this leaves the coefficient box and hides the fraction's boxes, slash and dots.
    for (int position = 1; position <= layout_.termCount(); ++position) {
        showFraction(position);
    }
}

void TFormUrav::createControls() {
    Label4 = new GestureLabel(clientArea_);
    named(Label4, "Label4");
    Label4->setProgramFont(Fonts::TimesNewRoman, TextFontSize, true);
    Label4->setCaption(QStringLiteral("Введите коэффициенты уравнения:"));
    Label4->setGeometry(TitlePlace);

    ButtonKoef =
        button(clientArea_, "ButtonKoef", QStringLiteral("Добавить коэффициенты"), AddRowsPlace);
    // This button, the count box and its caption start hidden, as they lie where ButtonKoef
    // stands; dropRowRequest() brings back the same state.
    ButtonDobav = button(clientArea_, "ButtonDobav", QStringLiteral("Добавить"), AddPlace);
    ButtonDobav->hide();
    Edit2 = new QLineEdit(clientArea_);
    named(Edit2, "Edit2");
    Edit2->setGeometry(RowCountPlace);
    Edit2->hide();
    Label5 = new GestureLabel(clientArea_);
    named(Label5, "Label5");
    Label5->setProgramFont(Fonts::TimesNewRoman, TextFontSize);
    Label5->setCaption(QStringLiteral("коэффициент(а,ов)"));
    Label5->setGeometry(RowCountTextPlace);
    Label5->hide();

    Ochist = new QCheckBox(QStringLiteral("Очищать графы при закрытии окна"), clientArea_);
    named(Ochist, "Ochist");
    Ochist->setGeometry(ClearPlace);
    Ochist->setChecked(true);

    ButtonOK = button(clientArea_, "ButtonOK", QStringLiteral("ОК"), OkPlace);
    ButtonOtmena = button(clientArea_, "ButtonOtmena", QStringLiteral("Отмена"), CancelPlace);
    connect(ButtonOK, &QPushButton::clicked, this, &TFormUrav::ButtonOKClick);
    connect(ButtonOtmena, &QPushButton::clicked, this, &TFormUrav::ButtonOtmenaClick);

    StatusBar1 = new QStatusBar(clientArea_);
    named(StatusBar1, "StatusBar1");
    StatusBar1->setSizeGripEnabled(false);

    // Pairs the controls that move with the centre with their base x. The status bar is not among
    // them, since it spans the full width.
    centred_ = {{Label4, TitlePlace.x()},        {ButtonOK, OkPlace.x()},
                {ButtonOtmena, CancelPlace.x()}, {ButtonKoef, AddRowsPlace.x()},
                {ButtonDobav, AddPlace.x()},     {Edit2, RowCountPlace.x()},
                {Label5, RowCountTextPlace.x()}, {Ochist, ClearPlace.x()}};
}

// Finds a term's controls by its present position. With two rows, position 5 gives rows_[1] and
// position 6, now slot D, gives slots_[3]. rows_ must hold an entry for each row that layout_
// counts.
TermControls& TFormUrav::controlsAt(int position) {
    if (position <= SlotC) {
        return slots_[position - 1];
    }
    if (position == layout_.slotD()) {
        return slots_[SlotDIndex];
    }
    return rows_[position - SlotC - 1];
}

// Works out each x from layout_ and not from where a control stands now, so calling it repeatedly
// does not add up shifts.
void TFormUrav::placeControls() {
    const int menuHeight = MainMenu1->sizeHint().height();
    MainMenu1->setGeometry(0, 0, width(), menuHeight);
    clientArea_->setGeometry(0, menuHeight, width(), ClientHeight);
    StatusBar1->setGeometry(0, ClientHeight - StatusBarHeight, width(), StatusBarHeight);

    for (int position = 1; position <= layout_.termCount(); ++position) {
        const TermControls& controls = controlsAt(position);
        moveToX(controls.coefficient, layout_.x(position, TermElement::Coefficient));
        // The test has to be made here: moveToX() would pass over the null pointers, but
        // layout_.x() is evaluated first and has no place for these two elements in slot D.
        if (position != layout_.slotD()) {
            moveToX(controls.xLabel, layout_.x(position, TermElement::XLabel));
            moveToX(controls.exponent, layout_.x(position, TermElement::Exponent));
        }
        moveToX(controls.numerator, layout_.x(position, TermElement::Numerator));
        moveToX(controls.slash, layout_.x(position, TermElement::Slash));
        moveToX(controls.denominator, layout_.x(position, TermElement::Denominator));
        moveToX(controls.dots, layout_.x(position, TermElement::Dots));
    }
    moveToX(Label15, layout_.equalsZeroX());
    for (const CentredControl& centred : centred_) {
        // Starts from the base x each time, since centredShift() covers the growth so far and not
        // just the last step.
        moveToX(centred.control, centred.baseX + layout_.growth().centredShift());
    }
}

// The window is resized first because placeControls() reads its width for the menu bar, the client
// area and the status bar.
void TFormUrav::applyStep(const CentredStep& step) {
    widener_.apply(step);
    placeControls();
}

// Derives what is visible from the fraction's state alone, so it can be called after a change that
// layout_ refused.
void TFormUrav::showFraction(int position) {
    const FractionState state = layout_.term(position).fraction;
    const bool shown = state == FractionState::Shown;
    TermControls& controls = controlsAt(position);
    controls.coefficient->setVisible(state == FractionState::None ||
                                     state == FractionState::Emptied);
    // The casts give the list one element type. An extra row has null pointers here until its
    // fraction is first opened.
    for (QWidget* part :
         {static_cast<QWidget*>(controls.numerator), static_cast<QWidget*>(controls.slash),
          static_cast<QWidget*>(controls.denominator)}) {
        if (part) {
            part->setVisible(shown);
        }
    }
    if (controls.dots) {
        controls.dots->setVisible(state == FractionState::Collapsed);
    }
}

void TFormUrav::openFraction(int position) {
    // Both questions come before the first change, so a refusal leaves the coefficient's text and
    // the layout untouched.
    if (!layout_.canOpenFraction(position) || !widener_.mayWiden(0)) {
        return;
    }
    // The coefficient's text is dropped for good: if the fraction is later closed empty, the box
    // comes back empty.
    controlsAt(position).coefficient->clear();
    const CentredStep step = layout_.openFraction(position);
    showFraction(position);
    applyStep(step);
}

// Reads both boxes without a null test, so the term must already have its fraction controls. A
// numerator of 1 over an empty denominator counts as text and collapses to the dots; with both
// empty the coefficient box returns. Either way the line loses 40 px.
void TFormUrav::closeFraction(int position) {
    const TermControls& controls = controlsAt(position);
    const bool holdsText =
        !controls.numerator->text().isEmpty() || !controls.denominator->text().isEmpty();
    const CentredStep step = layout_.closeFraction(position, holdsText);
    showFraction(position);
    applyStep(step);
}

// Leaves the texts alone, so the numerator and denominator reappear as they were when the fraction
// was closed.
void TFormUrav::expandFraction(int position) {
    const CentredStep step = layout_.expandFraction(position);
    showFraction(position);
    applyStep(step);
}

void TFormUrav::Label9MouseDown(const MouseGesture& gesture) {
    // Slot A asks for the left button as well; the handlers of the other three slots go by Shift
    // and Ctrl alone.
    if (opensFraction(gesture) && gesture.button == Qt::LeftButton) {
        openFraction(SlotA);
    }
}

void TFormUrav::Label1MouseDown(const MouseGesture& gesture) {
    if (opensFraction(gesture)) {
        openFraction(SlotB);
    }
}

void TFormUrav::Label2MouseDown(const MouseGesture& gesture) {
    if (opensFraction(gesture)) {
        openFraction(SlotC);
    }
}

void TFormUrav::EditDMouseDown(const MouseGesture& gesture) {
    if (opensFraction(gesture)) {
        // Asked for at the time of the click, because slot D moves one position on with each added
        // row.
        openFraction(layout_.slotD());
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
        // Skips terms whose fraction is not Shown, as closeFraction() would read boxes that a row
        // may not have. Closing changes no position, so the loop can go on.
        if (layout_.term(position).fraction == FractionState::Shown) {
            closeFraction(position);
        }
    }
}

// A marked label keeps its colour under the pointer. The term must have an X label, so slot D must
// not be passed.
void TFormUrav::markableMouseEnter(int position) {
    if (!layout_.term(position).chainMarked) {
        controlsAt(position).xLabel->setTextColor(HoverColour);
    }
}

// Picks the colour from the state at this moment, so a mark set or cleared while the pointer was
// over the label shows correctly once it leaves.
void TFormUrav::markableMouseLeave(int position) {
    controlsAt(position).xLabel->setTextColor(layout_.term(position).chainMarked ? MarkColour
                                                                                 : LineColour);
}

// A box the term lacks yields an empty text, such as slot D's exponent. The values stand in the
// field order of TermTexts.
TermTexts TFormUrav::textsOf(int position) {
    const TermControls& controls = controlsAt(position);
    const auto textOf = [](const QLineEdit* box) { return box ? box->text() : QString(); };
    return TermTexts{textOf(controls.coefficient), textOf(controls.exponent),
                     layout_.term(position).fraction, textOf(controls.numerator),
                     textOf(controls.denominator)};
}

void TFormUrav::ButtonOKClick() {
    // Stands outside the guarded part, so the row request is put away even when the equation is
    // not accepted.
    dropRowRequest();
    guarded(runner_, [this] {
        // In the order A, B, C; the rows follow in line order, row 1 at position 4, and slot D is
        // passed on its own.
        const std::array<TermTexts, EquationCommit::PowerSlotCount> powerSlots{
            textsOf(SlotA), textsOf(SlotB), textsOf(SlotC)};
        std::vector<TermTexts> rows;
        for (int row = 1; row <= layout_.rowCount(); ++row) {
            rows.push_back(textsOf(SlotC + row));
        }
        // Reading comes before writing, clearing and closing: should read() throw, equation_ is
        // not written, the boxes keep their texts and accept() is not reached. The boxes are
        // emptied after the write, when their texts are no longer needed.
        EquationCommit::read(powerSlots, textsOf(layout_.slotD()), rows).writeTo(equation_);
        if (Ochist->isChecked()) {
            clearBoxes();
        }
        accept();
    });
}

// Ends the dialog as rejected without reading the boxes. The checkbox applies here just as it does
// for OK.
void TFormUrav::ButtonOtmenaClick() {
    dropRowRequest();
    if (Ochist->isChecked()) {
        clearBoxes();
    }
    reject();
}

void TFormUrav::N2Click() {
    clearBoxes();
}

// Puts the strip under the equation line back to its starting state, with ButtonKoef in place of
// the count box, its caption and the button beside them.
void TFormUrav::dropRowRequest() {
    Label5->hide();
    ButtonDobav->hide();
    Edit2->hide();
    ButtonKoef->show();
}

// Empties texts and leaves layout_ alone: rows stay, and a Shown or Collapsed fraction keeps its
// state and its width.
void TFormUrav::clearBoxes() {
    for (int position = 1; position <= layout_.termCount(); ++position) {
        const TermControls& controls = controlsAt(position);
        for (QLineEdit* box :
             {controls.coefficient, controls.exponent, controls.numerator, controls.denominator}) {
            // Slot D has no exponent box, and a row may have no fraction boxes yet.
            if (box) {
                box->clear();
            }
        }
    }
}
