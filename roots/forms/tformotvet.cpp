/*
 * Shows an answer sheet as two stacks of text labels, one for the sheet itself and one for the
 * roots on a typed segment. setSheet stores the sheet, rebuilds the first stack and empties the
 * second; a search then calls the function the stored sheet carries and fills the second. Once new
 * lines are in place, fitToScreen sizes the window to them. Copying reads the labels back, so the
 * text needs no separate record.
 */
#include "roots/forms/tformotvet.h"

#include "platform/fonts.h"
#include "platform/screen.h"
#include "platform/widgets/windowontop.h"
#include "roots/forms/spokentext.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int DialogFontSize = 10;
constexpr int EndBoxWidth = 90;
constexpr int MinimumWidth = 420;
// Room left on the screen for the window's frame, its buttons and the desktop.
constexpr int ScreenMargin = 160;

} // namespace

const QString TFormOtvet::ProofNote =
    QStringLiteral("Каждая точная форма доказана: Calcium проверил, что при ней левая часть "
                   "уравнения точно равна 0 и что она лежит в доказанных границах корня; где "
                   "доказательства нет, корень записан десятичной дробью.");

// Builds the fixed frame with both stacks empty; the lines come with setSheet.
TFormOtvet::TFormOtvet(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormOtvet"));
    setWindowTitle(QStringLiteral("Ответ"));
    setFont(Fonts::mapped(Fonts::Arial, DialogFontSize));
    setMinimumWidth(MinimumWidth);

    auto* outer = new QVBoxLayout(this);
    ScrollLines = new QScrollArea(this);
    ScrollLines->setObjectName(QStringLiteral("ScrollLines"));
    // The scroll area stretches lines_ to its own width, so wrapped lines follow the width of the
    // window.
    ScrollLines->setWidgetResizable(true);
    ScrollLines->setFrameShape(QFrame::NoFrame);
    // Created without a parent because setWidget takes ownership. Its layout has to be in place
    // before that call, or the scroll area would not show the contents.
    lines_ = new QWidget;
    auto* layout = new QVBoxLayout(lines_);
    ScrollLines->setWidget(lines_);
    outer->addWidget(ScrollLines);
    // A nested layout of its own lets the sheet's lines be cleared and refilled without touching
    // the row of end boxes below it.
    sheetLines_ = new QVBoxLayout;
    layout->addLayout(sheetLines_);

    auto* ends = new QHBoxLayout;
    auto* from = new QLabel(QStringLiteral("от"), lines_);
    EditOt = new QLineEdit(lines_);
    EditOt->setObjectName(QStringLiteral("EditOt"));
    EditOt->setAccessibleName(QStringLiteral("Начало отрезка, от"));
    EditOt->setFixedWidth(EndBoxWidth);
    from->setBuddy(EditOt);
    auto* to = new QLabel(QStringLiteral("до"), lines_);
    EditDo = new QLineEdit(lines_);
    EditDo->setObjectName(QStringLiteral("EditDo"));
    EditDo->setAccessibleName(QStringLiteral("Конец отрезка, до"));
    EditDo->setFixedWidth(EndBoxWidth);
    to->setBuddy(EditDo);
    // Without the filter, Enter in an end box would travel on to the dialog and press its default
    // button, "OK", closing the window.
    EditOt->installEventFilter(this);
    EditDo->installEventFilter(this);
    ButtonSegment = new QPushButton(QStringLiteral("Найти"), lines_);
    ButtonSegment->setObjectName(QStringLiteral("ButtonSegment"));
    ButtonSegment->setAccessibleName(QStringLiteral("Найти корни на отрезке"));
    // Push buttons in a dialog are auto-default and take over the default role when focused.
    // Turning that off here and on "Копировать" keeps "OK" the default.
    ButtonSegment->setAutoDefault(false);
    auto* heading = new QLabel(QStringLiteral("Корни на отрезке:"), lines_);
    ends->addWidget(heading);
    ends->addWidget(from);
    ends->addWidget(EditOt);
    ends->addWidget(to);
    ends->addWidget(EditDo);
    ends->addWidget(ButtonSegment);
    ends->addStretch();
    layout->addLayout(ends);
    LabelHint = new QLabel(lines_);
    LabelHint->setObjectName(QStringLiteral("LabelHint"));
    layout->addWidget(LabelHint);
    segmentLines_ = new QVBoxLayout;
    layout->addLayout(segmentLines_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ButtonCopy = new QPushButton(QStringLiteral("Копировать"), this);
    ButtonCopy->setObjectName(QStringLiteral("ButtonCopy"));
    ButtonCopy->setAutoDefault(false);
    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    buttons->addWidget(ButtonCopy);
    buttons->addWidget(ButtonOK);
    outer->addLayout(buttons);

    PopupMenuAnswer = new QMenu(this);
    PopupMenuAnswer->setObjectName(QStringLiteral("PopupMenuAnswer"));
    NCopy = PopupMenuAnswer->addAction(QStringLiteral("Копировать ответ"));
    NCopy->setObjectName(QStringLiteral("NCopy"));
    NCopy->setShortcut(QKeySequence::Copy);
    // A shortcut on an action that sits only in a popup menu does not fire while the menu is
    // closed; adding the action to the dialog makes Ctrl + C work in the window.
    addAction(NCopy);

    connect(ButtonSegment, &QPushButton::clicked, this, &TFormOtvet::ButtonSegmentClick);
    connect(ButtonCopy, &QPushButton::clicked, this, &TFormOtvet::ButtonCopyClick);
    connectWhenOnTop(NCopy, this, [this] { ButtonCopyClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, &TFormOtvet::ButtonOKClick);
}

// Appends one line to the given stack. The spoken form becomes the accessible name, while the text
// as written stays available as the description.
QLabel* TFormOtvet::addLine(QVBoxLayout& layout, const QString& text, const QString& name) {
    auto* label = new QLabel(text, lines_);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Selectable text would bring up the label's own menu; with this policy the right click passes
    // to the parent and ends at the dialog's contextMenuEvent.
    label->setContextMenuPolicy(Qt::NoContextMenu);
    label->setAccessibleName(SpokenText::of(text));
    label->setAccessibleDescription(text);
    layout.addWidget(label);
    return label;
}

void TFormOtvet::clearLines(QVBoxLayout& layout) {
    // takeAt hands over the layout item, and deleting an item does not delete its widget, so both
    // are deleted; otherwise the old label would stay on screen as a child of lines_.
    while (QLayoutItem* item = layout.takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

// The sheet is stored first because every line below, and later searches, read it from sheet_. The
// segment's lines and ends go as well, since they belong to the previous equation.
void TFormOtvet::setSheet(AnswerSheet sheet) {
    sheet_ = std::move(sheet);
    clearLines(*sheetLines_);
    clearLines(*segmentLines_);
    EditOt->clear();
    EditDo->clear();
    addLine(*sheetLines_, QStringLiteral("Уравнение: ") + sheet_.equation,
            QStringLiteral("LabelEquation"));
    if (!sheet_.warning.isEmpty()) {
        addLine(*sheetLines_, sheet_.warning, QStringLiteral("LabelWarning"));
    }
    addLine(*sheetLines_,
            sheet_.roots.empty() ? QStringLiteral("Корней на экране нет.")
                                 : QStringLiteral("Корни на экране:"),
            QStringLiteral("LabelRoots"));
    // Names count from 1: the first root's label is AnswerRoot1. The count starts again for the
    // families.
    int k = 0;
    for (const AnswerRoot& root : sheet_.roots) {
        addLine(*sheetLines_, root.line(), QStringLiteral("AnswerRoot%1").arg(++k));
    }
    if (!sheet_.rootsNote.isEmpty()) {
        addLine(*sheetLines_, sheet_.rootsNote, QStringLiteral("LabelRootsNote"));
    }
    if (!sheet_.summary.isEmpty()) {
        addLine(*sheetLines_, sheet_.summary, QStringLiteral("LabelSummary"));
    }
    // Families take precedence over the reason for having none; when both are empty, the part on
    // the general solution is left out. Heading and reason share one object name, as only one of
    // them can appear.
    if (!sheet_.families.isEmpty()) {
        addLine(*sheetLines_, QStringLiteral("Общее решение (k ∈ Z):"),
                QStringLiteral("LabelGeneral"));
        k = 0;
        for (const QString& family : sheet_.families) {
            addLine(*sheetLines_, family, QStringLiteral("AnswerFamily%1").arg(++k));
        }
    } else if (!sheet_.noFamilies.isEmpty()) {
        addLine(*sheetLines_, sheet_.noFamilies, QStringLiteral("LabelGeneral"));
    }
    addLine(*sheetLines_, ProofNote, QStringLiteral("LabelProof"));
    // The hint lies outside both stacks, so it is rewritten in place rather than rebuilt, and
    // lines() does not pick it up for the clipboard.
    LabelHint->setText(sheet_.segmentHint);
    LabelHint->setAccessibleName(SpokenText::of(sheet_.segmentHint));
    fitToScreen();
}

void TFormOtvet::ButtonSegmentClick() {
    // Old results go before anything else, so a press that yields nothing leaves no roots from an
    // earlier segment.
    clearLines(*segmentLines_);
    // A sheet may carry no search function; calling an empty one is avoided by stopping here.
    if (!sheet_.segment) {
        return;
    }
    const SegmentAnswer answer = sheet_.segment(EditOt->text(), EditDo->text());
    // A message does not exclude roots: when both come, it stands above them.
    if (!answer.message.isEmpty()) {
        addLine(*segmentLines_, answer.message, QStringLiteral("SegmentMessage"));
    }
    int k = 0;
    for (const AnswerRoot& root : answer.roots) {
        addLine(*segmentLines_, root.line(), QStringLiteral("SegmentRoot%1").arg(++k));
    }
    fitToScreen();
}

// The scroll area's own size hint is capped at a modest size whatever it holds, so its minimum
// size is set from the lines, and adjustSize then makes the dialog large enough for it.
void TFormOtvet::fitToScreen() {
    const QSize wanted = lines_->sizeHint();
    // The scroll bar's width is added so that a vertical bar, when needed, does not take room from
    // the text.
    ScrollLines->setMinimumWidth(wanted.width() +
                                 ScrollLines->verticalScrollBar()->sizeHint().width());
    ScrollLines->setMinimumHeight(
        std::min(wanted.height(), std::max(primaryScreenHeight() - ScreenMargin, 0)));
    adjustSize();
}

QStringList TFormOtvet::lines() const {
    QStringList result;
    for (QVBoxLayout* layout : {sheetLines_, segmentLines_}) {
        // The segment's heading is not a label of the stack, so it is composed here, and only when
        // the stack holds something, be it roots or just a message.
        if (layout == segmentLines_ && layout->count() > 0) {
            // Both texts go into one arg call, which fills the places in a single pass; a "%2"
            // typed into the first box is therefore not taken for a place to fill.
            result << QStringLiteral("Корни на отрезке от %1 до %2:")
                          .arg(EditOt->text(), EditDo->text());
        }
        for (int i = 0; i < layout->count(); ++i) {
            if (const auto* label = qobject_cast<QLabel*>(layout->itemAt(i)->widget())) {
                result << label->text();
            }
        }
    }
    return result;
}

void TFormOtvet::ButtonCopyClick() {
    QGuiApplication::clipboard()->setText(copiedText());
}

void TFormOtvet::ButtonOKClick() {
    accept();
}

// Handles both the main Enter key and the one on the keypad. Returning true ends the event here,
// so it does not reach "OK"; other keys go on to the box as usual.
bool TFormOtvet::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == EditOt || watched == EditDo) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ButtonSegmentClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFormOtvet::contextMenuEvent(QContextMenuEvent* event) {
    PopupMenuAnswer->popup(event->globalPos());
}
