/*
 * Builds the input dialog for a trigonometric equation, connects its controls to their handlers
 * and keeps the equation line in place. Two structures run in parallel: layout_ holds counts,
 * positions and mark states, terms_ holds the widgets, and both are indexed by a term number that
 * starts at 1. A change to the terms or sub-terms updates both and then goes through applySteps(),
 * which resizes the dialog and places the whole line again. Handlers are bound to a term's number,
 * which stays right because terms are removed only from the end.
 */
#include "trig/forms/tformtrig.h"

#include "equationdialog/linewidgets.h"
#include "platform/widgets/gestureedit.h"
#include "platform/widgets/gesturefilter.h"
#include "platform/widgets/gesturelabel.h"
#include "platform/widgets/screenplacement.h"
#include "trig/forms/triglineentry.h"

#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRect>

namespace {

// The free term's box and "=0" end the equation line at top 72.
constexpr int LineTop = 72;
constexpr int FreeTermWidth = 34;
constexpr int EqualsZeroWidth = 24;
constexpr int EqualsZeroHeight = 23;
constexpr int EqualsZeroFontSize = 15;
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
    // The size is fixed before placeControls(), which reads height() for the frame. Placing also
    // needs both fixed terms, the free term and the panel's controls to exist already, so the
    // create calls stay above.
    setFixedSize(TrigEquationLayout::RestWidth, TrigEquationLayout::RestHeight);
    placeControls();
    centreOnScreen(*this);
}

void TFormTrig::createMenu() {
    addMainMenu<TFormTrig>(QStringLiteral("Меню"),
                           {{"N5", QStringLiteral("Добавить коэффициент"), &TFormTrig::N5Click},
                            {"N6", QStringLiteral("Удалить коэффициенты"), &TFormTrig::N6Click},
                            {"N7", QStringLiteral("Очистить все"), &TFormTrig::N7Click}});
    addMenuBarItem("NLine", QStringLiteral("Ввести строкой..."), QKeySequence(Qt::CTRL | Qt::Key_L),
                   [this] { TrigLineEntry::run(*this, equation_, runner()); });
}

void TFormTrig::createTerm(int term) {
    // The push comes before connectTerm(), which looks the term up by its number, so terms must be
    // created in ascending order. Growing the vector can move its elements: a reference from
    // widgets() must not be kept across this call.
    terms_.push_back(TrigTermWidgets::create(*clientArea(), *this, term));
    connectTerm(term);
}

// Each control of a term reports to the handler of its kind with the term's index.
void TFormTrig::connectTerm(int term) {
    // The handlers capture the term's number and not this reference, which a later push into
    // terms_ may leave dangling. The pointers taken below are to the controls themselves.
    TrigTermWidgets& controls = widgets(term);
    GestureLabel* function = controls.function;
    GestureLabel* xLabel = controls.xLabel;
    QMenu* functionMenu = controls.functionMenu;
    QMenu* kindMenu = controls.kindMenu;

    connect(function->gestures(), &GestureFilter::mouseDown, this,
            [this, term](const MouseGesture& gesture) { functionLabelMouseDown(term, gesture); });
    connect(xLabel->gestures(), &GestureFilter::mouseDown, this,
            [this, term](const MouseGesture& gesture) { xLabelMouseDown(term, gesture); });
    for (int position = 0; position < TrigTermWidgets::FunctionItemCount; ++position) {
        connect(controls.functionItems.at(position), &QAction::triggered, this,
                [this, term, position] { chooseFunction(term, position); });
    }
    // Connected to triggered, which setChecked() does not emit, so checkModulusItem() can correct
    // the tick without calling the handler again.
    connect(controls.modulusItem, &QAction::triggered, this,
            [this, term] { ModulusItemClick(term); });
    connect(controls.lastSubTermItem, &QAction::triggered, this,
            [this, term] { LastSubTermItemClick(term); });

    connectLabel(function, functionMenu);
    connectLabel(xLabel, kindMenu);
}

// A function or "X" label: the hover colours and its menu.
void TFormTrig::connectLabel(GestureLabel* label, QMenu* menu) {
    connect(label->gestures(), &GestureFilter::entered, this,
            [this, label] { Label100MouseEnter(*label); });
    connect(label->gestures(), &GestureFilter::left, this,
            [this, label] { Label100MouseLeave(*label); });
    // popup() returns at once; the choice arrives later through the triggered signal of the chosen
    // action.
    connect(label->gestures(), &GestureFilter::contextMenuRequested, this,
            [this, label, menu](const QPoint& at) {
                Label100ContextPopup(*label);
                menu->popup(at);
            });
}

void TFormTrig::createControls() {
    EditC = lineBox(clientArea(), QStringLiteral("EditC"), LineTop, FreeTermWidth);
    EditC->setAccessibleName(QStringLiteral("Свободный коэффициент"));
    // The left edge of 0 is provisional: placeControls() moves the label to the place the layout
    // gives, as it does with EditC.
    Label15 = lineLabel(clientArea(), QStringLiteral("Label15"), QStringLiteral("=0"),
                        EqualsZeroFontSize, QRect(0, LineTop, EqualsZeroWidth, EqualsZeroHeight));
    // Comes before the connections below, which fetch their buttons from the base class.
    createDialogControls();
    connect(addButton(), &QPushButton::clicked, this, &TFormTrig::ButtonDobClick);
    connect(okButton(), &QPushButton::clicked, this, &TFormTrig::ButtonOKClick);
    connect(cancelButton(), &QPushButton::clicked, this, &TFormTrig::ButtonCloseClick);
}

// Makes and connects the widgets only; addSubTerm() has entered the sub-term in layout_ beforehand
// and places it afterwards. A free coefficient takes the menu and the mouse gestures on its box,
// an X sub-term on its label.
void TFormTrig::createSubTerm(int term, SubTermKind kind) {
    TrigTermWidgets& controls = widgets(term);
    const TrigSubTermWidgets& subTerm = controls.addSubTerm(*clientArea(), term, kind);
    QMenu* kindMenu = controls.kindMenu;
    if (kind == SubTermKind::FreeCoefficient) {
        // The cast is unchecked: it relies on addSubTerm() making a GestureEdit for the
        // free-coefficient kind.
        auto* box = static_cast<GestureEdit*>(subTerm.coefficient);
        connect(box->gestures(), &GestureFilter::contextMenuRequested, this,
                [kindMenu](const QPoint& at) { kindMenu->popup(at); });
        connect(box->gestures(), &GestureFilter::mouseDown, this,
                [this, term](const MouseGesture& gesture) { freeBoxMouseDown(term, gesture); });
    } else {
        connect(subTerm.xLabel->gestures(), &GestureFilter::mouseDown, this,
                [this, term](const MouseGesture& gesture) { xLabelMouseDown(term, gesture); });
        connectLabel(subTerm.xLabel, kindMenu);
    }
}

// Called only after layout_ has accepted the mark. The new mark stays unplaced until the caller
// runs placeControls().
void TFormTrig::createMark(int term) {
    TrigTermWidgets& controls = widgets(term);
    controls.addMark(*clientArea(), term);
    GestureLabel* mark = controls.mark;
    connect(mark->gestures(), &GestureFilter::mouseDown, this,
            [this, term](const MouseGesture& gesture) { markMouseDown(term, gesture); });
    // The first term's mark has none before it to join.
    if (term != FirstTerm) {
        connect(mark->gestures(), &GestureFilter::doubleClicked, this,
                [this, term] { markDoubleClick(term); });
    }
    connect(mark->gestures(), &GestureFilter::entered, this,
            [this, term] { Label11MouseEnter(term); });
    connect(mark->gestures(), &GestureFilter::left, this,
            [this, term] { Label11MouseLeave(term); });
    connect(mark->gestures(), &GestureFilter::clicked, this, [this, term] { Label11Click(term); });
    // Last, because the tick is read from controls.mark, which is set by now.
    checkModulusItem(term);
}

// Takes the line's horizontal positions from layout_, so it can be repeated after any change. It
// needs a widget entry for each term the layout counts: with three terms in layout_ and two in
// terms_, widgets(3) would throw from at().
void TFormTrig::placeControls() {
    placeFrame(height() - menuHeight());

    for (int term = 1; term <= layout_.termCount(); ++term) {
        widgets(term).place(layout_, term);
    }
    moveToX(EditC, layout_.freeTermX());
    moveToX(Label15, layout_.equalsZeroX());
    // The controls under the line are not part of it; they follow the dialog's growth through a
    // single shift.
    placeCentred(layout_.growth().centredShift(), 0);
    // Set again on each placing, since added or removed terms and sub-terms change the list of
    // boxes.
    orderTabs({lineBoxes()});
}

// Every box of the equation line: the terms' boxes, their sub-terms' and
// sign boxes, and the free term.
std::vector<QWidget*> TFormTrig::lineBoxes() {
    // The order counts, as the list is handed to orderTabs(): the terms from first to last, then
    // the free term.
    std::vector<QWidget*> boxes;
    for (const TrigTermWidgets& controls : terms_) {
        const std::vector<QWidget*> termBoxes = controls.boxes();
        boxes.insert(boxes.end(), termBoxes.begin(), termBoxes.end());
    }
    boxes.push_back(EditC);
    return boxes;
}

// Applies the steps in the order given and places the controls once, after the last, when the
// dialog has its final height. An empty list still places the line again.
void TFormTrig::applySteps(const std::vector<CentredStep>& steps) {
    for (const CentredStep& step : steps) {
        widener().apply(step);
    }
    placeControls();
}
