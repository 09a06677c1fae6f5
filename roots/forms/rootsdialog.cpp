/*
 * Runs the common frame of a roots dialog: heading, buttons, context menu, copying and changes of
 * size. The menu entries and the buttons lead to the same handlers. Growth is relative: grow
 * applies a step through reshape and adds it to the running totals in widening_ and extraRows_,
 * and returnToRest applies their negation, so any change of size has to go through grow to be
 * undone.
 */
#include "roots/forms/rootsdialog.h"

#include "platform/fonts.h"
#include "platform/widgets/screenplacement.h"
#include "platform/widgets/windowontop.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

constexpr int DialogFontSize = 8;
constexpr QPoint HeadingAt{48, 16};
constexpr QRect ButtonAt{80, 80, 73, 25};
// "Ответ..." stands right of "OK", as large.
constexpr QRect AnswerButtonAt{160, 80, 73, 25};
// The top edge rises by half of each added row, so the dialog grows up and down about its middle.
constexpr int RowRise = RootsDialog::RowPitch / 2;

} // namespace

const QColor RootsDialog::RootColor(255, 0, 0);

RootsDialog::RootsDialog(const QString& objectName, const QString& headingName, int restWidth,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(objectName);
    setWindowTitle(QStringLiteral("Корни уравнения"));
    setFont(Fonts::mapped(Fonts::MsSansSerif, DialogFontSize));
    setFixedSize(restWidth, RestHeight);

    heading_ = new QLabel(QStringLiteral("Корни заданного уравнения:"), this);
    heading_->setObjectName(headingName);
    heading_->move(HeadingAt);
    heading_->adjustSize();

    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setGeometry(ButtonAt);
    ButtonOK->setDefault(true);
    connect(ButtonOK, &QPushButton::clicked, this, &RootsDialog::ButtonOKClick);

    ButtonOtvet = new QPushButton(QStringLiteral("Ответ..."), this);
    ButtonOtvet->setObjectName(QStringLiteral("ButtonOtvet"));
    ButtonOtvet->setGeometry(AnswerButtonAt);
    // Buttons in a QDialog are auto-default, so without this the focused "Ответ..." would take
    // Enter from "OK".
    ButtonOtvet->setAutoDefault(false);
    connect(ButtonOtvet, &QPushButton::clicked, this, &RootsDialog::ButtonOtvetClick);

    PopupMenuRoots = new QMenu(this);
    PopupMenuRoots->setObjectName(QStringLiteral("PopupMenuRoots"));
    NCopy = PopupMenuRoots->addAction(QStringLiteral("Копировать корни"));
    NCopy->setObjectName(QStringLiteral("NCopy"));
    NCopy->setShortcut(QKeySequence::Copy);
    // Ctrl + C anywhere in the dialog.
    addAction(NCopy);
    connectWhenOnTop(NCopy, this, [this] { NCopyClick(); });
    NAnswer = PopupMenuRoots->addAction(QStringLiteral("Ответ..."));
    NAnswer->setObjectName(QStringLiteral("NAnswer"));
    NAnswer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    // The action must belong to the dialog as well as to the menu for its shortcut to work while
    // the menu is closed.
    addAction(NAnswer);
    connectWhenOnTop(NAnswer, this, [this] { ButtonOtvetClick(); });

    centreOnScreen(*this);
}

void RootsDialog::ButtonOKClick() {
    accept();
}

void RootsDialog::NCopyClick() {
    // With nothing to copy the clipboard keeps what it holds.
    if (const QString text = copiedText(); !text.isEmpty()) {
        QGuiApplication::clipboard()->setText(text);
    }
}

void RootsDialog::ButtonOtvetClick() {
    // Without an action set, the button, the menu entry and the shortcut do nothing.
    if (answerAction_) {
        answerAction_();
    }
}

// The equation, if known, stands first and the roots follow. An empty result is what tells
// NCopyClick to leave the clipboard alone.
QString RootsDialog::copiedText() const {
    QStringList lines;
    if (!equationText_.isEmpty()) {
        lines << equationText_;
    }
    lines << shownRoots();
    return lines.join(QLatin1Char('\n'));
}

void RootsDialog::grow(int width, int rows) {
    reshape(widening_.change(width), rows);
    extraRows_ += rows;
}

// Takes off the accumulated growth instead of restoring a stored rectangle, so a dialog the user
// has dragged shrinks where it now stands. The totals are cleared only after the undo step has
// been formed from them.
void RootsDialog::returnToRest() {
    const CentredStep undo{-widening_.widthGain(), -widening_.leftShift(),
                           -widening_.centredShift()};
    if (undo.width == 0 && undo.left == 0 && undo.centred == 0 && extraRows_ == 0) {
        return;
    }
    reshape(undo, -extraRows_);
    widening_ = CentredGrowth{};
    extraRows_ = 0;
}

void RootsDialog::describeRoot(QWidget& label, int k, const QString& shown) {
    label.setAccessibleName(QStringLiteral("Корень %1").arg(k));
    label.setAccessibleDescription(shown);
}

void RootsDialog::adoptRootLabel(QWidget& label, int k, const QString& shown) {
    describeRoot(label, k, shown);
    // A right click on a root opens the dialog's menu, with "Копировать корни".
    label.setContextMenuPolicy(Qt::NoContextMenu);
}

void RootsDialog::contextMenuEvent(QContextMenuEvent* event) {
    PopupMenuRoots->popup(event->globalPos());
}

// Serves growth and shrinking alike, as negative values reverse a step. RowRise is halved once and
// then multiplied, so adding rows and removing them cancels exactly, even for an odd pitch.
void RootsDialog::reshape(const CentredStep& step, int rows) {
    const QRect client = geometry();
    placeClient(*this, QRect(client.x() + step.left, client.y() - RowRise * rows,
                             client.width() + step.width, client.height() + RowPitch * rows));
    // Child positions count from the dialog's top, so the buttons move by the full height gained
    // to stay at the bottom edge, while the heading shifts only sideways.
    ButtonOK->move(ButtonOK->x() + step.centred, ButtonOK->y() + RowPitch * rows);
    ButtonOtvet->move(ButtonOtvet->x() + step.centred, ButtonOtvet->y() + RowPitch * rows);
    heading_->move(heading_->x() + step.centred, heading_->y());
}
