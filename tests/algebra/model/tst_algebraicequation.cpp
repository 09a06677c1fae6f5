/*
 * Checks how AlgebraicEquation turns raw terms into its compact form and what it computes from
 * that. Most tests commit a raw term list, call Normalize and then read the compact terms, the
 * free term, the shape or a value at some x. The flag FreshEquation links these steps: a commit
 * sets it, and the tests clear it by hand to imitate an equation that has already been dealt with.
 * Power and the array bounds are tested on their own, without a commit.
 */
#include "algebra/model/algebraicequation.h"
#include "tests/algebra/model/equationcommit.h"
#include "tests/support/testmain.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// The equation's arrays are read from index 1 up to and including CompactCount, while the returned
// list counts from 0.
QList<RawTerm> compactTerms(const AlgebraicEquation& equation) {
    QList<RawTerm> terms;
    for (int i = 1; i <= equation.CompactCount; ++i) {
        terms << RawTerm(equation.CompactCoefficients.at(i), equation.CompactExponents.at(i));
    }
    return terms;
}

// Exact comparison that treats two NaNs as equal.
bool sameValue(double actual, double expected) {
    // NaN never equals itself, hence the isnan pair. The == handles infinities and demands the
    // last bit, where QCOMPARE on doubles would accept a small relative difference.
    return (std::isnan(actual) && std::isnan(expected)) || actual == expected;
}

} // namespace

class TestAlgebraicEquation : public QObject {
    Q_OBJECT
private slots:
    void normalize_data();
    void normalize();
    void normalizingAgainChangesNothing_data();
    void normalizingAgainChangesNothing();
    void freshEquationStartsFromNoFreeTerm();
    void shape_data();
    void shape();
    void evaluate_data();
    void evaluate();
    void power_data();
    void power();
    void capacitiesAreReal();
};

// Columns: the raw terms, how many of them belong to the fixed slots (the rest count as extra
// rows), the compact terms in their expected order, and the free term.
void TestAlgebraicEquation::normalize_data() {
    QTest::addColumn<QList<RawTerm>>("raw");
    QTest::addColumn<int>("fixed");
    QTest::addColumn<QList<RawTerm>>("compact");
    QTest::addColumn<double>("freeTerm");

    QTest::newRow("2x + 3x merge into 5x")
        << QList<RawTerm>{{2, 1}, {3, 1}, {0, FreeExp}} << 3 << QList<RawTerm>{{5, 1}} << 0.0;
    QTest::newRow("x² − x² leaves no term")
        << QList<RawTerm>{{1, 2}, {-1, 2}, {0, FreeExp}} << 3 << QList<RawTerm>{} << 0.0;
    QTest::newRow("x² − x² + 4 is the constant 4")
        << QList<RawTerm>{{1, 2}, {-1, 2}, {4, FreeExp}} << 3 << QList<RawTerm>{} << 4.0;
    // A raw exponent of 0 and the marker FreeExp both lead to the free term; neither may show up
    // among the compact terms.
    QTest::newRow("5·x⁰ goes to the free term")
        << QList<RawTerm>{{5, 0}, {1, 2}, {0, FreeExp}} << 3 << QList<RawTerm>{{1, 2}} << 5.0;
    QTest::newRow("free coefficient 5 in slot D")
        << QList<RawTerm>{{1, 2}, {5, FreeExp}} << 2 << QList<RawTerm>{{1, 2}} << 5.0;
    // The 7 stands in an extra row, yet its exponent makes it a constant like slot D's: −1 + 7 =
    // 6.
    QTest::newRow("exponent box holding 1000000 in a row")
        << QList<RawTerm>{{1, 3}, {-1, FreeExp}, {7, 1000000}} << 2 << QList<RawTerm>{{1, 3}}
        << 6.0;
    QTest::newRow("empty slot D is dropped")
        << QList<RawTerm>{{3, 2}, {0, FreeExp}} << 2 << QList<RawTerm>{{3, 2}} << 0.0;
    // 2 + 3 − 1 + 0.5 = 4.5, taken from three fixed slots and one row, with no compact term left.
    QTest::newRow("several constants add up")
        << QList<RawTerm>{{2, 0}, {3, 0}, {-1, FreeExp}, {0.5, 0}} << 3 << QList<RawTerm>{} << 4.5;
    // x² gets 3 + 1 = 4 and x gets 2 + 4 = 6. Both keep the place of their first occurrence, ahead
    // of −x³, though the second halves come later.
    QTest::newRow("order of first occurrence kept")
        << QList<RawTerm>{{3, 2}, {2, 1}, {-1, 3}, {0, FreeExp}, {1, 2}, {4, 1}} << 4
        << QList<RawTerm>{{4, 2}, {6, 1}, {-1, 3}} << 0.0;
    QTest::newRow("row terms merge into a fixed slot")
        << QList<RawTerm>{{1, -1}, {2, FreeExp}, {3, -1}, {1, 0.5}} << 2
        << QList<RawTerm>{{4, -1}, {1, 0.5}} << 2.0;
    // The first two terms cancel to 0, then the row brings x² back with coefficient 1. A term must
    // not be lost for good because an intermediate sum was 0.
    QTest::newRow("a sum of 0 drops the term, later equal terms still merge")
        << QList<RawTerm>{{1, 2}, {-1, 2}, {0, FreeExp}, {1, 2}} << 3 << QList<RawTerm>{{1, 2}}
        << 0.0;
    QTest::newRow("nothing at all") << QList<RawTerm>{{0, FreeExp}} << 1 << QList<RawTerm>{} << 0.0;
}

void TestAlgebraicEquation::normalize() {
    QFETCH(QList<RawTerm>, raw);
    QFETCH(int, fixed);
    QFETCH(QList<RawTerm>, compact);
    QFETCH(double, freeTerm);
    AlgebraicEquation equation;
    commitEquation(equation, raw, fixed);
    equation.Normalize();
    QCOMPARE(compactTerms(equation), compact);
    QCOMPARE(equation.FreeTerm, freeTerm);
    // What later code may rely on for each compact term: a coefficient other than 0, and an
    // exponent that is neither 0 nor the free-term marker.
    for (int i = 1; i <= equation.CompactCount; ++i) {
        QVERIFY(equation.CompactCoefficients.at(i) != 0);
        QVERIFY(equation.CompactExponents.at(i) != 0);
        QVERIFY(equation.CompactExponents.at(i) != FreeExp);
    }
}

// Borrows the rows of normalize_data, so each case there is also checked for a repeated call.
void TestAlgebraicEquation::normalizingAgainChangesNothing_data() {
    normalize_data();
}

// Without a new OK the plot normalises the same raw part again (a refused or
// duplicate plot, a second solve): the free term must not grow.
void TestAlgebraicEquation::normalizingAgainChangesNothing() {
    QFETCH(QList<RawTerm>, raw);
    QFETCH(int, fixed);
    QFETCH(QList<RawTerm>, compact);
    QFETCH(double, freeTerm);
    AlgebraicEquation equation;
    commitEquation(equation, raw, fixed);
    equation.Normalize();
    // The second call must take the equation as already dealt with. For 5·x⁰ + x² the free term
    // has to stay 5, not become 10.
    equation.FreshEquation = false;
    equation.Normalize();
    QCOMPARE(compactTerms(equation), compact);
    QCOMPARE(equation.FreeTerm, freeTerm);
}

// The opposite of the repeated call: after a new commit the free term of the previous equation
// must be forgotten. Were the 7 kept, the second equation would end at 7 − 2 = 5 instead of −2.
void TestAlgebraicEquation::freshEquationStartsFromNoFreeTerm() {
    AlgebraicEquation equation;
    commitEquation(equation, {{1, 2}, {7, FreeExp}});
    equation.Normalize();
    equation.FreshEquation = false;
    commitEquation(equation, {{1, 1}, {-2, FreeExp}});
    equation.Normalize();
    QCOMPARE(equation.FreeTerm, -2.0);
    QCOMPARE(compactTerms(equation), (QList<RawTerm>{{1, 1}}));
}

// Slope is the coefficient of x to the first power, 0 when there is none, and is expected for
// curves as well as for straight lines.
void TestAlgebraicEquation::shape_data() {
    QTest::addColumn<QList<RawTerm>>("raw");
    QTest::addColumn<bool>("isCurve");
    QTest::addColumn<double>("slope");
    QTest::addColumn<bool>("negative");

    QTest::newRow("straight line") << QList<RawTerm>{{2, 1}, {1, FreeExp}} << false << 2.0 << false;
    QTest::newRow("constant") << QList<RawTerm>{{3, FreeExp}} << false << 0.0 << false;
    QTest::newRow("parabola with a slope")
        << QList<RawTerm>{{1, 2}, {-3, 1}} << true << -3.0 << false;
    QTest::newRow("cubic without a slope")
        << QList<RawTerm>{{1, 3}, {-2, FreeExp}} << true << 0.0 << false;
    QTest::newRow("hyperbola") << QList<RawTerm>{{1, -1}, {1, 1}} << true << 1.0 << true;
    // The linear terms merge to 1 + 0.5 = 1.5; it is 2·x^0.5 that makes this a curve.
    QTest::newRow("merged slope") << QList<RawTerm>{{1, 1}, {0.5, 1}, {2, 0.5}} << true << 1.5
                                  << false;
}

void TestAlgebraicEquation::shape() {
    QFETCH(QList<RawTerm>, raw);
    QFETCH(bool, isCurve);
    QFETCH(double, slope);
    QFETCH(bool, negative);
    AlgebraicEquation equation;
    commitEquation(equation, raw);
    equation.Normalize();
    // Called after Normalize because the expected slope is the merged one, not that of a single
    // raw term.
    equation.updateShape();
    QCOMPARE(equation.IsCurve, isCurve);
    QCOMPARE(equation.Slope, slope);
    QCOMPARE(equation.hasNegativeExponent(), negative);
}

void TestAlgebraicEquation::evaluate_data() {
    QTest::addColumn<QList<RawTerm>>("raw");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");

    // At x = 0 the term with the negative exponent contributes nothing, so only the free term 2
    // remains. Power itself gives ∞ for such a case, see the row 0^−2 below; the exception belongs
    // to Evaluate.
    QTest::newRow("1/x + 2 at 0 is 2") << QList<RawTerm>{{1, -1}, {2, FreeExp}} << 0.0 << 2.0;
    QTest::newRow("1/x + 2 at 4") << QList<RawTerm>{{1, -1}, {2, FreeExp}} << 4.0 << 2.25;
    QTest::newRow("x² − 2 at 3") << QList<RawTerm>{{1, 2}, {-2, FreeExp}} << 3.0 << 7.0;
    QTest::newRow("−2x³ at −2") << QList<RawTerm>{{-2, 3}} << -2.0 << 16.0;
    QTest::newRow("root of a negative number has no value")
        << QList<RawTerm>{{1, 0.5}, {1, FreeExp}} << -1.0 << NaN;
    QTest::newRow("root of 4") << QList<RawTerm>{{1, 0.5}, {1, FreeExp}} << 4.0 << 3.0;
    QTest::newRow("no term at all") << QList<RawTerm>{{0, FreeExp}} << 5.0 << 0.0;
    // 11^400 has more than 400 decimal digits, while a double ends near 1.8·10^308. The overflow
    // must come out as infinity.
    QTest::newRow("beyond the doubles") << QList<RawTerm>{{1, 400}} << 11.0 << Inf;
}

void TestAlgebraicEquation::evaluate() {
    QFETCH(QList<RawTerm>, raw);
    QFETCH(double, x);
    QFETCH(double, expected);
    AlgebraicEquation equation;
    commitEquation(equation, raw);
    equation.Normalize();
    const double value = equation.Evaluate(x);
    // sameValue instead of QCOMPARE, since the comparison has to be exact; the message prints 17
    // significant digits, enough to tell any two doubles apart.
    QVERIFY2(sameValue(value, expected), qPrintable(QString::number(value, 'g', 17)));
}

void TestAlgebraicEquation::power_data() {
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("exponent");
    QTest::addColumn<double>("expected");

    QTest::newRow("(−2)^3") << -2.0 << 3.0 << -8.0;
    QTest::newRow("(−2)^−2") << -2.0 << -2.0 << 0.25;
    QTest::newRow("0^2") << 0.0 << 2.0 << 0.0;
    QTest::newRow("0^0,5") << 0.0 << 0.5 << 0.0;
    QTest::newRow("0^0") << 0.0 << 0.0 << 1.0;
    QTest::newRow("(−7)^0") << -7.0 << 0.0 << 1.0;
    // An exponent of 0 gives 1 whatever the base, even for NaN, as std::pow does.
    QTest::newRow("NaN^0") << NaN << 0.0 << 1.0;
    QTest::newRow("4^0,5") << 4.0 << 0.5 << 2.0;
    // 1.0 / 3 is not a whole number, so a negative base has no real value here, although −2 would
    // be the cube root.
    QTest::newRow("(−8)^(1/3) has no value") << -8.0 << 1.0 / 3 << NaN;
    // Whole exponents are taken in extended precision and rounded once.
    QTest::newRow("3^75") << 3.0 << 75.0 << 6.0826678771335774e+35;
    // 5^33 needs 77 bits and a double holds 53, so the result has to be rounded. Rounding after
    // each multiplication could end on a neighbouring double, which the exact comparison would
    // report.
    QTest::newRow("5^33") << 5.0 << 33.0 << 1.1641532182693481e+23;
    QTest::newRow("5^45") << 5.0 << 45.0 << 2.8421709430404005e+31;
    QTest::newRow("5^−33") << 5.0 << -33.0 << 1 / 1.1641532182693481e+23;
    // The whole-exponent path reaches 2147483647 and keeps negative bases real.
    QTest::newRow("(−1)^2147483647") << -1.0 << 2147483647.0 << -1.0;
    // One past the largest 32-bit int: the whole-exponent path no longer applies, and a negative
    // base then yields NaN even though the exponent is even.
    QTest::newRow("(−1)^2147483648 has no value") << -1.0 << 2147483648.0 << NaN;
    // The odd exponent keeps the minus sign through the overflow.
    QTest::newRow("(−2)^2147483647 overflows to −∞") << -2.0 << 2147483647.0 << -Inf;
    QTest::newRow("2^1e10 overflows to ∞") << 2.0 << 1e10 << Inf;
    QTest::newRow("0^−2 is ∞") << 0.0 << -2.0 << Inf;
}

void TestAlgebraicEquation::power() {
    QFETCH(double, base);
    QFETCH(double, exponent);
    QFETCH(double, expected);
    const double value = AlgebraicEquation::Power(base, exponent);
    QVERIFY2(sameValue(value, expected), qPrintable(QString::number(value, 'g', 17)));
}

// Both arrays accept indices up to and including their capacity. Index 0 of the coefficients and
// the index after the capacity of either array must throw.
void TestAlgebraicEquation::capacitiesAreReal() {
    AlgebraicEquation equation;
    equation.Coefficients.at(AlgebraicEquation::CoefficientCapacity) = 1.0;
    equation.Exponents.at(AlgebraicEquation::ExponentCapacity) = 1.0;
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, equation.Coefficients.at(0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                             equation.Coefficients.at(AlgebraicEquation::CoefficientCapacity + 1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                             equation.Exponents.at(AlgebraicEquation::ExponentCapacity + 1));
    // A raw term beyond the exponents is refused, not read past them.
    equation.Coefficients.at(AlgebraicEquation::ExponentCapacity + 1) = 1.0;
    // Together 4 + ExponentCapacity terms, four more than there are exponents. The coefficient
    // array is the longer one, so the term just past the exponents has a coefficient but no
    // exponent, and Normalize must throw on it.
    equation.FixedTermCount = 4;
    equation.ExtraTermCount = AlgebraicEquation::ExponentCapacity;
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, equation.Normalize());
}

KURVINEL_TEST_MAIN(TestAlgebraicEquation)
#include "tst_algebraicequation.moc"
