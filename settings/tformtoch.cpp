/*
 * Asks for a number of decimal places and stores it in the shared ProgramSettings once it passes
 * every check. A refused entry shows its message and returns before accept(), so the dialog stays
 * open for another try. Both buttons empty the box and the tick before closing, since the same
 * object can be opened again and should start blank.
 */
#include "settings/tformtoch.h"

#include "messages/messagedialogs.h"
#include "platform/fonts.h"
#include "platform/numbers.h"
#include "platform/widgets/designcontrol.h"
#include "platform/widgets/guarded.h"
#include "platform/widgets/screenplacement.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <tuple>

namespace {

// The limit is inclusive: 15 is stored, 16 is refused with Error11.
constexpr int MaxPrecisionDigits = 15;

constexpr int DialogFontSize = 8;
constexpr int ClientWidth = 449;
constexpr int ClientHeight = 145;

constexpr int Margin = 16;
constexpr int LabelTop = 16;
constexpr int LabelWidth = ClientWidth - 2 * Margin;
constexpr int LabelHeight = 13;
constexpr int EditTop = 40;
constexpr int EditWidth = 121;
constexpr int EditHeight = 21;
constexpr int BoxTop = 72;
constexpr int BoxWidth = 217;
constexpr int BoxHeight = 17;
constexpr int ButtonTop = 104;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr int ButtonGap = 12;
constexpr int CancelLeft = ClientWidth - Margin - ButtonWidth;
// Cancel stands at 449 - 16 - 75 = 358, so OK lands at 358 - 12 - 75 = 271.
constexpr int OkLeft = CancelLeft - ButtonGap - ButtonWidth;

} // namespace

TFormToch::TFormToch(ProgramSettings& settings, ModalRunner& runner, MessageDialogs& messages,
                     QWidget* parent)
    : QDialog(parent), settings_(settings), runner_(runner), messages_(messages) {
    setObjectName(QStringLiteral("FormToch"));
    setWindowTitle(QStringLiteral("Точность"));
    setFont(Fonts::mapped(Fonts::MsSansSerif, DialogFontSize));
    setFixedSize(ClientWidth, ClientHeight);

    Label1 = designControl<QLabel>(
        this, QStringLiteral("Label1"),
        QStringLiteral("Введите количество знаков после запятой (точность) для корней уравнения:"),
        {Margin, LabelTop, LabelWidth, LabelHeight});
    Edit10 = designControl<QLineEdit>(this, QStringLiteral("Edit10"), QString(),
                                      {Margin, EditTop, EditWidth, EditHeight});
    Edit10->setAccessibleName(QStringLiteral("Количество знаков после запятой"));
    BoxToch = designControl<QCheckBox>(this, QStringLiteral("BoxToch"),
                                       QStringLiteral("Не выводить больше данное окно"),
                                       {Margin, BoxTop, BoxWidth, BoxHeight});
    std::tie(ButtonOK, ButtonOtmena) = okCancelButtons(
        this, QStringLiteral("ButtonOtmena"), {OkLeft, ButtonTop, ButtonWidth, ButtonHeight},
        {CancelLeft, ButtonTop, ButtonWidth, ButtonHeight}, &TFormToch::ButtonOKClick,
        &TFormToch::ButtonOtmenaClick);

    centreOnScreen(*this);
}

void TFormToch::ButtonOKClick() {
    guarded(runner_, [&] {
        // Tested before the conversion, so that an empty box gets its own message instead of
        // reaching strToInt.
        if (Edit10->text().isEmpty()) {
            messages_.show(Message::Error9);
            return;
        }
        const int digits = Numbers::strToInt(Edit10->text());
        // Zero and negative numbers end here. The box is emptied before the message, so the user
        // returns to a blank one.
        if (digits <= 0) {
            Edit10->clear();
            messages_.show(Message::Error10);
            return;
        }
        if (digits > MaxPrecisionDigits) {
            Edit10->clear();
            messages_.show(Message::Error11);
            return;
        }
        // Written only after both range checks, so a refused entry leaves the earlier digits in
        // force.
        settings_.PrecisionDigits = digits;
        Edit10->clear();
        // The tick counts only together with an accepted number; a refused entry returns above
        // without looking at it.
        if (BoxToch->isChecked()) {
            settings_.DontAskPrecision = true;
            // The callback is optional, and calling an empty std::function would throw.
            if (stopAsking_) {
                stopAsking_();
            }
        }
        BoxToch->setChecked(false);
        accept();
    });
}

// Neither the typed number nor the tick reaches the settings, so the next solve asks again and
// works with the digits stored before.
void TFormToch::ButtonOtmenaClick() {
    Edit10->clear();
    BoxToch->setChecked(false);
    reject();
}
