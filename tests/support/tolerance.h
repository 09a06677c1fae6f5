#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QTest>

// How near a computed value must come to the one a test expects. Pixels are
// compared exactly; these are for numbers and for what the window system
// rounds.
namespace Tolerance {

// A value the program computes by a closed formula (a power, a term's value):
// within this share of the value, or of 1 when the value is smaller.
constexpr double Formula = 1e-12;
// A window centred by its rules stands this many pixels off at most, as the
// halves of an odd size round.
constexpr int CentringPixels = 1;

// Empty when actual lies within tolerance of expected; otherwise both values
// to the last digit, for the failure message.
QString absoluteFault(double actual, double expected, double tolerance);
// The same with the tolerance taken as a share of |expected|, or of 1 when that is smaller.
QString relativeFault(double actual, double expected, double tolerance);
// Empty when the rectangle's centre stands within CentringPixels of the point.
QString centringFault(const QRect& placed, QPoint centre);

} // namespace Tolerance

#define KURVINEL_COMPARE_NEAR(actual, expected, tolerance)                                         \
    do {                                                                                           \
        const QString fault_ = Tolerance::absoluteFault((actual), (expected), (tolerance));        \
        QVERIFY2(fault_.isEmpty(), qPrintable(fault_));                                            \
    } while (false)

#define KURVINEL_COMPARE_CLOSE(actual, expected, tolerance)                                        \
    do {                                                                                           \
        const QString fault_ = Tolerance::relativeFault((actual), (expected), (tolerance));        \
        QVERIFY2(fault_.isEmpty(), qPrintable(fault_));                                            \
    } while (false)

#define KURVINEL_COMPARE_CENTRED(placed, centre)                                                   \
    do {                                                                                           \
        const QString fault_ = Tolerance::centringFault((placed), (centre));                       \
        QVERIFY2(fault_.isEmpty(), qPrintable(fault_));                                            \
    } while (false)
