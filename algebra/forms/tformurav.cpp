/*
 * Builds the algebraic input dialog and keeps its widgets in step with layout_, the model of which
 * terms, fractions and denominators exist. A change is made in layout_, the widgets are created or
 * shown to match, and placeControls then sets the places anew from the model. Terms are addressed
 * by position, counted from 1 along the line. Slot D's position shifts as rows come and go, so the
 * handlers of a denominator hold a term number and turn it into a position when they run.
 */
#include "algebra/forms/tformurav.h"

#include "algebra/forms/algebraiclineentry.h"
#include "algebra/forms/linecontrols.h"
#include "equationdialog/linewidgets.h"
#include "platform/widgets/gestureedit.h"
#include "platform/widgets/gesturefilter.h"
#include "platform/widgets/gesturelabel.h"
#include "platform/widgets/screenplacement.h"

#include <QActionGroup>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRect>
#include <QStatusBar>

namespace {

// The client size at rest. The menu bar is not counted in it; the constructor adds menuHeight().
constexpr int ClientWidth = 373;
constexpr int ClientHeight = 286;
constexpr int StatusBarHeight = 19;

constexpr int EqualsZeroWidth = 21;
// "Times New Roman" 16 px.
constexpr int TextFontSize = 12;

// What the second line adds to the dialog's height; the top edge moves up by half of it.
constexpr int SecondLineHeight = 16;
// 16 / 2 = 8: the top edge rises by 8 and the bottom edge sinks by 8, so the middle of the dialog
// stays where it was.
constexpr int SecondLineLift = SecondLineHeight / 2;

// The entries go by position and have to keep the order Design expects. The lowest rectangles end
// at 226 + 25 = 251, clear of the status bar, which starts at 286 - 19 = 267.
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
    // Each row follows the member order of TermControls::Names, because the return below fills
    // that struct by position, and the rows follow the order of slots_. The names can't be
    // computed from the slot: the X labels run Label9, Label1, Label2.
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

} // namespace

// The record is held by reference, so it has to outlive the dialog.
TFormUrav::TFormUrav(AlgebraicEquation& equation, ModalRunner& runner, MessageDialogs& messages,
                     QWidget* parent)
    : EquationDialog(DialogDesign, runner, messages, ScreenWidthLimit(ScreenMargin), parent),
      equation_(equation) {
    createMenus();
    createEquationLine();
    createControls();
    // The size is set between the two steps that depend on it: menuHeight() needs the menus made
    // above, and placeControls stretches the status bar over width().
    setFixedSize(ClientWidth, menuHeight() + ClientHeight);
    placeControls();
    // Centring comes last, when the dialog has its final size.
    centreOnScreen(*this);
}

void TFormUrav::createMenus() {
    addMainMenu<TFormUrav>(
        QStringLiteral("Графы"),
        {{"N2", QStringLiteral("Очистить все"), &TFormUrav::N2Click},
         {"N3", QStringLiteral("Скрыть дробные коэффициенты"), &TFormUrav::N3Click},
         {"N8", QStringLiteral("Удалить коэффициенты"), &TFormUrav::N8Click},
         {"N9", QStringLiteral("Удалить знаменатели"), &TFormUrav::N9Click},
         {"N7", QStringLiteral("Добавить коэффициент"), &TFormUrav::N7Click}});
    addMenuBarItem("NLine", QStringLiteral("Ввести строкой..."), QKeySequence(Qt::CTRL | Qt::Key_L),
                   [this] { AlgebraicLineEntry::run(*this, equation_, runner()); });

    // The kinds of EditD's context menu are only ever checked, never read.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // In an exclusive group, checking one kind unchecks the one before it, so the menu shows a
    // single choice.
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

// Creates the fixed slots' widgets, connects them and brings their fractions into the state
// layout_ starts with. Nothing but the widgets' top and size is settled here; the places along the
// line come from placeControls, which needs all of these widgets.
void TFormUrav::createEquationLine() {
    for (int slot = 0; slot < FixedSlotCount; ++slot) {
        TermControls& controls = slots_[slot];
        const TermControls::Names controlNames = slotNames(slot);
        if (slot == SlotDIndex) {
            // Slot D has no X label, so its box takes the gestures itself. The one widget is kept
            // twice: in EditD for its gestures(), and in controls.coefficient for the code that
            // treats all terms alike.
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
    // Second pointers to widgets the slots already hold, not further widgets; both have to be kept
    // pointing at the same one.
    EditA = slots_[SlotA - 1].coefficient;
    EditB = slots_[SlotB - 1].coefficient;
    EditC = slots_[SlotC - 1].coefficient;
    Label9 = slots_[SlotA - 1].xLabel;
    Label1 = slots_[SlotB - 1].xLabel;
    Label2 = slots_[SlotC - 1].xLabel;

    Label15 = termLabel(clientArea(), QStringLiteral("Label15"), QStringLiteral("=0"),
                        EqualsZeroWidth, LineTop);
    Label15->unsetCursor(); // "=0" answers no click

    // Label9 gets no double click below: marks go to terms right of a denominator, and nothing
    // stands left of slot A.
    connect(Label9->gestures(), &GestureFilter::mouseDown, this, &TFormUrav::Label9MouseDown);
    connect(Label1->gestures(), &GestureFilter::mouseDown, this, &TFormUrav::Label1MouseDown);
    connect(Label2->gestures(), &GestureFilter::mouseDown, this, &TFormUrav::Label2MouseDown);
    connect(EditD->gestures(), &GestureFilter::mouseDown, this, &TFormUrav::EditDMouseDown);
    connect(Label1->gestures(), &GestureFilter::doubleClicked, this, &TFormUrav::Label1DblClick);
    connect(Label2->gestures(), &GestureFilter::doubleClicked, this, &TFormUrav::Label2DblClick);
    connect(EditD->gestures(), &GestureFilter::doubleClicked, this, &TFormUrav::EditDDblClick);
    connect(EditD->gestures(), &GestureFilter::contextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(at); });

    // The fixed slots have their fraction controls from the start, so these are connected once
    // here; a row's are connected in createRowFraction.
    connect(slots_[0].slash->gestures(), &GestureFilter::clicked, this, &TFormUrav::Label101Click);
    connect(slots_[1].slash->gestures(), &GestureFilter::clicked, this, &TFormUrav::Label102Click);
    connect(slots_[2].slash->gestures(), &GestureFilter::clicked, this, &TFormUrav::Label103Click);
    connect(slots_[3].slash->gestures(), &GestureFilter::clicked, this, &TFormUrav::Label104Click);
    connect(slots_[0].dots->gestures(), &GestureFilter::clicked, this, &TFormUrav::Label3Click);
    connect(slots_[1].dots->gestures(), &GestureFilter::clicked, this, &TFormUrav::Label6Click);
    connect(slots_[2].dots->gestures(), &GestureFilter::clicked, this, &TFormUrav::Label7Click);
    connect(slots_[3].dots->gestures(), &GestureFilter::clicked, this, &TFormUrav::Label8Click);

    // Slot A never carries a mark, so the plain hover reaction will do. Slots B and C go through
    // the markable handlers, which keep the hover from painting over a mark's colour.
    reactToHover(Label9);
    connect(Label1->gestures(), &GestureFilter::entered, this,
            [this] { markableMouseEnter(SlotB); });
    connect(Label1->gestures(), &GestureFilter::left, this, [this] { markableMouseLeave(SlotB); });
    connect(Label2->gestures(), &GestureFilter::entered, this,
            [this] { markableMouseEnter(SlotC); });
    connect(Label2->gestures(), &GestureFilter::left, this, [this] { markableMouseLeave(SlotC); });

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

// Slot D is tested before the rows because its position also lies beyond SlotC. With two rows,
// positions 4 and 5 give rows_[0] and rows_[1], and position 6 gives slot D. The reference may
// point into rows_, so don't hold it while rows are added or removed.
TermControls& TFormUrav::controlsAt(int position) {
    if (position <= SlotC) {
        return slots_[position - 1];
    }
    if (position == layout_.slotD()) {
        return slots_[SlotDIndex];
    }
    return rows_[position - SlotC - 1];
}

// Call this when the position is needed and don't store the result for slot D, which another row
// would make stale.
int TFormUrav::positionOf(int term) const {
    return term == SlotDTerm ? layout_.slotD() : term;
}

// The inverse of positionOf: slot D becomes 0 wherever it stands, other terms keep their position
// as their number.
int TFormUrav::termOf(int position) const {
    return position == layout_.slotD() ? SlotDTerm : position;
}

// The stem of the object names of a term's run-time controls: "A", "B", "C",
// "D" or "Row1" and on.
QString TFormUrav::termName(int position) const {
    // Slot D stays "D" however far the rows push it, and a row's number is its position less 3, so
    // position 5 gives "Row2".
    static constexpr std::array<const char*, FixedSlotCount> FixedNames = {"A", "B", "C", "D"};
    if (position <= SlotC) {
        return QString::fromLatin1(FixedNames[position - 1]);
    }
    if (position == layout_.slotD()) {
        return QString::fromLatin1(FixedNames[SlotDIndex]);
    }
    return QStringLiteral("Row%1").arg(position - SlotC);
}

// 286 at rest, 286 + 16 = 302 with the second line; the status bar's top then goes from 267 to
// 283.
int TFormUrav::clientHeight() const {
    return ClientHeight + (secondLine_ ? SecondLineHeight : 0);
}

// Reads layout_, secondLine_ and width() as they stand, so all three have to be up to date before
// the call.
void TFormUrav::placeControls() {
    placeFrame(clientHeight());
    StatusBar1->setGeometry(0, clientHeight() - StatusBarHeight, width(), StatusBarHeight);

    for (int position = 1; position <= layout_.termCount(); ++position) {
        controlsAt(position).place(layout_, position);
    }
    moveToX(Label15, layout_.equalsZeroX());
    // The whole extra height is passed, not the latest change, so a repeated call passes the same
    // value again.
    placeCentred(layout_.growth().centredShift(), secondLine_ ? SecondLineHeight : 0);
    orderTabs(lineBoxes());
}

// The boxes of the equation line and those of the denominators' line.
std::vector<std::vector<QWidget*>> TFormUrav::lineBoxes() {
    // Both lists go by position, so the rows' boxes fall between those of slot C and slot D,
    // although rows_ is stored apart from slots_.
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

// The step comes from a layout_ method that has already changed the model. The window takes it
// first, because placeControls uses the window's current width.
void TFormUrav::applyStep(const CentredStep& step) {
    widener().apply(step);
    placeControls();
}

// Only for an extra row whose fraction controls don't exist yet; a second call would create and
// connect another set. The caller shows and places them.
void TFormUrav::createRowFraction(int position) {
    const int row = position - SlotC;
    const QString name = termName(position);
    TermControls& controls = controlsAt(position);
    controls.createFraction(*clientArea(), TermControls::rowNames(name));
    controls.speak(position, layout_.slotD());
    // The handlers keep the row number rather than a reference to the controls, which would dangle
    // once rows_ reallocates.
    connect(controls.slash->gestures(), &GestureFilter::clicked, this,
            [this, row] { Label200Click(row); });
    connect(controls.dots->gestures(), &GestureFilter::clicked, this,
            [this, row] { Label300Click(row); });
}

// layout_ must already hold the denominator, since its next kind and its first inner term are read
// from there. The caller places the new controls.
void TFormUrav::createDenominator(int position) {
    // If slot D gets its denominator at position 4 and two rows follow, it stands at 6. The stored
    // term 0 still finds it, where a stored 4 would find the first row.
    const int term = termOf(position);
    DenominatorControls::Handlers handlers{
        [this, term](const MouseGesture& gesture) { Label500MouseDown(term, gesture); },
        [this, term](const MouseGesture& gesture) { Label600MouseDown(term, gesture); },
        [this, term](const MouseGesture& gesture) { Edit100MouseDown(term, gesture); },
        [this, term](InnerTermKind kind) {
            // The choice is stored in the model first; showKinds then sets the check from there.
            layout_.chooseInnerTermKind(positionOf(term), kind);
            showKinds(positionOf(term));
        }};
    // The object assigned over holds plain pointers, so the widgets of an earlier denominator are
    // not destroyed here; they must have been retired before.
    controlsAt(position).termDenominator =
        DenominatorControls(*clientArea(), *this, termName(position), std::move(handlers));
    showKinds(position);
    createInnerTerm(position, 1);
}

// layout_ must already count the inner term, numbered from 1, because it tells whether the term is
// the free coefficient.
void TFormUrav::createInnerTerm(int position, int inner) {
    controlsAt(position).termDenominator.addInnerTerm(layout_.isFreeCoefficient(position, inner),
                                                      position, layout_.slotD());
}

// The second line is there while any denominator is: the dialog is taller,
// its top edge higher and the controls below the line lower.
void TFormUrav::showSecondLine() {
    // The dialog grows with the first denominator and shrinks with the last one removed. In
    // between the two flags agree and nothing moves, so a second denominator adds no height.
    const bool wanted = layout_.hasDenominators();
    if (wanted == secondLine_) {
        return;
    }
    secondLine_ = wanted;
    // Both directions use the same amounts with opposite signs: a top edge at 300 goes to 292 and
    // later back to 300, so repeated use leaves no drift.
    const int sign = wanted ? 1 : -1;
    const QRect client = geometry();
    placeClient(*this, QRect(client.x(), client.y() - sign * SecondLineLift, client.width(),
                             client.height() + sign * SecondLineHeight));
    placeControls();
}
