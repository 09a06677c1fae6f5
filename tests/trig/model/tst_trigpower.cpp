/*
 * Checks the trigonometric power and the rounding of its exponent to two places. TrigPower returns
 * an optional value and also writes the rounded exponent back into its argument, so one test looks
 * at the value and another at the exponent left behind. A third puts exponents through
 * drawnExponent, whose exact fraction has to name the same two-place number.
 */
#include "tests/support/testmain.h"
#include "tests/support/tolerance.h"
#include "trig/model/trigpower.h"

#include <cmath>
#include <optional>

// Qt Test fills a test's rows from the slot of the same name with _data added, so the two have to
// be renamed together.
class TestTrigPower : public QObject {
    Q_OBJECT
private slots:
    void power_data();
    void power();
    void storedExponent_data();
    void storedExponent();
    void drawnExponentIsTheRoundingExactly_data();
    void drawnExponentIsTheRoundingExactly();
};

namespace {}

// Expected values are written out from the rule: n = trunc(1 / q) decides
// whether a negative base keeps its sign (odd n) or has no power (even n).
void TestTrigPower::power_data() {
    // Where defined is false the value is not compared, and the 0.0 in those rows is only a
    // filler.
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("exponent");
    QTest::addColumn<bool>("defined");
    QTest::addColumn<double>("value");

    QTest::newRow("square root of 4") << 4.0 << 0.5 << true << 2.0;
    QTest::newRow("square root of -1 (n = 2)") << -1.0 << 0.5 << false << 0.0;
    // 1 / 0.33 is about 3.03, so n = 3 is odd: the power is that of 8 with the sign put back,
    // about -1.99. std::pow of -8 itself would give NaN.
    QTest::newRow("0,33 of -8 keeps the sign (n = 3)")
        << -8.0 << 0.33 << true << -std::pow(8.0, 0.33);
    QTest::newRow("0,33 of 8") << 8.0 << 0.33 << true << std::pow(8.0, 0.33);
    QTest::newRow("1,5 of 4") << 4.0 << 1.5 << true << 8.0;
    QTest::newRow("1,5 of -1 (n = 0, even)") << -1.0 << 1.5 << false << 0.0;
    QTest::newRow("-0,5 of 4") << 4.0 << -0.5 << true << 0.5;
    QTest::newRow("-0,5 of -4 (n = -2)") << -4.0 << -0.5 << false << 0.0;
    // A negative exponent has no value for a base of size 0.01 or less. The edge itself is refused
    // here, 0.02 gives about 7.07, and the rows for -1 below place the edge between 0.01 and
    // 0.0101.
    QTest::newRow("-0,5 of 0,01") << 0.01 << -0.5 << false << 0.0;
    QTest::newRow("-0,5 of 0,005") << 0.005 << -0.5 << false << 0.0;
    QTest::newRow("-0,5 of 0,02") << 0.02 << -0.5 << true << std::pow(0.02, -0.5);
    // 1 / -0.33 truncates to -3, yet no value is expected: the sign is kept only for a positive
    // odd n.
    QTest::newRow("-0,33 of -8: a negative n is never odd") << -8.0 << -0.33 << false << 0.0;
    QTest::newRow("0,2 of -32 (n = 5)") << -32.0 << 0.2 << true << -2.0;
    QTest::newRow("0,25 of -16 (n = 4)") << -16.0 << 0.25 << false << 0.0;
    QTest::newRow("0,14 of -1 (n = 7)") << -1.0 << 0.14 << true << -1.0;
    QTest::newRow("0,1 of -1 (n = 10)") << -1.0 << 0.1 << false << 0.0;
    QTest::newRow("0,75 of -16 (n = 1)") << -16.0 << 0.75 << true << -8.0;
    // Whether an exponent is whole is settled before rounding: 2.004 rounds to 2 but still goes by
    // n = trunc(1 / 2) = 0, which refuses -3, while an exact 2 gives 9 below.
    QTest::newRow("2,004 of -3 is taken as fractional (n = 0)") << -3.0 << 2.004 << false << 0.0;
    QTest::newRow("x^0 at -3") << -3.0 << 0.0 << true << 1.0;
    QTest::newRow("x^0 at 0") << 0.0 << 0.0 << true << 1.0;
    QTest::newRow("square of -3") << -3.0 << 2.0 << true << 9.0;
    QTest::newRow("cube of -2") << -2.0 << 3.0 << true << -8.0;
    QTest::newRow("-1 of -2") << -2.0 << -1.0 << true << -0.5;
    QTest::newRow("-1 of 0,01") << 0.01 << -1.0 << false << 0.0;
    QTest::newRow("-1 of -0,01") << -0.01 << -1.0 << false << 0.0;
    QTest::newRow("-1 of 0,0101") << 0.0101 << -1.0 << true << 1.0 / 0.0101;
    QTest::newRow("-2 of 0") << 0.0 << -2.0 << false << 0.0;
    QTest::newRow("0,333 taken as 0,33") << 8.0 << 0.333 << true << std::pow(8.0, 0.33);
    // Zero is looked for after rounding, so 0.004 gives 1 even for -5. Likewise -0.004 in the next
    // row no longer counts as negative, and base 0 has a value.
    QTest::newRow("0,004 rounds to 0: power 1") << -5.0 << 0.004 << true << 1.0;
    QTest::newRow("-0,004 rounds to 0: no guard") << 0.0 << -0.004 << true << 1.0;
    QTest::newRow("0,125 rounds half to even, 0,12") << 4.0 << 0.125 << true << std::pow(4.0, 0.12);
}

void TestTrigPower::power() {
    QFETCH(double, base);
    QFETCH(double, exponent);
    QFETCH(bool, defined);
    QFETCH(double, value);

    // The call overwrites the local exponent, not the table's row. A failed QCOMPARE returns at
    // once, so the optional is read below only when it holds a value.
    const std::optional<double> power = TrigPower(base, exponent);
    QCOMPARE(power.has_value(), defined);
    if (defined) {
        KURVINEL_COMPARE_CLOSE(*power, value, Tolerance::Formula);
    }
}

void TestTrigPower::storedExponent_data() {
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("exponent");
    QTest::addColumn<double>("stored");

    QTest::newRow("0,333 becomes 0,33") << 8.0 << 0.333 << 0.33;
    QTest::newRow("0,335 becomes 0,34") << 8.0 << 0.335 << 0.34;
    QTest::newRow("0,125 becomes 0,12") << 8.0 << 0.125 << 0.12;
    QTest::newRow("-0,337 becomes -0,34") << 8.0 << -0.337 << -0.34;
    QTest::newRow("2,004 becomes 2") << 3.0 << 2.004 << 2.0;
    QTest::newRow("0,004 becomes 0") << 3.0 << 0.004 << 0.0;
    // 0.499 becomes 0.5, and with n = 2 the base -1 has no power; the exponent is written back all
    // the same.
    QTest::newRow("rounded also without a value") << -1.0 << 0.499 << 0.5;
    QTest::newRow("a whole exponent stays") << 3.0 << 7.0 << 7.0;
    QTest::newRow("two places stay") << 3.0 << 1.25 << 1.25;
}

void TestTrigPower::storedExponent() {
    QFETCH(double, base);
    QFETCH(double, exponent);
    QFETCH(double, stored);

    TrigPower(base, exponent);
    QCOMPARE(exponent, stored);
    // The stored value is final: evaluating again keeps it.
    TrigPower(base, exponent);
    QCOMPARE(exponent, stored);
}

// The exact equation's exponent is the one drawn: the two-place decimal the
// rounding makes (as p/q), a whole exponent as it is.
void TestTrigPower::drawnExponentIsTheRoundingExactly_data() {
    QTest::addColumn<double>("exponent");
    QTest::addColumn<QString>("drawn");
    QTest::newRow("0,333") << 0.333 << "33/100";
    QTest::newRow("1,237") << 1.237 << "31/25";
    // -0.125 lies midway between two hundredths and goes to the even one, -12/100, which reduces
    // to -3/25.
    QTest::newRow("-0,125, halves to even") << -0.125 << "-3/25";
    QTest::newRow("1,999 rounds to a whole 2") << 1.999 << "2";
    QTest::newRow("0,004 rounds to 0") << 0.004 << "0";
    QTest::newRow("0,5 stays") << 0.5 << "1/2";
    QTest::newRow("whole -3") << -3.0 << "-3";
    // 1E20 does not fit a 64-bit integer, so a whole exponent must not be converted by way of one.
    QTest::newRow("whole 1E20") << 1e20 << "100000000000000000000";
}

void TestTrigPower::drawnExponentIsTheRoundingExactly() {
    QFETCH(double, exponent);
    QFETCH(QString, drawn);
    QCOMPARE(QString::fromStdString(drawnExponent(exponent).toString()), drawn);
}

KURVINEL_TEST_MAIN(TestTrigPower)
#include "tst_trigpower.moc"
