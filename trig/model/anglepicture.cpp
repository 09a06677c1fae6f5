/*
 * Turns a pixel distance into degrees and a multiple of pi once, in the constructor, and keeps
 * both as rounded text. Drawing and the plain-text form then work from those two strings and share
 * one rule for leaving out the multiple.
 */
#include "trig/model/anglepicture.h"

#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/numbers.h"

namespace {

// One tick of the field's x axis stands for pi / 2, a right angle.
constexpr double DegreesPerTick = 90.0;
constexpr double DegreesPerPi = 180.0;
constexpr int Places = 2;

const QString DegreesSuffix = QStringLiteral("  градусов  или");
const QString RadiansSuffix = QStringLiteral("  радиан");
const QString Pi = QStringLiteral("p");
const QString One = QStringLiteral("1");

constexpr int TextSize = 8;
constexpr int PiSize = 10;
constexpr int DegreesRow = 0;
constexpr int MultipleRow = 25;
constexpr int PiRow = 23;
constexpr int MultipleIndent = 15;
constexpr int RadiansIndent = 25;
// Pixels allowed per character of the multiple, whether it is written or not.
constexpr int CharacterPitch = 6;

void setFont(Canvas& canvas, const QString& name, int size) {
    canvas.font().name = name;
    canvas.font().size = size;
}

} // namespace

AnglePicture::AnglePicture(int pixels, const AxisScale& scale) {
    // With a tick spacing of 40 and a scale of 1, a pixel is 2.25 degrees, so 20 pixels give 45
    // degrees and 0.25 of pi.
    const double perPixel = DegreesPerTick / scale.TickSpacingX;
    degrees_ =
        Numbers::floatToStr(Numbers::roundToPlaces(perPixel * pixels * scale.ScaleX, Places));
    multiple_ = Numbers::floatToStr(
        Numbers::roundToPlaces(perPixel * pixels / DegreesPerPi * scale.ScaleX, Places));
}

bool AnglePicture::multipleWritten() const {
    // The test is on the rounded text, so a multiple of 1.004 is left out too.
    return multiple_ != One;
}

void AnglePicture::draw(QImage& image, int base, ColorRef face) const {
    Canvas canvas(image);
    canvas.setBrushColor(face);
    canvas.setPenColor(face);
    setFont(canvas, Fonts::MsSansSerif, TextSize);
    canvas.fillRect(0, 0, image.width(), image.height());

    canvas.textOut(base, DegreesRow, degrees_ + DegreesSuffix);
    if (multipleWritten()) {
        canvas.textOut(base + MultipleIndent, MultipleRow, multiple_);
    }
    // "0,5" shifts by 18, putting pi at base + 33 and the suffix at base + 43; an unwritten "1"
    // still shifts both by 6.
    const int shift = CharacterPitch * static_cast<int>(multiple_.size());
    // The letter "p" looks like pi only in the Symbol font, so the font changes for this one
    // character and back for the suffix.
    setFont(canvas, Fonts::Symbol, PiSize);
    canvas.textOut(base + MultipleIndent + shift, PiRow, Pi);
    setFont(canvas, Fonts::MsSansSerif, TextSize);
    canvas.textOut(base + RadiansIndent + shift, MultipleRow, RadiansSuffix);
}

QString AnglePicture::shownText() const {
    const QString multiple = multipleWritten() ? multiple_ : QString();
    return degrees_ + DegreesSuffix + QLatin1Char('\n') + multiple +
           Fonts::displayed(Fonts::Symbol, Pi) + RadiansSuffix;
}
