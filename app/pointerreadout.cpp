#include "app/pointerreadout.h"

#include "platform/numbers.h"
#include "trig/model/trigplot.h"

#include <numbers>

namespace {

// Rounded to the places, without the sign of a value that rounds to 0.
QString rounded(double value, int places) {
    return Numbers::floatToStr(Numbers::roundToPlaces(value, places) + 0.0);
}

// The y of the field's row: TickSpacingY rows stand for ScaleY units.
double yOfRow(int row, const CoordinateField& field, const AxisScale& scale) {
    return (field.cy() - row) * scale.ScaleY / scale.TickSpacingY;
}

QString readout(const QString& x, double y) {
    return QStringLiteral("x = %1; y = %2").arg(x, rounded(y, PointerReadout::Places));
}

} // namespace

QString PointerReadout::algebraic(const QPoint& pixel, const CoordinateField& field,
                                  const AxisScale& scale) {
    const double x = (pixel.x() - field.cx()) * scale.ScaleX / scale.TickSpacingX;
    return readout(rounded(x, Places), yOfRow(pixel.y(), field, scale));
}

QString PointerReadout::trig(const QPoint& pixel, const CoordinateField& field,
                             const AxisScale& scale) {
    const double x = TrigPlot::xOfOffset(pixel.x() - field.cx(), scale);
    const QString xText =
        QStringLiteral("%1 (%2π)").arg(rounded(x, Places), rounded(x / std::numbers::pi, PiPlaces));
    return readout(xText, yOfRow(pixel.y(), field, scale));
}
