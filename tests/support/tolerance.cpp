/*
 * Turns a comparison into a failure text, empty on success, which the header's macros hand to
 * QVERIFY2.
 */
#include "tests/support/tolerance.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Tolerance {

namespace {

QString exactly(double value) {
    return QString::number(value, 'g', 17);
}

} // namespace

QString absoluteFault(double actual, double expected, double tolerance) {
    // NaN compares false here, so it yields a fault text; so do two equal infinities, whose
    // difference is NaN.
    if (std::fabs(actual - expected) <= tolerance) {
        return QString();
    }
    return QStringLiteral("%1 is not within %2 of %3")
        .arg(exactly(actual), exactly(tolerance), exactly(expected));
}

QString relativeFault(double actual, double expected, double tolerance) {
    // With a tolerance of 1e-12, an expected 500 allows 5e-10, while 0.001 still allows 1e-12.
    return absoluteFault(actual, expected, tolerance * std::max(1.0, std::fabs(expected)));
}

QString centringFault(const QRect& placed, QPoint centre) {
    const QPoint offset = placed.center() - centre;
    if (std::abs(offset.x()) <= CentringPixels && std::abs(offset.y()) <= CentringPixels) {
        return QString();
    }
    return QStringLiteral("centred at (%1, %2), not at (%3, %4)")
        .arg(placed.center().x())
        .arg(placed.center().y())
        .arg(centre.x())
        .arg(centre.y());
}

} // namespace Tolerance
