/*
 * Checks root finding by halving a bracket, and the test that tells whether two end values enclose
 * a root. Functions come from data tables or from lambdas that count their calls. The counts pin
 * down the cost, two evaluations for each halving, and show when the search stops early. Other
 * cases fix what happens without a sign change, without any value, and where doubles are too
 * coarse for the tolerance.
 */
#include "roots/bisection.h"
#include "tests/support/testmain.h"
#include "tests/support/tolerance.h"

#include <cmath>
#include <functional>
#include <limits>

using Function = std::function<double(double)>;
// std::function gives lambdas of different types one common type, so that they can share a data
// column.
Q_DECLARE_METATYPE(Function)

class TestBisection : public QObject {
    Q_OBJECT
private slots:
    void findsTheRootOfTheBracket_data();
    void findsTheRootOfTheBracket();
    void exactZerosEndAtOnce_data();
    void exactZerosEndAtOnce();
    void stopsAtTheTolerance();
    void endsFarFromZero();
    void bracketsARoot_data();
    void bracketsARoot();
};

void TestBisection::findsTheRootOfTheBracket_data() {
    QTest::addColumn<Function>("f");
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");

    QTest::newRow("cube root of 2") << Function([](double x) { return x * x * x - 2; }) << 1.0
                                    << 2.0 << std::cbrt(2.0) << 1e-11;
    QTest::newRow("falling function")
        << Function([](double x) { return 1 - x * x; }) << 0.5 << 3.0 << 1.0 << 1e-11;
    // Without a sign change the upper half is kept each time, so the result closes in on hi. The
    // caller gets a number and no sign of failure, which is why the bracket has to be tested
    // beforehand.
    QTest::newRow("no change of sign creeps to hi")
        << Function([](double x) { return x * x + 1; }) << 1.0 << 2.0 << 2.0 << 1e-11;
    QTest::newRow("no value anywhere creeps to hi")
        << Function([](double) { return std::numeric_limits<double>::quiet_NaN(); }) << -3.0 << -1.0
        << -1.0 << 1e-11;
}

void TestBisection::findsTheRootOfTheBracket() {
    QFETCH(Function, f);
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    const double root = Bisection::solve(f, lo, hi);
    KURVINEL_COMPARE_NEAR(root, expected, tolerance);
}

void TestBisection::exactZerosEndAtOnce_data() {
    QTest::addColumn<Function>("f");
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<double>("expected");
    QTest::addColumn<int>("evaluations");

    QTest::newRow("zero-width bracket gives its end")
        << Function([](double x) { return x * x - 3; }) << 2.0 << 2.0 << 2.0 << 0;
    // Two evaluations although lo is already the root: both values of a round are taken before
    // either ends the search.
    QTest::newRow("zero at lo") << Function([](double x) { return x - 1; }) << 1.0 << 3.0 << 1.0
                                << 2;
    QTest::newRow("zero in the middle")
        << Function([](double x) { return x; }) << -1.0 << 1.0 << 0.0 << 2;
    // The middles are 0.5 and then 0.75, two rounds of two evaluations.
    QTest::newRow("zero at a later middle")
        << Function([](double x) { return x - 0.75; }) << 0.0 << 1.0 << 0.75 << 4;
}

void TestBisection::exactZerosEndAtOnce() {
    QFETCH(Function, f);
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(double, expected);
    QFETCH(int, evaluations);
    int calls = 0;
    const double root = Bisection::solve(
        [&](double x) {
            ++calls;
            return f(x);
        },
        lo, hi);
    QCOMPARE(root, expected);
    // QCOMPARE allows doubles a tiny relative difference, so it is the count that tells an exact
    // stop from ordinary convergence, which takes far more calls.
    QCOMPARE(calls, evaluations);
}

// Half the last bracket is at most 1e-11 and the one before it was wider:
// on [0, 1] that is 36 halvings, two values each.
void TestBisection::stopsAtTheTolerance() {
    int calls = 0;
    const double root = Bisection::solve(
        [&](double x) {
            ++calls;
            return x - 0.3;
        },
        0.0, 1.0);
    // After 35 halvings half the bracket is 2^-36, about 1.46e-11 and still too wide; after 36 it
    // is 2^-37, about 7.3e-12. That is also the largest error the middle of the last bracket can
    // have.
    QCOMPARE(calls, 72);
    QVERIFY(std::abs(root - 0.3) <= std::ldexp(1.0, -37));
}

// Near 1e15 neighbouring doubles lie 0,125 apart, far more than the tolerance.
void TestBisection::endsFarFromZero() {
    const double target = 1.5e15 + 0.25;
    // A loop waiting for the tolerance alone would never end here, so returning at all is part of
    // the test. Around 1.5e15 the spacing is 0.25, which makes the target an exact double and the
    // allowed miss one neighbour.
    const double root = Bisection::solve([&](double x) { return x - target; }, 1e15, 2e15);
    QVERIFY(std::abs(root - target) <= 0.25);
}

void TestBisection::bracketsARoot_data() {
    QTest::addColumn<double>("atLeft");
    QTest::addColumn<double>("atRight");
    QTest::addColumn<bool>("brackets");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("minus to plus") << -1.0 << 2.0 << true;
    QTest::newRow("plus to minus") << 3.0 << -0.5 << true;
    QTest::newRow("zero at the left end") << 0.0 << 5.0 << true;
    QTest::newRow("zero at the right end") << 5.0 << 0.0 << true;
    QTest::newRow("minus zero") << -0.0 << -5.0 << true;
    QTest::newRow("both above") << 1.0 << 2.0 << false;
    QTest::newRow("both below") << -1.0 << -2.0 << false;
    QTest::newRow("no value at an end") << nan << -1.0 << false;
    QTest::newRow("no value at either end") << nan << nan << false;
    QTest::newRow("infinities of both signs") << -inf << inf << true;
    // The product of these two underflows to zero, so a check for a strictly negative product
    // would miss the change of sign.
    QTest::newRow("the smallest values of both signs")
        << -std::numeric_limits<double>::denorm_min() << std::numeric_limits<double>::denorm_min()
        << true;
}

void TestBisection::bracketsARoot() {
    QFETCH(double, atLeft);
    QFETCH(double, atRight);
    QFETCH(bool, brackets);
    QCOMPARE(Bisection::bracketsARoot(atLeft, atRight), brackets);
    // The answer must not depend on which end is named first.
    QCOMPARE(Bisection::bracketsARoot(atRight, atLeft), brackets);
}

KURVINEL_TEST_MAIN(TestBisection)
#include "tst_bisection.moc"
