/*
 * Solves power sums over a closed range with CertifiedAlgebraicRoots::solve and compares the
 * roots, written as text, with expected lists. Rows build their equation from coefficient and
 * exponent pairs plus a free term, and comparing whole lists checks count, order and rounding in
 * one step. Extreme exponents are held only to an ordered list within the range, and the
 * multiplicity rows check the verdict as well. Qt Test pairs a slot with its _data slot by name
 * and runs it once per row, so column names and types must match the QFETCH lines.
 */
#include "roots/certified/certifiedalgebraicroots.h"
#include "tests/roots/certified/roottexts.h"
#include "tests/support/testmain.h"
#include "tests/support/typedliteral.h"

#include <QStringList>

// Test data columns are stored as QVariant, which needs these types declared to the meta-type
// system, at global scope.
Q_DECLARE_METATYPE(PowerSum)
Q_DECLARE_METATYPE(RootsVerdict)

namespace {

// Pairs are {coefficient, exponent} and the constant stands apart: {{1, 3}} with -2 means x³ − 2 =
// 0. An empty list leaves the constant alone.
PowerSum equation(const std::vector<LiteralTerm>& terms, double freeTerm) {
    return typedPowerSum(terms, freeTerm);
}

// x·∏(x² − k²), k = 1..10, expanded exactly: the coefficients of x^21 down to x.
PowerSum productOfSquares() {
    // All lie below 2^53 in size, so each double is exact. Two can be checked by hand: 385 is 1² +
    // 2² + … + 10², and the last is (10!)² = 3628800².
    const double coefficients[] = {1.0,
                                   -385.0,
                                   61446.0,
                                   -5293970.0,
                                   268880381.0,
                                   -8261931405.0,
                                   151847872396.0,
                                   -1593719752240.0,
                                   8689315795776.0,
                                   -20407635072000.0,
                                   13168189440000.0};
    std::vector<LiteralTerm> terms;
    double exponent = 21.0;
    // Only odd powers occur: eleven coefficients, with the exponent going 21, 19, … down to 1.
    for (const double coefficient : coefficients) {
        terms.push_back({coefficient, exponent});
        exponent -= 2.0;
    }
    return equation(terms, 0.0);
}

} // namespace

// The roots of the equation as typed, each once, left to right, each text
// the exact root rounded to the places (and to 15 significant digits) with
// halves to even. The expected texts come from an independent computation:
// reference_roots.py beside this test (mpmath at 60 digits, exact fractions
// for rational roots, Python's decimal rounding half to even).
class TestCertifiedAlgebraicRoots : public QObject {
    Q_OBJECT
private slots:
    void listsEveryRootOnceWithEveryDigit_data();
    void listsEveryRootOnceWithEveryDigit();
    void endsOnInputsBeyondReason_data();
    void endsOnInputsBeyondReason();
    void listsRootsOfEveryMultiplicity_data();
    void listsRootsOfEveryMultiplicity();
};

void TestCertifiedAlgebraicRoots::listsEveryRootOnceWithEveryDigit_data() {
    QTest::addColumn<PowerSum>("sum");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<int>("places");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("x³ − 2 at 12 places")
        << equation({{1, 3}}, -2) << -11.0 << 11.0 << 12 << QStringList{"1,259921049895"};
    // With one digit before the comma, 15 places would be 16 significant digits, so the limit of
    // 15 wins and 14 decimals remain.
    QTest::newRow("x³ − 2 at 15 places: 15 significant digits")
        << equation({{1, 3}}, -2) << -11.0 << 11.0 << 15 << QStringList{"1,25992104989487"};
    QTest::newRow("x³ + x − 0,000001 at 12 places: a tiny root")
        << equation({{1, 3}, {1, 1}}, -0.000001) << -11.0 << 11.0 << 12 << QStringList{"1E-6"};
    // The quadratic formula in doubles would subtract two nearly equal numbers near 1E8 and lose
    // most digits of the small root.
    QTest::newRow("x² + 100000000x − 1 at 9 places: no cancellation")
        << equation({{1, 2}, {100000000, 1}}, -1) << -1e9 << 1e9 << 9
        << QStringList{"-100000000", "1E-8"};
    // The discriminant 0,2² − 4 · 0,01 is 0 only for the decimals as typed. Neither coefficient is
    // an exact double, and a tiny error would split the root or remove it.
    QTest::newRow("(x − 0,1)² at 15 places: a double root once")
        << equation({{1, 2}, {-0.2, 1}}, 0.01) << -11.0 << 11.0 << 15 << QStringList{"0,1"};
    // The double nearest 0,15 lies slightly below it, so rounding that double would give 0,1. Only
    // the exact root is a tie, which goes to the even digit 2.
    QTest::newRow("2x − 0,3 at 1 place: the tie 0,15 goes to even")
        << equation({{2, 1}}, -0.3) << -11.0 << 11.0 << 1 << QStringList{"0,2"};
    QTest::newRow("(x − 1)(x − 1,01)(x + 3): a close pair")
        << equation({{1, 3}, {0.99, 2}, {-5.02, 1}}, 3.03) << -11.0 << 11.0 << 2
        << QStringList{"-3", "1", "1,01"};
    // The discriminant is 160000 − 120000 = 200², so the roots are (400 ± 200) / 20000, close
    // together in a range 22 wide.
    QTest::newRow("10000x² − 400x + 3: both roots between two columns")
        << equation({{10000, 2}, {-400, 1}}, 3) << -11.0 << 11.0 << 5
        << QStringList{"0,01", "0,03"};
    QTest::newRow("5000x² − 200x + 2: a touching root between two columns")
        << equation({{5000, 2}, {-200, 1}}, 2) << -11.0 << 11.0 << 5 << QStringList{"0,02"};
    QTest::newRow("x·∏(x² − k²) with the right end of the view at 10")
        << productOfSquares() << -10.0 << 10.0 << 3
        << QStringList{"-10", "-9", "-8", "-7", "-6", "-5", "-4", "-3", "-2", "-1", "0",
                       "1",   "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10"};
    // Both ends belong to the range: -12 and 6 are roots and must be listed.
    QTest::newRow("(x − 3)(x − 6)(x + 12) in [−12; 6]: roots on both ends of the view")
        << equation({{1, 3}, {3, 2}, {-90, 1}}, 216) << -12.0 << 6.0 << 3
        << QStringList{"-12", "3", "6"};
    QTest::newRow("x³ − 64x: roots on the halving points of the view")
        << equation({{1, 3}, {-64, 1}}, 0) << -11.0 << 11.0 << 4 << QStringList{"-8", "0", "8"};
    // The 15 digits are 1,41421356237310; the text drops the final zero.
    QTest::newRow("−x² + 2 at 15 places: a negative leading coefficient")
        << equation({{-1, 2}}, 2) << -11.0 << 11.0 << 15
        << QStringList{"-1,4142135623731", "1,4142135623731"};
    QTest::newRow("x − 1000,5 in [1000; 1001]: a view far from 0")
        << equation({{1, 1}}, -1000.5) << 1000.0 << 1001.0 << 1 << QStringList{"1000,5"};
    QTest::newRow("x² − 2 in [1000; 1001]: no root in a view far from its roots")
        << equation({{1, 2}}, -2) << 1000.0 << 1001.0 << 3 << QStringList{};
    QTest::newRow("x² − 4 in [2; 2]: a view of one point")
        << equation({{1, 2}}, -4) << 2.0 << 2.0 << 3 << QStringList{"2"};
    // At 1 the curve stays 1E-9 above zero, so no root is there. At -5 the slope is (−6)² = 36, so
    // that root moves left by 1E-9 / 36, about 2,8E-11.
    QTest::newRow("(x − 1)²(x + 5) + 1e-9: no near-miss at 1")
        << equation({{1, 3}, {3, 2}, {-9, 1}}, 5.000000001) << -11.0 << 11.0 << 12
        << QStringList{"-5,000000000028"};
    QTest::newRow("0,001x³ − 0,004x: a flat curve")
        << equation({{0.001, 3}, {-0.004, 1}}, 0) << -11.0 << 11.0 << 5
        << QStringList{"-2", "0", "2"};
    QTest::newRow("x^0,5 − 2: no value left of 0")
        << equation({{1, 0.5}}, -2) << -11.0 << 11.0 << 3 << QStringList{"4"};
    // This is x^0,5 · (x − 2), so 0 is a root although the function has no value to its left.
    QTest::newRow("x^1,5 − 2x^0,5: a root on the end of the domain")
        << equation({{1, 1.5}, {-2, 0.5}}, 0) << -11.0 << 11.0 << 10 << QStringList{"0", "2"};
    // With x = t⁴ this becomes t⁴ + t − 3.
    QTest::newRow("x^0,25 + x − 3: a polynomial in the fourth root")
        << equation({{1, 0.25}, {1, 1}}, -3) << -11.0 << 11.0 << 13
        << QStringList{"1,8359648597102"};
    QTest::newRow("x^0,123 + x − 3: by balls") << equation({{1, 0.123}, {1, 1}}, -3) << -11.0
                                               << 11.0 << 14 << QStringList{"1,91668736744709"};
    QTest::newRow("x^1,37 − 2x^0,5 + 0,1x − 0,2: of high degree in x^(1/100), by balls")
        << equation({{1, 1.37}, {-2, 0.5}, {0.1, 1}}, -0.2) << -11.0 << 11.0 << 15
        << QStringList{"2,20099227024085"};
    // This is (x^35 − 1)², which touches zero at 1 without changing sign; at -1 its value is 4.
    QTest::newRow("x^70 − 2x^35 + 1: a double root beyond the exact degree")
        << equation({{1, 70}, {-2, 35}}, 1) << -11.0 << 11.0 << 6 << QStringList{"1"};
    // The sign changes across 0 without a root there, so a sign change alone must not be taken for
    // one.
    QTest::newRow("1/x − 3: x = 0 has no value")
        << equation({{1, -1}}, -3) << -11.0 << 11.0 << 15 << QStringList{"0,333333333333333"};
    QTest::newRow("x^-2 − 4") << equation({{1, -2}}, -4) << -11.0 << 11.0 << 6
                              << QStringList{"-0,5", "0,5"};
    // In doubles 0.1 + 0.2 − 0.3 leaves about 5,6E-17, which would put a false root near -1,8E16.
    // The range reaches to 1E20 so that such a root would show up.
    QTest::newRow("0,1x + 0,2x − 0,3x + 1: the terms in x cancel as typed")
        << equation({{0.1, 1}, {0.2, 1}, {-0.3, 1}}, 1) << -1e20 << 1e20 << 15 << QStringList{};
    QTest::newRow("all coefficients 0")
        << equation({{0, 2}, {0, 1}}, 0) << -11.0 << 11.0 << 5 << QStringList{};
    QTest::newRow("a free term alone") << equation({}, 5) << -11.0 << 11.0 << 5 << QStringList{};
    // A discriminant in doubles would overflow: 4 · 1E300 · 1E300 is far beyond their range.
    QTest::newRow("1E300x² − 1E300")
        << equation({{1e300, 2}}, -1e300) << -11.0 << 11.0 << 5 << QStringList{"-1", "1"};
    QTest::newRow("1E-300x − 1E-300")
        << equation({{1e-300, 1}}, -1e-300) << -11.0 << 11.0 << 5 << QStringList{"1"};
    // The root is -1E-600, smaller than any nonzero double. It must still be listed, and as "0"
    // without a minus sign.
    QTest::newRow("1E300x + 1E-300: a root far below the places")
        << equation({{1e300, 1}}, 1e-300) << -11.0 << 11.0 << 15 << QStringList{"0"};
    QTest::newRow("x^1E300: an exponent far beyond any polynomial")
        << equation({{1, 1e300}}, 0) << -11.0 << 11.0 << 4 << QStringList{"0"};
}

void TestCertifiedAlgebraicRoots::listsEveryRootOnceWithEveryDigit() {
    QFETCH(PowerSum, sum);
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(int, places);
    QFETCH(QStringList, expected);
    // The ends go in as exact fractions of the doubles. Only the list is compared here, not the
    // verdict.
    QCOMPARE(rootTexts(CertifiedAlgebraicRoots::solve(sum, Fraction::exactly(left),
                                                      Fraction::exactly(right), places)
                           .roots),
             expected);
}

// Exponents beyond what any working precision follows: the solve still ends,
// with a list in order inside the range.
void TestCertifiedAlgebraicRoots::endsOnInputsBeyondReason_data() {
    // There is no column of expected roots: these rows are checked for range and order alone.
    QTest::addColumn<PowerSum>("sum");

    QTest::newRow("x^1E300 + x² − 1") << equation({{1, 1e300}, {1, 2}}, -1);
    QTest::newRow("x^-1E300 − 1") << equation({{1, -1e300}}, -1);
    QTest::newRow("x^1E300 − x^1E299") << equation({{1, 1e300}, {-1, 1e299}}, 0);
}

void TestCertifiedAlgebraicRoots::endsOnInputsBeyondReason() {
    QFETCH(PowerSum, sum);
    const std::vector<double> roots =
        CertifiedAlgebraicRoots::solve(sum, Fraction(-11), Fraction(11), 15).roots;
    for (std::size_t k = 0; k < roots.size(); ++k) {
        QVERIFY(-11.0 <= roots[k] && roots[k] <= 11.0);
        // The strict comparison rules out repeats as well as disorder, and k == 0 is tested first
        // so that nothing before the list is read. An empty list passes.
        QVERIFY(k == 0 || roots[k - 1] < roots[k]);
    }
}

// Multiple roots of fractional powers, which the ball path takes (the
// exponents' common denominator 100 makes too high a polynomial), and
// identities, each with the verdict. Expected texts: reference_roots.py.
void TestCertifiedAlgebraicRoots::listsRootsOfEveryMultiplicity_data() {
    QTest::addColumn<PowerSum>("sum");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<RootsVerdict>("verdict");

    // With t = x^0,37 this is t³ − 3t² + 3t − 1, the exponents being 3 · 0,37 = 1,11 and 2 · 0,37
    // = 0,74. The triple root t = 1 gives x = 1.
    QTest::newRow("(x^0,37 − 1)³ written out") << equation({{1, 1.11}, {-3, 0.74}, {3, 0.37}}, -1)
                                               << QStringList{"1"} << RootsVerdict::AllFound;
    QTest::newRow("(x^0,37 − 1)⁵ written out")
        << equation({{1, 1.85}, {-5, 1.48}, {10, 1.11}, {-10, 0.74}, {5, 0.37}}, -1)
        << QStringList{"1"} << RootsVerdict::AllFound;
    // Here (t − 2)⁴ never goes below zero, so no sign change marks the root. t = 2 gives x =
    // 2^(1/0,37), about 6,51.
    QTest::newRow("(x^0,37 − 2)⁴ written out: touching")
        << equation({{1, 1.48}, {-8, 1.11}, {24, 0.74}, {-32, 0.37}}, 16)
        << QStringList{"6,51020377953253"} << RootsVerdict::AllFound;
    // Where every x solves the equation there is nothing to list, so the list is empty and the
    // verdict carries the answer.
    QTest::newRow("x − x: an identity")
        << equation({{1, 1}, {-1, 1}}, 0) << QStringList{} << RootsVerdict::Identity;
    QTest::newRow("x^0,37 − x^0,37: an identity where x has a value")
        << equation({{1, 0.37}, {-1, 0.37}, {1, 1.11}, {-1, 1.11}}, 0) << QStringList{}
        << RootsVerdict::Identity;
    // The list is empty here too, but because no root exists; AllFound tells this case from an
    // identity.
    QTest::newRow("0,1x + 0,2x − 0,3x + 1: no root")
        << equation({{0.1, 1}, {0.2, 1}, {-0.3, 1}}, 1) << QStringList{} << RootsVerdict::AllFound;
}

void TestCertifiedAlgebraicRoots::listsRootsOfEveryMultiplicity() {
    QFETCH(PowerSum, sum);
    QFETCH(QStringList, expected);
    QFETCH(RootsVerdict, verdict);
    const CertifiedAlgebraicRoots::Found found = CertifiedAlgebraicRoots::solve(sum, -11, 11, 15);
    QCOMPARE(rootTexts(found.roots), expected);
    QCOMPARE(found.verdict, verdict);
}

// The Q_OBJECT class is defined in this source file, so its moc output is included below.
KURVINEL_TEST_MAIN(TestCertifiedAlgebraicRoots)
#include "tst_certifiedalgebraicroots.moc"
