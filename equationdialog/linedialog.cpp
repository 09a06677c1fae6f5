/*
 * Builds a fixed-size window around one text box and closes it with OK only once the reader has
 * returned without throwing. The constructor lays out the controls, fills the box and sets the
 * focus; after that ButtonOKClick decides each attempt, and a refusal leads back to the box as
 * often as needed. The reader returns nothing, so the accepted text is fetched through line()
 * after the dialog has closed.
 */
#include "equationdialog/linedialog.h"

#include "notation/linerefusal.h"
#include "platform/fonts.h"
#include "platform/widgets/designcontrol.h"
#include "platform/widgets/gesturelabel.h"
#include "platform/widgets/modalrunner.h"
#include "platform/widgets/screenplacement.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int ClientWidth = 420;
constexpr int ClientHeight = 96;
constexpr int DialogFontSize = 8;
// The caption and the box keep equal side margins: 12 + 396 + 12 = 420, the client width.
constexpr QRect CaptionPlace(12, 8, 396, 17);
constexpr QRect LinePlace(12, 28, 396, 23);
constexpr QRect OkPlace(122, 62, 89, 25);
constexpr QRect CancelPlace(219, 62, 89, 25);

} // namespace

// The reader is kept by value, but the runner only by reference, so the runner must outlive the
// dialog.
LineDialog::LineDialog(const QString& line, Reader reader, ModalRunner& runner, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), reader_(std::move(reader)),
      runner_(runner) {
    setObjectName(QStringLiteral("FormLine"));
    setWindowTitle(QStringLiteral("Ввести строкой"));
    setFont(Fonts::mapped(Fonts::MsSansSerif, DialogFontSize));
    setFixedSize(ClientWidth, ClientHeight);

    auto* caption = designControl<GestureLabel>(this, QStringLiteral("Label1"), CaptionPlace);
    caption->setCaption(QStringLiteral("Уравнение (например, x^2 − 2 = 0):"));
    EditLine = designControl<QLineEdit>(this, QStringLiteral("EditLine"), LinePlace);
    EditLine->setAccessibleName(QStringLiteral("Уравнение одной строкой"));
    EditLine->setText(line);
    // With the whole text selected, typing or pasting replaces the prefilled line.
    EditLine->selectAll();

    ButtonOK =
        designControl<QPushButton>(this, QStringLiteral("ButtonOK"), QStringLiteral("OK"), OkPlace);
    ButtonOK->setDefault(true);
    ButtonCancel =
        dialogButton(this, QStringLiteral("ButtonCancel"), QStringLiteral("Отмена"), CancelPlace);
    connect(ButtonOK, &QPushButton::clicked, this, &LineDialog::ButtonOKClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(EditLine, ButtonOK);
    setTabOrder(ButtonOK, ButtonCancel);
    EditLine->setFocus(Qt::OtherFocusReason);
    centreOnScreen(*this);
}

QString LineDialog::line() const {
    return EditLine->text();
}

void LineDialog::ButtonOKClick() {
    try {
        reader_(EditLine->text());
    } catch (const LineRefusal& refusal) {
        runner_.showError(refusal.message());
        EditLine->setFocus(Qt::OtherFocusReason);
        // Refusal positions count from 1 and cursor positions from 0: a refusal at 5 puts the
        // cursor at 4, just before the fifth character.
        EditLine->setCursorPosition(refusal.position() - 1);
        return;
    }
    accept();
}
