/*
 * Mixes a colour from three sliders and shows it in a painted rectangle. A moved bar runs its own
 * handler, which rewrites that bar's label and then calls UpdateColorPreview; the preview and OK
 * both take their colour from mix(), so they can't disagree. The bars themselves hold the only
 * copy of the mixed colour. OK writes it into one of the two GraphColorChoice members, and Cancel
 * just closes the dialog.
 */
#include "settings/tformcolor.h"

#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/widgets/designcontrol.h"
#include "platform/widgets/imageview.h"
#include "platform/widgets/screenplacement.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <tuple>

namespace {

// Serves as tick spacing and as page step. From 10 the steps reach 25, 40 and so on up to 190; the
// next page step stops at 200, because QSlider bounds its value to the range.
constexpr int TickEvery = 15;

constexpr QStringView RedName = u"Красный";
constexpr QStringView GreenName = u"Зелёный";
constexpr QStringView BlueName = u"Синий";

constexpr int DialogFontSize = 8;
constexpr int ClientWidth = 385;
constexpr int ClientHeight = 241;

constexpr int Margin = 16;
constexpr int BarWidth = 201;
constexpr int BarHeight = 33;
constexpr int LabelHeight = 13;
constexpr int RowTop = 16;
// A bar starts 16 below its label's top and is 33 high, so a row takes 49 pixels and leaves 7
// before the next label.
constexpr int RowPitch = 56;
constexpr int BarBelowLabel = 16;
constexpr int PreviewWidth = 137;
constexpr int PreviewHeight = 169;
// 385 - 16 - 137 = 232, which is 15 pixels right of the bars' end at 217.
constexpr int PreviewLeft = ClientWidth - Margin - PreviewWidth;
constexpr int ButtonTop = 200;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr int ButtonGap = 12;
constexpr int CancelLeft = ClientWidth - Margin - ButtonWidth;
// Placed from the right edge inwards: Cancel at 385 - 16 - 75 = 294, OK at 294 - 12 - 75 = 207.
constexpr int OkLeft = CancelLeft - ButtonGap - ButtonWidth;

constexpr int RedRow = 0;
constexpr int GreenRow = 1;
constexpr int BlueRow = 2;

QSlider* trackBar(QWidget* parent, const QString& name, int row) {
    auto* bar = new QSlider(Qt::Horizontal, parent);
    bar->setObjectName(name);
    bar->setGeometry(Margin, RowTop + row * RowPitch + BarBelowLabel, BarWidth, BarHeight);
    bar->setRange(TFormColor::LowestComponent, TFormColor::HighestComponent);
    bar->setTickPosition(QSlider::TicksBelow);
    bar->setTickInterval(TickEvery);
    bar->setPageStep(TickEvery);
    bar->setValue(TFormColor::LowestComponent);
    return bar;
}

QLabel* label(QWidget* parent, const QString& name, int row) {
    return designControl<QLabel>(parent, name, QString(),
                                 {Margin, RowTop + row * RowPitch, BarWidth, LabelHeight});
}

QRect buttonPlace(int left) {
    return {left, ButtonTop, ButtonWidth, ButtonHeight};
}

// "Красный [120]": the component's name and the bar's position.
void showComponent(QLabel& label, QStringView name, const QSlider& bar) {
    label.setText(name.toString() + QStringLiteral(" [") + QString::number(bar.value()) +
                  QStringLiteral("]"));
}

} // namespace

// colorTarget is kept as a reference, so the variable behind it must outlive the dialog.
TFormColor::TFormColor(GraphColorChoice algebraic, GraphColorChoice trig,
                       const FieldTarget& colorTarget, QWidget* parent)
    : QDialog(parent), algebraic_(algebraic), trig_(trig), colorTarget_(colorTarget),
      preview_(PreviewWidth, PreviewHeight, QImage::Format_RGB32) {
    setObjectName(QStringLiteral("FormColor"));
    setWindowTitle(QStringLiteral("Задать цвет"));
    setFont(Fonts::mapped(Fonts::MsSansSerif, DialogFontSize));
    setFixedSize(ClientWidth, ClientHeight);

    Label1 = label(this, QStringLiteral("Label1"), RedRow);
    TrackBarKrasn = trackBar(this, QStringLiteral("TrackBarKrasn"), RedRow);
    Label2 = label(this, QStringLiteral("Label2"), GreenRow);
    TrackBarZelen = trackBar(this, QStringLiteral("TrackBarZelen"), GreenRow);
    Label3 = label(this, QStringLiteral("Label3"), BlueRow);
    TrackBarSini = trackBar(this, QStringLiteral("TrackBarSini"), BlueRow);
    // No signal is connected yet, so the first texts are written by hand; they read "[10]", the
    // bars' starting value.
    showComponent(*Label1, RedName, *TrackBarKrasn);
    showComponent(*Label2, GreenName, *TrackBarZelen);
    showComponent(*Label3, BlueName, *TrackBarSini);

    Image1 = new ImageView(preview_, this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->move(PreviewLeft, RowTop);
    Image1->setCursor(Qt::ArrowCursor);
    Image1->setAccessibleName(QStringLiteral("Образец цвета"));
    TrackBarKrasn->setAccessibleName(RedName.toString());
    TrackBarZelen->setAccessibleName(GreenName.toString());
    TrackBarSini->setAccessibleName(BlueName.toString());

    std::tie(ButtonOK, ButtonOtmena) = okCancelButtons(
        this, QStringLiteral("ButtonOtmena"), buttonPlace(OkLeft), buttonPlace(CancelLeft),
        &TFormColor::ButtonOKClick, &TFormColor::ButtonOtmenaClick);

    // Connected only now because the handlers dereference the labels and Image1, which must exist
    // before the first valueChanged.
    connect(TrackBarKrasn, &QSlider::valueChanged, this, &TFormColor::TrackBarKrasnChange);
    connect(TrackBarZelen, &QSlider::valueChanged, this, &TFormColor::TrackBarZelenChange);
    connect(TrackBarSini, &QSlider::valueChanged, this, &TFormColor::TrackBarSiniChange);

    centreOnScreen(*this);
    // A QImage made from a size has uninitialised pixels; this first fill must come before the
    // dialog is shown.
    FormCreate();
}

// Each component lies between 10 and 200 by the bars' range, so untouched bars give rgbColor(10,
// 10, 10).
ColorRef TFormColor::mix() const {
    return rgbColor(TrackBarKrasn->value(), TrackBarZelen->value(), TrackBarSini->value());
}

void TFormColor::FormCreate() {
    UpdateColorPreview();
}

// Only the preview follows the bars: no field's colour changes before OK.
void TFormColor::UpdateColorPreview() {
    Canvas canvas(preview_);
    canvas.setBrushColor(mix());
    canvas.fillRect(0, 0, preview_.width(), preview_.height());
    // update() only schedules a paint, so the canvas on preview_ is already destroyed when the
    // view paints.
    Image1->update();
}

void TFormColor::TrackBarKrasnChange() {
    showComponent(*Label1, RedName, *TrackBarKrasn);
    UpdateColorPreview();
}

void TFormColor::TrackBarZelenChange() {
    showComponent(*Label2, GreenName, *TrackBarZelen);
    UpdateColorPreview();
}

void TFormColor::TrackBarSiniChange() {
    showComponent(*Label3, BlueName, *TrackBarSini);
    UpdateColorPreview();
}

// The target field gets exactly the colour the preview shows, even when no bar
// was moved, so no graph is ever drawn in the axes' black.
void TFormColor::ButtonOKClick() {
    GraphColorChoice& target = colorTarget_ == FieldTarget::Algebraic ? algebraic_ : trig_;
    target.color = mix();
    target.chosen = true;
    // Closes only after colour and flag are both stored, so whoever waits for the dialog's result
    // finds them in place.
    accept();
}

void TFormColor::ButtonOtmenaClick() {
    reject();
}
