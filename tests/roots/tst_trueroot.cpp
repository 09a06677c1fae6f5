/*
 * Drives TrueRoot::find over tables of functions and stretches, covering roots it must return,
 * stretches where it must return nothing, and the optional test by which a caller calls a small
 * value zero. Qt Test runs a slot named with the ending _data first and then calls its partner
 * once per row, with QFETCH picking cells by column name. A column name and type must therefore
 * agree in both slots.
 */
#include "roots/trueroot.h"
#include "tests/support/testmain.h"
#include "tests/support/tolerance.h"

#include <cmath>
#include <functional>
#include <limits>

using Function = std::function<double(double)>;
// Table columns hold their cells as meta types, so the function type is declared as one before
// addColumn and QFETCH use it.
Q_DECLARE_METATYPE(Function)

namespace {
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
}

class TestTrueRoot : public QObject {
    Q_OBJECT
private slots:
    void findsARootInTheStretch_data();
    void findsARootInTheStretch();
    void findsNoRootWhereThereIsNone_data();
    void findsNoRootWhereThereIsNone();
    void callerTellsANegligibleValue_data();
    void callerTellsANegligibleValue();
};

void TestTrueRoot::findsARootInTheStretch_data() {
    QTest::addColumn<Function>("f");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<int>("samples");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");

    // The cube is so flat that 1e-4 away from 1.3 it is already down to 1e-12, so stopping at a
    // small value would miss the tolerance of 1e-10 in x.
    QTest::newRow("flat crossing") << Function([](double x) { return std::pow(x - 1.3, 3); }) << 0.5
                                   << 2.0 << 20 << 1.3 << 1e-10;
    QTest::newRow("touching point")
        << Function([](double x) { return (x - 1) * (x - 1); }) << 0.3 << 1.9 << 20 << 1.0 << 1e-6;
    // This is (x - 1)^4 multiplied out. Terms up to about 6 cancel near 1 and leave rounding noise
    // near 1e-15, a size the true value reaches about 2e-4 from the root, hence the wide
    // tolerance.
    QTest::newRow("touching point, expanded")
        << Function([](double x) { return x * x * x * x - 4 * x * x * x + 6 * x * x - 4 * x + 1; })
        << 0.3 << 1.9 << 20 << 1.0 << 1e-2;
    QTest::newRow("exact zero on a sample")
        << Function([](double x) { return x * x - 0.25; }) << 0.0 << 1.0 << 4 << 0.5 << 0.0;
    QTest::newRow("points without value are left out")
        << Function([](double x) { return x < 0 ? NaN : std::sqrt(x) - 0.5; }) << -1.0 << 1.0 << 10
        << 0.25 << 1e-10;
    QTest::newRow("zero everywhere gives the start")
        << Function([](double) { return 0.0; }) << -2.0 << 3.0 << 10 << -2.0 << 0.0;
    // The sign flips at 0 as well as at 0.5, where 1 / 0.5 - 2 = 0. Equal tenths from -1.05 give
    // -0.025 and then 0.18, so the pole lies between two points.
    QTest::newRow("a pole before the root is passed over")
        << Function([](double x) { return 1 / x + (x > 0 ? -2.0 : 0.0); }) << -1.05 << 1.0 << 10
        << 0.5 << 1e-10;
}

void TestTrueRoot::findsARootInTheStretch() {
    QFETCH(Function, f);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(int, samples);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    const std::optional<double> root = TrueRoot::find(f, from, to, samples);
    QVERIFY(root.has_value());
    KURVINEL_COMPARE_NEAR(*root, expected, tolerance);
    // A NaN fails here too, since it compares false with the bound.
    QVERIFY(std::abs(f(*root)) <= TrueRoot::TouchTolerance);
}

void TestTrueRoot::findsNoRootWhereThereIsNone_data() {
    QTest::addColumn<Function>("f");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");

    QTest::newRow("comes near the axis")
        << Function([](double x) { return x * x + 0.01; }) << -0.5 << 0.5;
    QTest::newRow("lies just off the axis")
        << Function([](double) { return 0.1; }) << -11.0 << 11.0;
    QTest::newRow("pole changes sign") << Function([](double x) { return 1 / x; }) << -1.05 << 1.0;
    QTest::newRow("far from the axis, falling")
        << Function([](double x) { return 1 / x; }) << 6.0 << 11.0;
    QTest::newRow("no value anywhere") << Function([](double) { return NaN; }) << 0.0 << 1.0;
    // The ends are reversed although x is zero between them, so find must not swap them.
    QTest::newRow("empty stretch") << Function([](double x) { return x; }) << 1.0 << -1.0;
}

void TestTrueRoot::findsNoRootWhereThereIsNone() {
    QFETCH(Function, f);
    QFETCH(double, from);
    QFETCH(double, to);
    QVERIFY(!TrueRoot::find(f, from, to, 20).has_value());
}

// A touching point counts as a root when the caller's test, given the point
// of least |f| and the value there, takes that value for zero; a change of
// sign is a root whatever the test says.
void TestTrueRoot::callerTellsANegligibleValue_data() {
    QTest::addColumn<Function>("f");
    QTest::addColumn<double>("share");
    QTest::addColumn<bool>("found");

    // Negligible against |x|, the size of the terms near x = 2.
    const Function nearAxis = [](double x) { return 1e-12 + (x - 2) * (x - 2); };
    // Near x = 2 the limit is 1e-9 * 2 = 2e-9, well above the least value 1e-12; with 1e-14 in the
    // next row it is 2e-14, below it.
    QTest::newRow("small against the terms: a root") << nearAxis << 1e-9 << true;
    QTest::newRow("not small enough: none") << nearAxis << 1e-14 << false;
    // A share of 0 makes the strict comparison false for any value, so this root can come only
    // from the change of sign.
    QTest::newRow("a change of sign needs no test")
        << Function([](double x) { return x - 2.3; }) << 0.0 << true;
}

void TestTrueRoot::callerTellsANegligibleValue() {
    QFETCH(Function, f);
    QFETCH(double, share);
    QFETCH(bool, found);
    QList<double> asked;
    const std::optional<double> root = TrueRoot::find(f, 1.0, 3.5, 10, [&](double x, double value) {
        asked << x;
        return std::abs(value) < share * std::abs(x);
    });
    QCOMPARE(root.has_value(), found);
    // With x - 2.3 no question is needed and an empty list passes, while a question asked at the
    // root itself would fail, being 0.3 away from 2.
    for (double x : asked) {
        QVERIFY(x >= 1.0 && x <= 3.5);
        QVERIFY(std::abs(x - 2) < 1e-3);
    }
}

KURVINEL_TEST_MAIN(TestTrueRoot)
#include "tst_trueroot.moc"
