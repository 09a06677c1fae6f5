#include "settings/tformmasch.h"

#include "messages/messagedialogs.h"
#include "platform/fonts.h"
#include "platform/numbers.h"
#include "platform/widgets/designcontrol.h"
#include "platform/widgets/guarded.h"
#include "platform/widgets/screenplacement.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>
#include <tuple>

namespace {

// A bare "0" is refused with its own message before any conversion: a scale
// of no units per tick would collapse the field.
constexpr QStringView ZeroText = u"0";

constexpr int DialogFontSize = 8;
constexpr int ClientWidth = 233;
constexpr int ClientHeight = 137;

constexpr int Margin = 16;
constexpr int LabelHeight = 13;
constexpr int TitleTop = 16;
constexpr int TitleWidth = ClientWidth - 2 * Margin;
constexpr int AxisLabelTop = 40;
constexpr int AxisLabelWidth = 89;
constexpr int EditTop = 56;
constexpr int EditWidth = 89;
constexpr int EditHeight = 21;
constexpr int SecondColumnLeft = ClientWidth - Margin - EditWidth;
constexpr int ButtonTop = 96;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr int OkLeft = Margin;
constexpr int CancelLeft = ClientWidth - Margin - ButtonWidth;

QRect labelPlace(int left, int top, int width) {
    return {left, top, width, LabelHeight};
}
QRect editPlace(int left) {
    return {left, EditTop, EditWidth, EditHeight};
}
QRect buttonPlace(int left) {
    return {left, ButtonTop, ButtonWidth, ButtonHeight};
}

// The value of a box that was filled in; an empty box gives none.
std::optional<int> given(const QLineEdit& box) {
    if (box.text().isEmpty()) {
        return std::nullopt;
    }
    return Numbers::strToInt(box.text());
}

bool refused(const std::optional<int>& value) {
    return value && *value <= 0;
}

} // namespace

TFormMasch::TFormMasch(UserScale& scale, ModalRunner& runner, MessageDialogs& messages,
                       std::function<void()> rebuildFields, QWidget* parent)
    : QDialog(parent), scale_(scale), runner_(runner), messages_(messages),
      rebuildFields_(std::move(rebuildFields)) {
    setObjectName(QStringLiteral("FormMasch"));
    setWindowTitle(QStringLiteral("Масштаб"));
    setFont(Fonts::mapped(Fonts::MsSansSerif, DialogFontSize));
    setFixedSize(ClientWidth, ClientHeight);

    Label1 = designControl<QLabel>(this, QStringLiteral("Label1"),
                                   QStringLiteral("Задайте, пожалуйста, масштаб:"),
                                   labelPlace(Margin, TitleTop, TitleWidth));
    // "ОХ" in Cyrillic letters, "ОY" with a Latin Y, as the dialog reads them.
    Label2 = designControl<QLabel>(this, QStringLiteral("Label2"), QStringLiteral("по оси ОХ:"),
                                   labelPlace(Margin, AxisLabelTop, AxisLabelWidth));
    EditX = designControl<QLineEdit>(this, QStringLiteral("EditX"), QString(), editPlace(Margin));
    Label3 = designControl<QLabel>(this, QStringLiteral("Label3"), QStringLiteral("по оси ОY:"),
                                   labelPlace(SecondColumnLeft, AxisLabelTop, AxisLabelWidth));
    EditY = designControl<QLineEdit>(this, QStringLiteral("EditY"), QString(),
                                     editPlace(SecondColumnLeft));
    EditX->setAccessibleName(QStringLiteral("Масштаб по оси X"));
    EditY->setAccessibleName(QStringLiteral("Масштаб по оси Y"));

    std::tie(ButtonOK, ButtonOtmena) = okCancelButtons(
        this, QStringLiteral("ButtonOtmena"), buttonPlace(OkLeft), buttonPlace(CancelLeft),
        &TFormMasch::PDJXPButton1Click, &TFormMasch::PDJXPButton2Click);

    // The button of "Масштаб не может быть меньше либо равен нулю" also
    // empties both boxes, so the user starts the scale afresh.
    messages_.setButtonAction(Message::Error6, [this] { emptyBoxes(); });

    centreOnScreen(*this);
}

TFormMasch::~TFormMasch() {
    messages_.setButtonAction(Message::Error6, {});
}

// The refusals come in a fixed order: nothing given, a plain "0", a text that
// is no whole number, a value not above zero. Only the boxes given this time
// are tested and stored.
void TFormMasch::PDJXPButton1Click() {
    guarded(runner_, [&] {
        if (EditX->text().isEmpty() && EditY->text().isEmpty()) {
            messages_.show(Message::Error1);
            return;
        }
        if (EditX->text() == ZeroText || EditY->text() == ZeroText) {
            messages_.show(Message::Error6);
            return;
        }
        const std::optional<int> scaleX = given(*EditX);
        const std::optional<int> scaleY = given(*EditY);
        if (refused(scaleX) || refused(scaleY)) {
            messages_.show(Message::Error6);
            return;
        }
        if (scaleX) {
            scale_.UserScaleX = *scaleX;
            scale_.UserScaleXSet = true;
        }
        if (scaleY) {
            scale_.UserScaleY = *scaleY;
            scale_.UserScaleYSet = true;
        }
        if (rebuildFields_) {
            rebuildFields_();
        }
        emptyBoxes();
        accept();
    });
}

void TFormMasch::PDJXPButton2Click() {
    emptyBoxes();
    reject();
}

void TFormMasch::emptyBoxes() {
    EditX->clear();
    EditY->clear();
}
