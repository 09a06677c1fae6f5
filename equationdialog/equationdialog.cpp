/*
 * Builds the frame of an equation dialog, a menu bar over a client area, and the controls that
 * stand around the equation's lines. The constructor makes only the bar and an empty client area;
 * createDialogControls has to run before orderTabs, and before placeCentred has anything to move.
 * Places come from the Design and are shifted from there as the window changes. Adding terms swaps
 * ButtonKoef for a small panel and back. orderTabs remembers the first line's boxes, among which
 * showEvent looks for the one to focus.
 */
#include "equationdialog/equationdialog.h"

#include "equationdialog/enterpresses.h"
#include "equationdialog/tabchain.h"
#include "platform/fonts.h"
#include "platform/widgets/designcontrol.h"
#include "platform/widgets/gesturelabel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>

#include <utility>

namespace {

constexpr int DialogFontSize = 8;
// "Times New Roman" 16 px.
constexpr int CountCaptionFontSize = 12;

QString latin(const char* name) {
    return QString::fromLatin1(name);
}

} // namespace

EquationDialog::EquationDialog(const Design& design, ModalRunner& runner, MessageDialogs& messages,
                               ScreenWidthLimit limit, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), design_(design),
      runner_(runner), messages_(messages), widener_(*this, messages, limit) {
    setObjectName(latin(design.name));
    setWindowTitle(QStringLiteral("Ввод уравнения"));
    // Child widgets inherit this font unless they are given their own, as the title and the count
    // caption are.
    setFont(Fonts::mapped(Fonts::MsSansSerif, DialogFontSize));
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // Keeps the bar inside the window on every platform, since placeFrame reserves room for it
    // there.
    MainMenu1->setNativeMenuBar(false);
    clientArea_ = new QWidget(this);
}

QMenu* EquationDialog::addMainMenu(const QString& caption) {
    return MainMenu1->addMenu(caption);
}

void EquationDialog::addMenuBarItem(const char* name, const QString& caption,
                                    const QKeySequence& shortcut, std::function<void()> choose) {
    QAction* action = MainMenu1->addAction(caption);
    action->setObjectName(latin(name));
    action->setShortcut(shortcut);
    connectWhenOnTop(action, this, std::move(choose));
}

// Unlike addMenuBarItem this connects nothing: the caller gets the action and attaches its
// handler.
QAction* EquationDialog::addItem(QMenu& menu, const char* name, const QString& caption) {
    QAction* action = menu.addAction(caption);
    action->setObjectName(latin(name));
    return action;
}

void EquationDialog::createDialogControls() {
    title_ = designControl<GestureLabel>(clientArea_, latin(design_.title), design_.titlePlace);
    title_->setProgramFont(Fonts::TimesNewRoman, design_.titleFontSize, true);
    title_->setCaption(QStringLiteral("Введите коэффициенты уравнения:"));

    ButtonKoef = dialogButton(clientArea_, QStringLiteral("ButtonKoef"),
                              QStringLiteral("Добавить коэффициенты"), design_.addTermsPlace);
    addButton_ =
        dialogButton(clientArea_, latin(design_.add), QStringLiteral("Добавить"), design_.addPlace);
    addButton_->hide();
    countBox_ = designControl<QLineEdit>(clientArea_, latin(design_.count), design_.countPlace);
    countBox_->setAccessibleName(QStringLiteral("Количество добавляемых коэффициентов"));
    countBox_->hide();
    countCaption_ = designControl<GestureLabel>(clientArea_, latin(design_.countCaption),
                                                design_.countCaptionPlace);
    countCaption_->setProgramFont(Fonts::TimesNewRoman, CountCaptionFontSize);
    countCaption_->setCaption(QStringLiteral("коэффициент(а,ов)"));
    countCaption_->hide();
    // Takes the box and the button by reference, so both must have been made by now.
    countEnter_ = new EnterPresses(*countBox_, *addButton_, this);

    Ochist = designControl<QCheckBox>(clientArea_, QStringLiteral("Ochist"),
                                      QStringLiteral("Очищать графы при закрытии окна"),
                                      design_.clearPlace);
    // Ticked from the start, so finish clears the boxes unless the user unticks it.
    Ochist->setChecked(true);

    ButtonOK = dialogButton(clientArea_, QStringLiteral("ButtonOK"), QStringLiteral("ОК"),
                            design_.okPlace);
    cancelButton_ = dialogButton(clientArea_, latin(design_.cancel), QStringLiteral("Отмена"),
                                 design_.cancelPlace);
    ButtonOK->setDefault(true);
    connect(ButtonKoef, &QPushButton::clicked, this, &EquationDialog::ButtonKoefClick);

    // Filled last, as it copies the control pointers. The flag marks what moves down with the
    // equation's lines; the title, false, keeps its height.
    centred_ = {{title_, design_.titlePlace.topLeft(), false},
                {ButtonOK, design_.okPlace.topLeft(), true},
                {cancelButton_, design_.cancelPlace.topLeft(), true},
                {ButtonKoef, design_.addTermsPlace.topLeft(), true},
                {addButton_, design_.addPlace.topLeft(), true},
                {countBox_, design_.countPlace.topLeft(), true},
                {countCaption_, design_.countCaptionPlace.topLeft(), true},
                {Ochist, design_.clearPlace.topLeft(), true}};
}

int EquationDialog::menuHeight() const {
    // The size hint and not the current height, which placeFrame itself sets from this value.
    return MainMenu1->sizeHint().height();
}

// Both widths are read from the window, so call this again after the window's width changes. With
// a menu 22 high and clientHeight 300, the client area covers y from 22 to 321.
void EquationDialog::placeFrame(int clientHeight) {
    MainMenu1->setGeometry(0, 0, width(), menuHeight());
    clientArea_->setGeometry(0, menuHeight(), width(), clientHeight);
}

// Starts from the design place each time, so repeated calls do not add up. With shift 30 and
// lowered 40, a control designed at (100, 200) goes to (130, 240), or to (130, 200) if it is not
// below the line.
void EquationDialog::placeCentred(int shift, int lowered) {
    for (const CentredControl& centred : centred_) {
        centred.control->move(centred.place.x() + shift,
                              centred.place.y() + (centred.belowLine ? lowered : 0));
    }
}

void EquationDialog::orderTabs(std::vector<std::vector<QWidget*>> lines) {
    lineBoxes_.clear();
    if (!lines.empty()) {
        // Copied before lines is moved away below. With no lines the list stays empty and
        // showEvent sets no focus.
        lineBoxes_.assign(lines.front().begin(), lines.front().end());
    }
    orderTabChain(std::move(lines),
                  {ButtonKoef, addButton_, countBox_, Ochist, ButtonOK, cancelButton_});
}

// The count box takes the focus before "Добавить коэффициенты" hides, so that
// the focus the button held never passes to the controls after it.
void EquationDialog::ButtonKoefClick() {
    countBox_->show();
    countCaption_->show();
    countBox_->setFocus(Qt::OtherFocusReason);
    ButtonKoef->hide();
    addButton_->show();
}

// A focus inside the panel goes back to "Добавить коэффициенты" before the
// panel hides, and not on to "Очищать графы при закрытии окна", which the
// next Space would untick.
void EquationDialog::closeAddPanel() {
    // Read before anything is hidden, because hiding a focused widget moves the focus on. A focus
    // outside the panel is left where it is.
    QWidget* focused = focusWidget();
    ButtonKoef->show();
    if (focused == countBox_ || focused == addButton_) {
        ButtonKoef->setFocus(Qt::OtherFocusReason);
    }
    countBox_->hide();
    countCaption_->hide();
    addButton_->hide();
}

// The first box is the leftmost one shown: A's coefficient, or its numerator
// while A's fraction stands in its place; on the trigonometric line term 1's coefficient.
void EquationDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QLineEdit* first = nullptr;
    for (const QPointer<QWidget>& box : lineBoxes_) {
        // Null both for a box deleted since orderTabs and for a widget that is no line edit;
        // either is passed over.
        auto* edit = qobject_cast<QLineEdit*>(box.data());
        // Compares positions, not list order: with a hidden box at x 40 and shown ones at 120 and
        // 44, the one at 44 wins.
        if (edit && !edit->isHidden() && (!first || edit->x() < first->x())) {
            first = edit;
        }
    }
    if (first) {
        first->setFocus(Qt::OtherFocusReason);
        // A selection made while the window is still being shown does not
        // last; it is made once the showing is done.
        QMetaObject::invokeMethod(first, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
}

// Clears for whichever result is given, cancelling included, and does so before done hides the
// dialog and hands the result on.
void EquationDialog::finish(DialogCode result) {
    if (Ochist->isChecked()) {
        clearBoxes();
    }
    done(result);
}
