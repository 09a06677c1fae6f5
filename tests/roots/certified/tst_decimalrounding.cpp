/*
 * Checks DecimalRounding, which rounds exact fractions to a given number of decimal places. One
 * test rounds single numbers and looks at both the fraction and the double that come back. The
 * other asks, for an interval, whether all of it rounds alike and whether a halfway point lies in
 * it.
 */
#include "roots/certified/decimalrounding.h"
#include "tests/support/testmain.h"

#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(Fraction)
Q_DECLARE_METATYPE(std::optional<Fraction>)

// The roots list's rounding on exact numbers: to the places and to 15
// significant digits where that is coarser, halves to the even digit; the
// rounding a whole interval shares, if any; the halfway point inside one.
// Expected values by hand.
class TestDecimalRounding : public QObject {
    Q_OBJECT
private slots:
    void roundsHalvesToEven_data();
    void roundsHalvesToEven();
    void commonRoundingOfAnInterval_data();
    void commonRoundingOfAnInterval();
};

void TestDecimalRounding::roundsHalvesToEven_data() {
    QTest::addColumn<Fraction>("x");
    QTest::addColumn<int>("places");
    QTest::addColumn<Fraction>("exact");
    QTest::addColumn<double>("shown");

    QTest::newRow("1/3 at 2") << Fraction(1, 3) << 2 << Fraction(33, 100) << 0.33;
    // 0,625 is as far from 0,62 as from 0,63; the even last digit decides, so the next row, 0,375,
    // goes up to 0,38 by the same rule.
    QTest::newRow("0,625 at 2: down to even") << Fraction(5, 8) << 2 << Fraction(62, 100) << 0.62;
    QTest::newRow("0,375 at 2: up to even") << Fraction(3, 8) << 2 << Fraction(38, 100) << 0.38;
    QTest::newRow("-0,625 at 2") << Fraction(-5, 8) << 2 << Fraction(-62, 100) << -0.62;
    QTest::newRow("1/2 at 0") << Fraction(1, 2) << 0 << Fraction(0) << 0.0;
    QTest::newRow("3/2 at 0") << Fraction(3, 2) << 0 << Fraction(2) << 2.0;
    QTest::newRow("2/3 at 0") << Fraction(2, 3) << 0 << Fraction(1) << 1.0;
    QTest::newRow("places beyond 15 are 15")
        << Fraction(1, 3) << 20 << Fraction(333333333333333, 1000000000000000) << 0.333333333333333;
    // The number is 123456789012345,678. Its whole part already uses up the 15 significant digits,
    // so the 5 places asked for have no effect and it rounds to a whole number.
    QTest::newRow("15 significant digits before the places")
        << Fraction(123456789012345678, 1000) << 5 << Fraction(123456789012346)
        << 123456789012346.0;
    // Less than half of 1E-15, so the places win here and the significant digits don't save it.
    QTest::newRow("1E-17 at 15 is 0")
        << Fraction(1, 100000000000000000) << 15 << Fraction(0) << 0.0;
}

void TestDecimalRounding::roundsHalvesToEven() {
    QFETCH(Fraction, x);
    QFETCH(int, places);
    QFETCH(Fraction, exact);
    QFETCH(double, shown);
    const DecimalRounding::Rounded rounded = DecimalRounding(places).of(x);
    QVERIFY2(rounded.exact == exact, rounded.exact.toString().c_str());
    QCOMPARE(rounded.shown, shown);
}

void TestDecimalRounding::commonRoundingOfAnInterval_data() {
    QTest::addColumn<Fraction>("lo");
    QTest::addColumn<Fraction>("hi");
    QTest::addColumn<std::optional<Fraction>>("common");
    QTest::addColumn<std::optional<Fraction>>("halfway");

    QTest::newRow("0,331 … 0,334 share 0,33")
        << Fraction(331, 1000) << Fraction(334, 1000) << std::optional(Fraction(33, 100))
        << std::optional<Fraction>();
    // The ends round to 0,33 and 0,34, so there is no common value, and the halfway point says
    // where the two parts meet.
    QTest::newRow("0,334 … 0,336: split at 0,335")
        << Fraction(334, 1000) << Fraction(336, 1000) << std::optional<Fraction>()
        << std::optional(Fraction(335, 1000));
    // An interval of one point, with bounds included: it holds the halfway point and still has a
    // common rounding, so the two answers don't exclude each other.
    QTest::newRow("0,335 itself rounds to even")
        << Fraction(335, 1000) << Fraction(335, 1000) << std::optional(Fraction(34, 100))
        << std::optional(Fraction(335, 1000));
}

void TestDecimalRounding::commonRoundingOfAnInterval() {
    QFETCH(Fraction, lo);
    QFETCH(Fraction, hi);
    QFETCH(std::optional<Fraction>, common);
    QFETCH(std::optional<Fraction>, halfway);
    const DecimalRounding rounding(2);
    const auto found = rounding.common(lo, hi);
    QCOMPARE(found.has_value(), common.has_value());
    // A failed QCOMPARE leaves the test at once, so here common holds a value whenever found does.
    if (found) {
        QVERIFY(found->exact == *common);
    }
    const auto point = rounding.halfwayWithin(lo, hi);
    QCOMPARE(point.has_value(), halfway.has_value());
    if (point) {
        QVERIFY(*point == *halfway);
    }
}

KURVINEL_TEST_MAIN(TestDecimalRounding)
#include "tst_decimalrounding.moc"
