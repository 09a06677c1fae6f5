/*
 * Runs the solver CertifiedTrigRoots::solve on typed equations and compares the roots it lists,
 * and in some tests its verdict, with fixed tables. The helpers term and equation build a TrigSum,
 * a sum that is to equal 0; solve turns it into roots and a verdict; fieldOf then draws one field
 * out of the roots for the comparison. The first tests use the solver's default range, the last
 * two pass a range of their own as two fractions of π. Rows share nothing but constant inputs, so
 * their order doesn't matter.
 */
#include "roots/certified/certifiedtrigroots.h"
#include "tests/roots/certified/roottexts.h"
#include "tests/support/testmain.h"
#include "tests/support/typedliteral.h"

#include <QStringList>

#include <cmath>

// The test tables carry these types as column values, which goes through Qt's meta-type system.
// The macro specialises a Qt template, so it has to stay outside the unnamed namespace and ahead
// of the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(TrigSum)
Q_DECLARE_METATYPE(RootsVerdict)

namespace {

using Function = TrigSum::Function;

using Items = std::vector<LiteralTerm>;

// Stands for coefficient · function(argument)^power. The argument is a sum of {factor, power of x}
// items, so {{1.5, 1}, {0.3, 0}} is 1,5x + 0,3: a constant is an item with power 0.
TrigSum::Term term(double coefficient, Function function, double power, const Items& argument) {
    return typedTrigTerm(coefficient, function, power, argument);
}

// The right side is 0, so a constant changes sign when it is moved over: sin x = 0,5 is passed
// with the free term -0.5. A modulus names its first and last term by index, counted from 0, and
// whether a minus stands before it; {0, 1, true} gives −|term 0 + term 1|. The free term stays
// outside the bars.
TrigSum equation(std::vector<TrigSum::Term> terms, double freeTerm,
                 std::vector<TrigSum::Modulus> moduli = {}) {
    return {std::move(terms), std::move(moduli), typed(freeTerm)};
}

const Items X = {{1, 1}};

// One field of every root, in order.
std::vector<double> fieldOf(const std::vector<CertifiedTrigRoot>& roots,
                            double CertifiedTrigRoot::*field) {
    // Keeps the order and the length of the solver's list, so comparing the result with an
    // expected list also catches a root that is missing, listed twice or out of place.
    std::vector<double> values;
    for (const CertifiedTrigRoot& root : roots) {
        values.push_back(root.*field);
    }
    return values;
}

} // namespace

// The roots of the equation as typed in −3,5π … 3,5π, each once, left to
// right, as multiples of π rounded to the places (halves to even). The
// expected texts come from an independent computation: reference_roots.py
// beside this test (closed forms for the roots, mpmath at 60 digits, exact
// fractions for rational multiples of π, Python's decimal rounding).
class TestCertifiedTrigRoots : public QObject {
    Q_OBJECT
private slots:
    // QTest pairs a test with its table by name: the slot with the suffix _data runs first, then
    // the test runs once for each row. Rename both together, and keep the column names equal to
    // the names used in QFETCH.
    void listsEveryRootOnceWithEveryDigit_data();
    void listsEveryRootOnceWithEveryDigit();
    void givesTheRootAndItsMultipleInFull_data();
    void givesTheRootAndItsMultipleInFull();
    void endsOnInputsBeyondReason_data();
    void endsOnInputsBeyondReason();
    void listsRootsOfEveryMultiplicity_data();
    void listsRootsOfEveryMultiplicity();
    void neverSaysNoRootsWhileOneMayLie_data();
    void neverSaysNoRootsWhileOneMayLie();

    void isolatesOverAChosenRange_data();
    void isolatesOverAChosenRange();
    void givesTheDoubleOfEachRootOverAChosenRange_data();
    void givesTheDoubleOfEachRootOverAChosenRange();
};

// Expected texts use a decimal comma and drop trailing zeros, so at 8 places 0,20678350 is written
// 0,2067835.
void TestCertifiedTrigRoots::listsEveryRootOnceWithEveryDigit_data() {
    QTest::addColumn<TrigSum>("sum");
    QTest::addColumn<int>("places");
    QTest::addColumn<QStringList>("expected");

    // The solutions are 1/6 + 2n and 5/6 + 2n in multiples of π. With n = −2 the second gives
    // −19/6 = −3,1667, still in the range, while the first gives −23/6 = −3,83, outside it; hence
    // seven roots and not eight.
    QTest::newRow("sin x − 0,5 at 12 places")
        << equation({term(1, Function::Sin, 1, X)}, -0.5) << 12
        << QStringList{"-3,166666666667", "-1,833333333333", "-1,166666666667", "0,166666666667",
                       "0,833333333333",  "2,166666666667",  "2,833333333333"};
    // The roots are k + 1/4, exactly halfway between two one-place decimals. Any interval of some
    // width around 1/4 holds numbers that round to 0,2 and numbers that round to 0,3, so narrowing
    // alone can't settle the digit. On the negative side −2,75 goes to −2,8, since 8 is even.
    QTest::newRow("tg x − 1 at 1 place: the tie 0,25 goes to even")
        << equation({term(1, Function::Tg, 1, X)}, -1) << 1
        << QStringList{"-2,8", "-1,8", "-0,8", "0,2", "1,2", "2,2", "3,2"};
    // sin x = ±0,01 puts two roots about 0,0032π to either side of each kπ. A search with steps
    // wider than 0,0064π could jump over both, as the sign is the same before and after the pair.
    QTest::newRow("sin² x − 0,0001: close pairs")
        << equation({term(1, Function::Sin, 2, X)}, -0.0001) << 6
        << QStringList{"-3,003183", "-2,996817", "-2,003183", "-1,996817", "-1,003183",
                       "-0,996817", "-0,003183", "0,003183",  "0,996817",  "1,003183",
                       "1,996817",  "2,003183",  "2,996817",  "3,003183"};
    // Of the pair around −3,5 just the right-hand root is expected: −3,468156 lies in the range,
    // its partner −3,531844 doesn't.
    QTest::newRow("sin x − 0,995: pairs near the top")
        << equation({term(1, Function::Sin, 1, X)}, -0.995) << 6
        << QStringList{"-3,468156", "-1,531844", "-1,468156", "0,468156",
                       "0,531844",  "2,468156",  "2,531844"};
    // arctan 100 / π = 0,496817, which is 0,003183 short of the pole at 0,5. The curve also
    // changes sign across the pole, and that change must not be listed as a root.
    QTest::newRow("tg x − 100: roots next to the poles")
        << equation({term(1, Function::Tg, 1, X)}, -100) << 6
        << QStringList{"-2,503183", "-1,503183", "-0,503183", "0,496817",
                       "1,496817",  "2,496817",  "3,496817"};
    // The value stays within ±0,005 everywhere, so closeness to 0 says nothing here; the roots are
    // ordinary simple ones at kπ.
    QTest::newRow("0,005 sin x: a curve along the axis")
        << equation({term(0.005, Function::Sin, 1, X)}, 0) << 3
        << QStringList{"-3", "-2", "-1", "0", "1", "2", "3"};
    // The top of the curve stays 5E-10 below 0. Any tolerance wider than that would report roots
    // at 0,5 + 2n.
    QTest::newRow("sin x − 1,0000000005: a near miss lists nothing")
        << equation({term(1, Function::Sin, 1, X)}, -1.0000000005) << 5 << QStringList{};
    // The curve reaches 0 from below and turns back, so there is no change of sign to go by. The
    // root at −3,5 has, besides, only one side inside the range.
    QTest::newRow("sin x − 1: touching roots, the first on the end of the range")
        << equation({term(1, Function::Sin, 1, X)}, -1) << 4
        << QStringList{"-3,5", "-1,5", "0,5", "2,5"};
    // The range is closed: cos x is 0 at exactly ±3,5π, and both ends have to be listed.
    QTest::newRow("cos x: roots on both ends of the range")
        << equation({term(1, Function::Cos, 1, X)}, 0) << 2
        << QStringList{"-3,5", "-2,5", "-1,5", "-0,5", "0,5", "1,5", "2,5", "3,5"};
    // 1,5x + 0,3 = kπ gives the multiples (k − 0,095493) / 1,5, for k = 0 −0,063662, and a step of
    // 2/3 between roots. The odd power keeps the change of sign at the poles, which lie midway
    // between the roots.
    QTest::newRow("tg(1,5x + 0,3)³: nothing at the poles")
        << equation({term(1, Function::Tg, 3, {{1.5, 1}, {0.3, 0}})}, 0) << 6
        << QStringList{"-3,396995", "-2,730329", "-2,063662", "-1,396995", "-0,730329", "-0,063662",
                       "0,603005",  "1,269671",  "1,936338",  "2,603005",  "3,269671"};
    QTest::newRow("|sin x| − 0,5")
        << equation({term(1, Function::Sin, 1, X)}, -0.5, {{0, 0, false}}) << 4
        << QStringList{"-3,1667", "-2,8333", "-2,1667", "-1,8333", "-1,1667", "-0,8333", "-0,1667",
                       "0,1667",  "0,8333",  "1,1667",  "1,8333",  "2,1667",  "2,8333",  "3,1667"};
    // (sin x + cos x)² = 1 + sin 2x, so the modulus equals 1 just where sin 2x = 0, at each kπ/2.
    // The curve touches 0 from above or below there depending on nothing but the modulus, so the
    // fifteen roots include both ends of the range.
    QTest::newRow("−|sin x + cos x| + 1: a negative modulus group")
        << equation({term(1, Function::Sin, 1, X), term(1, Function::Cos, 1, X)}, 1, {{0, 1, true}})
        << 3 << QStringList{"-3,5", "-3", "-2,5", "-2", "-1,5", "-1", "-0,5", "0",
                            "0,5",  "1",  "1,5",  "2",  "2,5",  "3",  "3,5"};
    // x^1,5 has no real value for negative x, so the list starts right of 0. The first root is
    // (π/6)^(2/3) = 0,6496, or 0,20678π; further right the roots crowd together as the argument
    // grows faster.
    QTest::newRow("sin(x^1,5) − 0,5: no value left of 0")
        << equation({term(1, Function::Sin, 1, {{1, 1.5}})}, -0.5) << 8
        << QStringList{"0,2067835",  "0,60463861", "1,14325939", "1,36714682",
                       "1,76797403", "1,95185645", "2,29606243", "2,45869758",
                       "2,7689382",  "2,91764952", "3,20431915", "3,34291074"};
    // Unlike x^1,5 above, this power is expected to have values left of 0, with mirrored roots.
    // The exponent counts as 0,33 and not as 1/3: (π/3)^(1/0,33) / π = 0,36605, whereas a cube
    // root would give 0,36554.
    QTest::newRow("sin(3x^0,33): an odd root keeps the sign")
        << equation({term(1, Function::Sin, 1, {{3, 0.33}})}, 0) << 7
        << QStringList{"-2,9905772", "-0,3660521", "0", "0,3660521", "2,9905772"};
    // The left side is 0 wherever ctg x has a value, so no single root can be picked out and the
    // list is expected to be empty.
    QTest::newRow("all coefficients 0")
        << equation({term(0, Function::Ctg, 1, X), term(0, Function::Sin, 1, X)}, 0) << 5
        << QStringList{};
    // Same roots as sin x − 0,5, but the product of two such coefficients would overflow a double.
    // The scale must not change the list.
    QTest::newRow("1E300 sin x − 5E299")
        << equation({term(1e300, Function::Sin, 1, X)}, -5e299) << 3
        << QStringList{"-3,167", "-1,833", "-1,167", "0,167", "0,833", "2,167", "2,833"};
}

void TestCertifiedTrigRoots::listsEveryRootOnceWithEveryDigit() {
    QFETCH(TrigSum, sum);
    QFETCH(int, places);
    QFETCH(QStringList, expected);
    QCOMPARE(rootTexts(fieldOf(CertifiedTrigRoots::solve(sum, places).roots,
                               &CertifiedTrigRoot::piMultiple)),
             expected);
}

void TestCertifiedTrigRoots::givesTheRootAndItsMultipleInFull_data() {
    QTest::addColumn<TrigSum>("sum");
    QTest::addColumn<QStringList>("expectedInFull");
    QTest::addColumn<std::vector<double>>("expectedX");

    // The roots are kπ + 1E-16. The shift is lost in 15 digits except at k = 0, where it is the
    // whole root: 1E-16 / π = 3,183E-17. In x it shows at k = 1: π + 1E-16 lies about 4E-19 past
    // the midpoint of two neighbouring doubles, so the nearest is 3.1415926535897936, while at k =
    // −1 it stays −3.141592653589793.
    QTest::newRow("sin(x − 1E-16): whole multiples only in 15 digits")
        << equation({term(1, Function::Sin, 1, {{1, 1}, {-1e-16, 0}})}, 0)
        << QStringList{"-3", "-2", "-1", "3,18309886183791E-17", "1", "2", "3"}
        << std::vector<double>{-9.42477796076938,  -6.283185307179586, -3.141592653589793, 1e-16,
                               3.1415926535897936, 6.283185307179586,  9.42477796076938};
    QTest::newRow("sin x − 0,5") << equation({term(1, Function::Sin, 1, X)}, -0.5)
                                 << QStringList{"-3,16666666666667", "-1,83333333333333",
                                                "-1,16666666666667", "0,166666666666667",
                                                "0,833333333333333", "2,16666666666667",
                                                "2,83333333333333"}
                                 << std::vector<double>{-9.94837673636768,   -5.759586531581288,
                                                        -3.6651914291880923, 0.5235987755982989,
                                                        2.6179938779914944,  6.806784082777885,
                                                        8.901179185171081};
}

void TestCertifiedTrigRoots::givesTheRootAndItsMultipleInFull() {
    QFETCH(TrigSum, sum);
    QFETCH(QStringList, expectedInFull);
    QFETCH(std::vector<double>, expectedX);
    // Asks for 2 places on purpose: fullPiMultiple and x have to carry their full digits whatever
    // rounding piMultiple gets.
    const std::vector<CertifiedTrigRoot> roots = CertifiedTrigRoots::solve(sum, 2).roots;
    QCOMPARE(rootTexts(fieldOf(roots, &CertifiedTrigRoot::fullPiMultiple)), expectedInFull);
    // Vectors compare their doubles with ==, without the tolerance QCOMPARE grants to a single
    // double, so a root one unit off in the last bit fails.
    QCOMPARE(fieldOf(roots, &CertifiedTrigRoot::x), expectedX);
}

// Equations no search can finish (one that vanishes everywhere, endless
// oscillation, a power beyond any precision): the solve still ends, with a
// list in order inside the range and no longer than the roots list.
void TestCertifiedTrigRoots::endsOnInputsBeyondReason_data() {
    QTest::addColumn<TrigSum>("sum");

    QTest::newRow("sin x − sin x vanishes everywhere")
        << equation({term(1, Function::Sin, 1, X), term(-1, Function::Sin, 1, X)}, 0);
    // At the ends of the range x^50 is about 1E52, so the sine passes through 0 far more often
    // than any list could hold.
    QTest::newRow("sin(x^50)") << equation({term(1, Function::Sin, 1, {{1, 50}})}, 0);
    QTest::newRow("sin(1E300x)") << equation({term(1, Function::Sin, 1, {{1e300, 1}})}, 0);
    QTest::newRow("tg^1E300 x − 1") << equation({term(1, Function::Tg, 1e300, X)}, -1);
}

void TestCertifiedTrigRoots::endsOnInputsBeyondReason() {
    QFETCH(TrigSum, sum);
    const std::vector<CertifiedTrigRoot> roots = CertifiedTrigRoots::solve(sum, 15).roots;
    QVERIFY(roots.size() <= CertifiedTrigRoots::MaxRoots);
    for (std::size_t k = 0; k < roots.size(); ++k) {
        QVERIFY(std::abs(roots[k].piMultiple) <= CertifiedTrigRoots::Reach);
        // Order is checked on x and not on piMultiple, as two close roots may round to the same
        // multiple. The test k == 0 comes first so that roots[k - 1] isn't read before the start.
        QVERIFY(k == 0 || roots[k - 1].x < roots[k].x);
    }
}

// Multiple roots (listed once, whatever their order), roots where a power's
// domain ends with the value 0, roots a few 1E-14 beside a pole, and
// identities; each with the verdict. Expected texts: reference_roots.py.
void TestCertifiedTrigRoots::listsRootsOfEveryMultiplicity_data() {
    QTest::addColumn<TrigSum>("sum");
    QTest::addColumn<int>("places");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<RootsVerdict>("verdict");

    const QStringList whole{"-3", "-2", "-1", "0", "1", "2", "3"};
    const Items twoX = {{2, 1}};
    const Items threeX = {{3, 1}};
    // Equals 2 sin x (cos x − 1). At even kπ both factors vanish, to order 1 and 2, which makes
    // three; at odd kπ the second factor is −2 and the root is simple.
    QTest::newRow("sin 2x − 2 sin x: triple at even kπ")
        << equation({term(1, Function::Sin, 1, twoX), term(-2, Function::Sin, 1, X)}, 0) << 3
        << whole << RootsVerdict::AllFound;
    QTest::newRow("sin 3x − 3 sin x = −4 sin³ x")
        << equation({term(1, Function::Sin, 1, threeX), term(-3, Function::Sin, 1, X)}, 0) << 15
        << whole << RootsVerdict::AllFound;
    // Expands to sin³ x − 1,5 sin² x + 0,75 sin x − 0,125. Near a root the four terms cancel
    // almost completely, yet 15 places are asked for.
    QTest::newRow("(sin x − 0,5)³ written out")
        << equation({term(1, Function::Sin, 3, X), term(-1.5, Function::Sin, 2, X),
                     term(0.75, Function::Sin, 1, X)},
                    -0.125)
        << 15 << QStringList{"-3,16666666666667", "-1,83333333333333", "-1,16666666666667",
                             "0,166666666666667", "0,833333333333333", "2,16666666666667",
                             "2,83333333333333"}
        << RootsVerdict::AllFound;
    QTest::newRow("sin⁴ x: order 4")
        << equation({term(1, Function::Sin, 4, X)}, 0) << 6 << whole << RootsVerdict::AllFound;
    QTest::newRow("sin⁵ x: order 5")
        << equation({term(1, Function::Sin, 5, X)}, 0) << 6 << whole << RootsVerdict::AllFound;
    // sin x = ±4,47E-14, so the roots lie 1,42E-14 to either side of each k. At kπ itself the
    // value is −2E-27, tiny but not 0. Beside 0 and below 1 the 15 places show 1,4E-14 and
    // 0,999999999999986; above 1 the limit of 15 significant digits leaves 14 places.
    QTest::newRow("sin² x − 2E-27: two roots beside each kπ, none at it")
        << equation({term(1, Function::Sin, 2, X)}, -2e-27) << 15
        << QStringList{"-3,00000000000001", "-2,99999999999999", "-2,00000000000001",
                       "-1,99999999999999", "-1,00000000000001", "-0,999999999999986",
                       "-1,4E-14",          "1,4E-14",           "0,999999999999986",
                       "1,00000000000001",  "1,99999999999999",  "2,00000000000001",
                       "2,99999999999999",  "3,00000000000001"}
        << RootsVerdict::AllFound;
    // The root of sin x exists only where sin x >= 0, so each kπ has the curve on one side alone.
    // The value 0 at that edge still counts as a root.
    QTest::newRow("sin(x)^0,5: 0 where its domain ends")
        << equation({term(1, Function::Sin, 0.5, X)}, 0) << 2 << whole << RootsVerdict::AllFound;
    // The distance to the pole is 1E-13 / π = 3,18E-14. The root beside −3,5 falls just outside
    // the range, the one beside 3,5 just inside.
    QTest::newRow("tg x − 1E13: 3E-14 left of each pole")
        << equation({term(1, Function::Tg, 1, X)}, -1e13) << 15
        << QStringList{"-2,50000000000003", "-1,50000000000003", "-0,500000000000032",
                       "0,499999999999968", "1,49999999999997",  "2,49999999999997",
                       "3,49999999999997"}
        << RootsVerdict::AllFound;
    QTest::newRow("ctg x − 1E13: 3E-14 right of each pole")
        << equation({term(1, Function::Ctg, 1, X)}, -1e13) << 15
        << QStringList{"-2,99999999999997", "-1,99999999999997", "-0,999999999999968", "3,2E-14",
                       "1,00000000000003",  "2,00000000000003",  "3,00000000000003"}
        << RootsVerdict::AllFound;
    // With u = x + 0,15 this is the sin 2u − 2 sin u of the first row, so the roots are k − 0,15/π
    // = k − 0,047746…, triple at even k and simple at odd k.
    QTest::newRow("sin(2x + 0,3) − 2 sin(x + 0,15): triple roots off the ticks")
        << equation({term(1, Function::Sin, 1, {{2, 1}, {0.3, 0}}),
                     term(-2, Function::Sin, 1, {{1, 1}, {0.15, 0}})},
                    0)
        << 12
        << QStringList{"-3,047746482928", "-2,047746482928", "-1,047746482928", "-0,047746482928",
                       "0,952253517072",  "1,952253517072",  "2,952253517072"}
        << RootsVerdict::AllFound;
    // An empty list alone could also mean that there are no roots; the verdict Identity is what
    // tells the two apart.
    QTest::newRow("sin 3x − 3 sin x + 4 sin³ x: an identity")
        << equation({term(1, Function::Sin, 1, threeX), term(-3, Function::Sin, 1, X),
                     term(4, Function::Sin, 3, X)},
                    0)
        << 5 << QStringList{} << RootsVerdict::Identity;
    QTest::newRow("sin x − sin x: an identity")
        << equation({term(1, Function::Sin, 1, X), term(-1, Function::Sin, 1, X)}, 0) << 5
        << QStringList{} << RootsVerdict::Identity;
}

void TestCertifiedTrigRoots::listsRootsOfEveryMultiplicity() {
    QFETCH(TrigSum, sum);
    QFETCH(int, places);
    QFETCH(QStringList, expected);
    QFETCH(RootsVerdict, verdict);
    // List and verdict are taken from one call, so that the verdict is checked for the very list
    // compared.
    const CertifiedTrigRoots::Found found = CertifiedTrigRoots::solve(sum, places);
    QCOMPARE(rootTexts(fieldOf(found.roots, &CertifiedTrigRoot::piMultiple)), expected);
    QCOMPARE(found.verdict, verdict);
}

// Where the work allowed runs out before a stretch is settled, the verdict
// says so: an empty list never stands for "no roots" there.
void TestCertifiedTrigRoots::neverSaysNoRootsWhileOneMayLie_data() {
    QTest::addColumn<TrigSum>("sum");

    QTest::newRow("sin(x^50)") << equation({term(1, Function::Sin, 1, {{1, 50}})}, 0);
    QTest::newRow("sin(1E300x)") << equation({term(1, Function::Sin, 1, {{1e300, 1}})}, 0);
}

void TestCertifiedTrigRoots::neverSaysNoRootsWhileOneMayLie() {
    QFETCH(TrigSum, sum);
    QCOMPARE(CertifiedTrigRoots::solve(sum, 15).verdict, RootsVerdict::SomeUnsettled);
}

// The bounds are fromNumerator/denominator and toNumerator/denominator in multiples of π: −7, −4,
// 2 stands for [−7π/2; −2π].
void TestCertifiedTrigRoots::isolatesOverAChosenRange_data() {
    QTest::addColumn<TrigSum>("sum");
    QTest::addColumn<int>("fromNumerator");
    QTest::addColumn<int>("toNumerator");
    QTest::addColumn<int>("denominator");
    // The multiples of π of the roots, rounded to 3 places.
    QTest::addColumn<QList<double>>("expected");

    QTest::newRow("sin x on [10π; 11π]: both ends, beyond the view")
        << equation({term(1, Function::Sin, 1, X)}, 0) << 10 << 11 << 1 << QList<double>{10, 11};
    QTest::newRow("tg x − 1 on [−π/4; π/4]: the root on the upper end only")
        << equation({term(1, Function::Tg, 1, X)}, -1) << -1 << 1 << 4 << QList<double>{0.25};
    QTest::newRow("sin x − 0,5 on [−7π/2; −2π]")
        << equation({term(1, Function::Sin, 1, X)}, -0.5) << -7 << -4 << 2 << QList<double>{-3.167};
    // −4 sin³ x: the halving midpoints beside ±π cannot be told from 0 long
    // before they reach the end.
    QTest::newRow("sin 3x − 3 sin x on [−π; π]: triple roots on both ends")
        << equation({term(1, Function::Sin, 1, {{3, 1}}), term(-3, Function::Sin, 1, X)}, 0) << -1
        << 1 << 1 << QList<double>{-1, 0, 1};
    // Inside the range sin x > 0,5, so the sum is positive right up to both roots and no change of
    // sign can be seen from within.
    QTest::newRow("(sin x − 0,5)³ written out on [π/6; 5π/6]: triple roots on both ends")
        << equation({term(1, Function::Sin, 3, X), term(-1.5, Function::Sin, 2, X),
                     term(0.75, Function::Sin, 1, X)},
                    -0.125)
        << 1 << 5 << 6 << QList<double>{0.167, 0.833};
    QTest::newRow("(sin x − 0,5)² written out on [π/6; 5π/6]: touching roots on both ends")
        << equation({term(1, Function::Sin, 2, X), term(-1, Function::Sin, 1, X)}, 0.25) << 1 << 5
        << 6 << QList<double>{0.167, 0.833};
    // The lower bound lies above the upper one. The range counts as empty: no roots, and still the
    // verdict AllFound, which the test demands of each row.
    QTest::newRow("a range the wrong way round")
        << equation({term(1, Function::Sin, 1, X)}, 0) << 1 << -1 << 1 << QList<double>{};
}

void TestCertifiedTrigRoots::isolatesOverAChosenRange() {
    QFETCH(TrigSum, sum);
    QFETCH(int, fromNumerator);
    QFETCH(int, toNumerator);
    QFETCH(int, denominator);
    QFETCH(QList<double>, expected);
    const auto found = CertifiedTrigRoots::solve(sum, 3, Fraction(fromNumerator, denominator),
                                                 Fraction(toNumerator, denominator));
    QCOMPARE(found.verdict, RootsVerdict::AllFound);
    const std::vector<double> multiples = fieldOf(found.roots, &CertifiedTrigRoot::piMultiple);
    QCOMPARE(QList<double>(multiples.begin(), multiples.end()), expected);
}

// The double nearest to each root (of kπ: float(k·π) by mpmath), also where
// the precision leaves a triple root in a stretch around it.
void TestCertifiedTrigRoots::givesTheDoubleOfEachRootOverAChosenRange_data() {
    QTest::addColumn<TrigSum>("sum");
    QTest::addColumn<int>("fromNumerator");
    QTest::addColumn<int>("toNumerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<int>("places");
    QTest::addColumn<std::vector<double>>("expectedX");

    // Shared by two rows that differ only in places, 11 and 3, and expect the same doubles: x must
    // not follow the rounding. The roots at 0 and 2π are triple, those at ±π simple, and 2π is
    // also the upper end.
    const TrigSum triple =
        equation({term(1, Function::Sin, 1, {{2, 1}}), term(-2, Function::Sin, 1, X)}, 0);
    const std::vector<double> kPi{-3.141592653589793, 0.0, 3.141592653589793, 6.283185307179586};
    QTest::newRow("sin 2x − 2 sin x on [−3π/2; 2π] at 11 places: the triple root at 0")
        << triple << -3 << 4 << 2 << 11 << kPi;
    QTest::newRow("sin 2x − 2 sin x on [−3π/2; 2π] at 3 places")
        << triple << -3 << 4 << 2 << 3 << kPi;
    // The same four roots, all simple here, as a counterpart to the triple ones above.
    QTest::newRow("sin x on [−3π/2; 2π]")
        << equation({term(1, Function::Sin, 1, X)}, 0) << -3 << 4 << 2 << 11 << kPi;
}

void TestCertifiedTrigRoots::givesTheDoubleOfEachRootOverAChosenRange() {
    QFETCH(TrigSum, sum);
    QFETCH(int, fromNumerator);
    QFETCH(int, toNumerator);
    QFETCH(int, denominator);
    QFETCH(int, places);
    QFETCH(std::vector<double>, expectedX);
    const auto found = CertifiedTrigRoots::solve(sum, places, Fraction(fromNumerator, denominator),
                                                 Fraction(toNumerator, denominator));
    QCOMPARE(fieldOf(found.roots, &CertifiedTrigRoot::x), expectedX);
}

KURVINEL_TEST_MAIN(TestCertifiedTrigRoots)
#include "tst_certifiedtrigroots.moc"
