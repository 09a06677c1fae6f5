/*
 * Builds a small fixed-size dialog from a design and paints a measured distance into it as an
 * angle picture. The constructor lays out the heading, picture and button, leaving the picture
 * blank; each showAngle call then redraws picture_, keeps its text and asks the view to repaint.
 * The design is read only during construction, apart from the base column, which base_ keeps for
 * the later drawing.
 */
#include "trig/forms/angledialog.h"

#include "platform/color.h"
#include "platform/fonts.h"
#include "platform/widgets/designcontrol.h"
#include "platform/widgets/imageview.h"
#include "platform/widgets/screenplacement.h"
#include "trig/model/anglepicture.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace {

constexpr int DialogFontSize = 8;
constexpr int ClientHeight = 121;
constexpr int HeadingLeft = 16;
constexpr int HeadingTop = 16;
constexpr int HeadingHeight = 13;
constexpr QPoint ImageAt{0, 40};
constexpr int ImageHeight = 38;
constexpr int ButtonTop = 88;
constexpr int ButtonWidth = 73;
constexpr int ButtonHeight = 25;

// "Расстояние между точками:" names the picture under it.
QString headingWithoutColon(const QString& heading) {
    // Works on a copy, so the visible heading keeps its colon; a heading without one comes back
    // unchanged.
    QString name = heading;
    if (name.endsWith(QLatin1Char(':'))) {
        name.chop(1);
    }
    return name;
}

constexpr int DistanceWidth = 201;
constexpr int DistanceBase = 50;
constexpr int PeriodWidth = 169;
constexpr int PeriodBase = 40;

} // namespace

// The designs hold QStrings and are set up during static initialisation, whose order between
// source files is not fixed, so no dialog should be built as a global object elsewhere.
const AngleDialog::Design AngleDialog::Distance = {.name = QStringLiteral("FormRas"),
                                                   .caption = QStringLiteral("Расстояние"),
                                                   .heading =
                                                       QStringLiteral("Расстояние между точками:"),
                                                   .clientWidth = DistanceWidth,
                                                   .base = DistanceBase,
                                                   .buttonName = QStringLiteral("PDJXPButton1")};

const AngleDialog::Design AngleDialog::Period = {.name = QStringLiteral("FormResult"),
                                                 .caption = QStringLiteral("Период"),
                                                 .heading = QStringLiteral("Запрашиваемый период:"),
                                                 .clientWidth = PeriodWidth,
                                                 .base = PeriodBase,
                                                 .buttonName = QStringLiteral("ButtonOK")};

AngleDialog::AngleDialog(const Design& design, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), base_(design.base),
      picture_(design.clientWidth, ImageHeight, QImage::Format_RGB32) {
    setObjectName(design.name);
    setWindowTitle(design.caption);
    setFont(Fonts::mapped(Fonts::MsSansSerif, DialogFontSize));
    setFixedSize(design.clientWidth, ClientHeight);
    // A new QImage holds undefined pixels. Filling it with the button colour lets it blend into
    // the dialog until the first measurement.
    picture_.fill(palette().color(QPalette::Button));

    Label1 = designControl<QLabel>(
        this, QStringLiteral("Label1"), design.heading,
        {HeadingLeft, HeadingTop, design.clientWidth - 2 * HeadingLeft, HeadingHeight});
    Image1 = new ImageView(picture_, this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(headingWithoutColon(design.heading));
    Image1->move(ImageAt);
    // Centres the button for either width: (201 - 73) / 2 = 64 for the distance, (169 - 73) / 2 =
    // 48 for the period.
    const int buttonLeft = (design.clientWidth - ButtonWidth) / 2;
    button_ = designControl<QPushButton>(this, design.buttonName, QStringLiteral("OK"),
                                         {buttonLeft, ButtonTop, ButtonWidth, ButtonHeight});
    button_->setDefault(true);
    connect(button_, &QPushButton::clicked, this, &AngleDialog::accept);

    // Comes after setFixedSize, so that the dialog is centred at its final size.
    centreOnScreen(*this);
}

void AngleDialog::showAngle(int pixels, const AxisScale& scale) {
    // The colour is read at each call, so a palette changed since the last measurement reaches the
    // new picture's background.
    const QColor face = palette().color(QPalette::Button);
    const AnglePicture angle(pixels, scale);
    angle.draw(picture_, base_, rgbColor(face.red(), face.green(), face.blue()));
    // Kept with its row break for shownText(); simplified() below returns a changed copy and
    // leaves this one alone.
    shownText_ = angle.shownText();
    // The picture read aloud: both rows on one line, π written as π.
    Image1->setAccessibleDescription(shownText_.simplified());
    Image1->update();
}
