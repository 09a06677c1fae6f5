#include "trig/model/trigrootcaption.h"

#include "platform/numbers.h"

#include <cmath>
#include <numbers>

namespace {

const QString PiLetter = QStringLiteral("p");

} // namespace

QString TrigRootCaption::of(double root, int precisionDigits) {
    const double multiple = root / std::numbers::pi;
    const QString exact = Numbers::floatToStr(multiple);
    if (exact == QStringLiteral("0")) {
        return exact;
    }
    if (exact == QStringLiteral("1")) {
        return PiLetter;
    }
    if (exact == QStringLiteral("-1")) {
        return QStringLiteral("-") + PiLetter;
    }
    const double rounded = Numbers::roundToPlaces(multiple, precisionDigits);
    return Numbers::floatToStr(std::isfinite(rounded) ? rounded : multiple) + PiLetter;
}
