/*
 * Runs tables of equations through the certified solvers and compares the exact forms of the roots
 * with the expected texts. An algebraic equation is solved and then named by algebraicForms on an
 * interval in units of x, a trigonometric one by trigForms on an interval in multiples of π. A
 * missing form turns into an empty string, so it still holds its place in the list. General
 * solutions are asked of the equation directly, and the ± texts are made from two strings without
 * any solving.
 */
#include "roots/certified/certifiedalgebraicroots.h"
#include "roots/certified/certifiedtrigroots.h"
#include "roots/exact/algebraicexactforms.h"
#include "roots/exact/exacttext.h"
#include "roots/exact/trigexactforms.h"
#include "roots/exact/triggeneralsolution.h"
#include "tests/roots/exact/equations.h"
#include "tests/support/testmain.h"

#include <QStringList>

using namespace Equations;

// Lets the segment ends travel through QTest columns. The macro specializes a Qt template, so it
// has to stay outside the unnamed namespace and above the first column of this type.
Q_DECLARE_METATYPE(Fraction)

namespace {

// Algebraic rows without ends of their own are solved on [−11, 11].
constexpr double ViewReach = 11;
// The places used wherever a row brings none of its own.
constexpr int Places = 3;

// The forms as texts, "" where the decimal stays.
QStringList texts(const std::vector<std::optional<std::string>>& forms) {
    // One entry per form, also for a missing one: a kept decimal shows up as an empty text, while
    // a root that was not found makes the list shorter.
    QStringList result;
    for (const auto& form : forms) {
        result << (form ? QString::fromStdString(*form) : QString());
    }
    return result;
}

// The forms here are factors of π, so the comparison also covers how they are written: 1/6 becomes
// π/6 and 0 becomes plain 0.
QStringList piTexts(const std::vector<std::optional<Fraction>>& forms) {
    QStringList result;
    for (const auto& form : forms) {
        result << (form ? QString::fromStdString(ExactText::piMultiple(*form)) : QString());
    }
    return result;
}

// Solves first, then asks for the forms of the listed doubles. The equation goes along with them
// because a rounded value proves nothing: 1,414 may stand for √2 or for 707/500.
QStringList algebraicForms(const PowerSum& equation, int places, double left, double right) {
    // One pair of ends serves both calls, so the doubles and their forms answer for the same
    // interval.
    const Fraction lo = typed(left);
    const Fraction hi = typed(right);
    const std::vector<double> listed =
        CertifiedAlgebraicRoots::solve(equation, lo, hi, places).roots;
    return texts(AlgebraicExactForms::of(equation, listed, places, lo, hi));
}

// The ends count in π: from −7/2 to 7/2 means −3,5π … 3,5π. The solver's root records are passed
// on whole, not as bare doubles.
QStringList trigForms(const TrigSum& equation, const Fraction& from, const Fraction& to) {
    return piTexts(
        TrigExactForms::of(equation, CertifiedTrigRoots::solve(equation, Places, from, to).roots));
}

} // namespace

// Each root in exact form where Calcium proves one, left to right; the
// expected forms are written out by hand.
class TestExactForms : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with its table by the _data suffix and runs the slot once per row, so
    // both names have to change together.
    void writesAlgebraicRootsExactly_data();
    void writesAlgebraicRootsExactly();
    void writesTrigRootsAsFractionsOfPi_data();
    void writesTrigRootsAsFractionsOfPi();
    void keepsDecimalsWhereNoFormIsProven_data();
    void keepsDecimalsWhereNoFormIsProven();
    void writesTheGeneralSolution_data();
    void writesTheGeneralSolution();
    void saysWhyThereIsNoGeneralSolution_data();
    void saysWhyThereIsNoGeneralSolution();
    void listsTheRootsOnASegment_data();
    void listsTheRootsOnASegment();
    void listsAlgebraicRootsOnASegment_data();
    void listsAlgebraicRootsOnASegment();
    void writesConjugatesWithPlusMinus_data();
    void writesConjugatesWithPlusMinus();
};

// The left side is typed and the right side is 0: power({{4, 1}}, 3) is 4x + 3 = 0, hence −3/4.
// The expected texts use the sign −, not the ASCII hyphen; a hyphen in a new row would not match.
void TestExactForms::writesAlgebraicRootsExactly_data() {
    QTest::addColumn<PowerSum>("equation");
    QTest::addColumn<int>("places");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("x² − 2") << power({{1, 2}}, -2) << Places << QStringList{"−√2", "√2"};
    // Rounded to 0 places the roots are −1 and 1, and neither solves x² = 2, so the form cannot be
    // read off the listed value.
    QTest::newRow("x² − 2 at 0 places") << power({{1, 2}}, -2) << 0 << QStringList{"−√2", "√2"};
    QTest::newRow("x³ − 2") << power({{1, 3}}, -2) << Places << QStringList{"∛2"};
    QTest::newRow("x² − x − 1") << power({{1, 2}, {-1, 1}}, -1) << Places
                                << QStringList{"(1 − √5)/2", "(1 + √5)/2"};
    QTest::newRow("4x + 3") << power({{4, 1}}, 3) << Places << QStringList{"−3/4"};
    QTest::newRow("2x² − 3x + 1") << power({{2, 2}, {-3, 1}}, 1) << Places
                                  << QStringList{"1/2", "1"};
    // x = ±√(2/3), expected with the radical moved out of the denominator: √(6/9) = √6/3.
    QTest::newRow("3x² − 2") << power({{3, 2}}, -2) << Places << QStringList{"−√6/3", "√6/3"};
    QTest::newRow("x² − 2x − 1") << power({{1, 2}, {-2, 1}}, -1) << Places
                                 << QStringList{"1 − √2", "1 + √2"};
    // ∛(1/2) = ∛(4/8) = ∛4/2, again with a whole denominator.
    QTest::newRow("2x³ − 1") << power({{2, 3}}, -1) << Places << QStringList{"∛4/2"};
    // ∛(−16) = −2∛2: the sign stands before the radical and the cube 8 is taken out of it.
    QTest::newRow("x³ + 16") << power({{1, 3}}, 16) << Places << QStringList{"−2∛2"};
    // x⁴ − 4 = (x² − 2)(x² + 2), so the shorter √2 is expected and not ∜4.
    QTest::newRow("x⁴ − 4: x² + 2 has no real root")
        << power({{1, 4}}, -4) << Places << QStringList{"−√2", "√2"};
    QTest::newRow("x⁴ − 2") << power({{1, 4}}, -2) << Places << QStringList{"−∜2", "∜2"};
    QTest::newRow("x⁵ − 3") << power({{1, 5}}, -3) << Places << QStringList{"⁵√3"};
    QTest::newRow("x² − 2x + 1: a double root")
        << power({{1, 2}, {-2, 1}}, 1) << Places << QStringList{"1"};
    QTest::newRow("x³ − x: 0 among them")
        << power({{1, 3}, {-1, 1}}, 0) << Places << QStringList{"−1", "0", "1"};
    QTest::newRow("1/x − 2") << power({{1, -1}}, -2) << Places << QStringList{"1/2"};
    // Read as 1/10 and 3/10 the numbers give exactly 3; the binary values of these doubles would
    // give a quotient slightly off 3 and no whole root.
    QTest::newRow("0,1x − 0,3: typed decimals")
        << power({{0.1, 1}}, -0.3) << Places << QStringList{"3"};
    QTest::newRow("x^0,5 − 2: a fractional exponent")
        << power({{1, 0.5}}, -2) << Places << QStringList{"4"};
    QTest::newRow("(x − 1)(x² − 3) as x³ − x² − 3x + 3")
        << power({{1, 3}, {-1, 2}, {-3, 1}}, 3) << Places << QStringList{"−√3", "1", "√3"};
}

void TestExactForms::writesAlgebraicRootsExactly() {
    QFETCH(PowerSum, equation);
    QFETCH(int, places);
    QFETCH(QStringList, expected);
    QCOMPARE(algebraicForms(equation, places, -ViewReach, ViewReach), expected);
}

// Roots are expected from −21π/6 to 21π/6. For sin x = 1/2 the series π/6 + 2πn gives three and
// 5π/6 + 2πn gives four; the neighbours −23π/6 and 25π/6 fall outside.
void TestExactForms::writesTrigRootsAsFractionsOfPi_data() {
    QTest::addColumn<TrigSum>("equation");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("sin x = 1/2") << trig({term(1, Function::Sin)}, -0.5)
                                 << QStringList{"−19π/6", "−11π/6", "−7π/6", "π/6",
                                                "5π/6",   "13π/6",  "17π/6"};
    QTest::newRow("tg x = 1") << trig({term(1, Function::Tg)}, -1)
                              << QStringList{"−11π/4", "−7π/4", "−3π/4", "π/4",
                                             "5π/4",   "9π/4",  "13π/4"};
    QTest::newRow("sin x = 0") << trig({term(1, Function::Sin)}, 0)
                               << QStringList{"−3π", "−2π", "−π", "0", "π", "2π", "3π"};
    // The factors are sin x = 1 and sin x = 1/2. The first has a root right on the left end,
    // −7π/2, but none on the right end, where the sine is −1.
    QTest::newRow("2sin² x − 3sin x + 1 = 0")
        << exam() << QStringList{"−7π/2", "−19π/6", "−11π/6", "−3π/2", "−7π/6", "π/6",
                                 "π/2",   "5π/6",   "13π/6",  "5π/2",  "17π/6"};
    // 2cos² x − cos x − 1 = 0 gives cos x = 1 or −1/2, together all multiples of 2π/3.
    QTest::newRow("cos 2x = cos x")
        << trig({term(1, Function::Cos, 1, {{2, 1}}), term(-1, Function::Cos)}, 0)
        << QStringList{"−10π/3", "−8π/3", "−2π", "−4π/3", "−2π/3", "0",
                       "2π/3",   "4π/3",  "2π",  "8π/3",  "10π/3"};
    // The modulus adds the roots of sin x = −1/2 to those of sin x = 1/2: fourteen instead of
    // seven.
    QTest::newRow("|sin x| = 1/2 under a modulus")
        << trig({term(1, Function::Sin)}, -0.5, {{0, 0, false}})
        << QStringList{"−19π/6", "−17π/6", "−13π/6", "−11π/6", "−7π/6", "−5π/6", "−π/6",
                       "π/6",    "5π/6",   "7π/6",   "11π/6",  "13π/6", "17π/6", "19π/6"};
    QTest::newRow("ctg x = 1") << trig({term(1, Function::Ctg)}, -1)
                               << QStringList{"−11π/4", "−7π/4", "−3π/4", "π/4",
                                              "5π/4",   "9π/4",  "13π/4"};
}

void TestExactForms::writesTrigRootsAsFractionsOfPi() {
    QFETCH(TrigSum, equation);
    QFETCH(QStringList, expected);
    QCOMPARE(trigForms(equation, Fraction(-7, 2), Fraction(7, 2)), expected);
}

// A row carries two unrelated equations, one for each kind of solver, checked one after the other.
void TestExactForms::keepsDecimalsWhereNoFormIsProven_data() {
    QTest::addColumn<PowerSum>("algebraic");
    QTest::addColumn<TrigSum>("trigonometric");

    // x⁵ − x − 1 is not solvable in radicals; x³ − 3x + 1 only through complex
    // numbers; sin x = 0,3 at no fraction of π; sin(x + 1) = 0 at −1 + πk.
    QTest::newRow("x⁵ − x − 1, sin x = 0,3")
        << power({{1, 5}, {-1, 1}}, -1) << trig({term(1, Function::Sin)}, -0.3);
    QTest::newRow("x³ − 3x + 1, sin(x + 1) = 0")
        << power({{1, 3}, {-3, 1}}, 1) << trig({term(1, Function::Sin, 1, {{1, 1}, {1, 0}})}, 0);
    // The root is 2^(100/137), a radical of index 137, and is still expected to stay a decimal.
    QTest::newRow("x^1,37 − 2, sin x = 0,3333")
        << power({{1, 1.37}}, -2) << trig({term(1, Function::Sin)}, -0.3333);
}

void TestExactForms::keepsDecimalsWhereNoFormIsProven() {
    QFETCH(PowerSum, algebraic);
    QFETCH(TrigSum, trigonometric);
    const QStringList algebraicRoots = algebraicForms(algebraic, Places, -ViewReach, ViewReach);
    // Without this check an equation that lost its roots would pass, as the loop would compare
    // nothing.
    QVERIFY(!algebraicRoots.isEmpty());
    for (const QString& form : algebraicRoots) {
        QCOMPARE(form, QString());
    }
    const QStringList trigRoots = trigForms(trigonometric, Fraction(-7, 2), Fraction(7, 2));
    QVERIFY(!trigRoots.isEmpty());
    for (const QString& form : trigRoots) {
        QCOMPARE(form, QString());
    }
}

// Families are expected in ascending order of their first start from 0 on, and the list comparison
// makes that order part of the test.
void TestExactForms::writesTheGeneralSolution_data() {
    QTest::addColumn<TrigSum>("equation");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("sin x = 1/2") << trig({term(1, Function::Sin)}, -0.5)
                                 << QStringList{"x = π/6 + 2πk", "x = 5π/6 + 2πk"};
    QTest::newRow("2sin² x − 3sin x + 1 = 0")
        << exam() << QStringList{"x = π/6 + 2πk", "x = π/2 + 2πk", "x = 5π/6 + 2πk"};
    QTest::newRow("tg x = 1") << trig({term(1, Function::Tg)}, -1) << QStringList{"x = π/4 + πk"};
    // The starts 0, 2π/3 and 4π/3 are evenly spaced over 2π, so one family with the step 2π/3
    // covers them.
    QTest::newRow("cos 2x = cos x: three families merge")
        << trig({term(1, Function::Cos, 1, {{2, 1}}), term(-1, Function::Cos)}, 0)
        << QStringList{"x = 2πk/3"};
    QTest::newRow("sin x + cos x = 1") << trig({term(1, Function::Sin), term(1, Function::Cos)}, -1)
                                       << QStringList{"x = 2πk", "x = π/2 + 2πk"};
    QTest::newRow("sin x = 0: 2πk and π + 2πk merge")
        << trig({term(1, Function::Sin)}, 0) << QStringList{"x = πk"};
    QTest::newRow("cos x = −1") << trig({term(1, Function::Cos)}, 1) << QStringList{"x = π + 2πk"};
    // The starts are π/3 and 5π/3, and 5π/3 is −π/3 one period later.
    QTest::newRow("cos x = 1/2: a family and its mirror written once")
        << trig({term(1, Function::Cos)}, -0.5) << QStringList{"x = ±π/3 + 2πk"};
    // On a period of 4π the starts are 0 and 2π, which merge into the step 2π.
    QTest::newRow("sin(x/2) = 0: a period of 4π")
        << trig({term(1, Function::Sin, 1, {{0.5, 1}})}, 0) << QStringList{"x = 2πk"};
    // sin 3x = 3sin x − 4sin³ x, so what remains is −4sin³ x = 0.
    QTest::newRow("sin 3x = 3 sin x: triple roots on the period's ends")
        << trig({term(1, Function::Sin, 1, {{3, 1}}), term(-3, Function::Sin)}, 0)
        << QStringList{"x = πk"};
    // Times tg x this is (tg x − 1)² = 0: the curve touches zero at π/4 without a change of sign,
    // between the poles 0 and π/2.
    QTest::newRow("tg x + ctg x = 2: touching roots between poles")
        << trig({term(1, Function::Tg), term(1, Function::Ctg)}, -2) << QStringList{"x = π/4 + πk"};
    // sin⁴ x + cos⁴ x = 1 − sin² 2x / 2, so 2x = ±π/3 + πk, and halving gives the expected text.
    QTest::newRow("sin⁴ x + cos⁴ x = 5/8, sin² 2x = 3/4: eight roots on 2π, two families")
        << trig({term(1, Function::Sin, 4), term(1, Function::Cos, 4)}, -0.625)
        << QStringList{"x = ±π/6 + πk/2"};
    QTest::newRow("sin 3x = 1") << trig({term(1, Function::Sin, 1, {{3, 1}})}, -1)
                                << QStringList{"x = π/6 + 2πk/3"};
    // The difference is 2cos 4x · sin x. The cosine gives π/8, 3π/8, 5π/8 and 7π/8 on each π, the
    // sine gives πk.
    QTest::newRow("sin 5x = sin 3x: four starts spread over π are one family")
        << trig({term(1, Function::Sin, 1, {{5, 1}}), term(-1, Function::Sin, 1, {{3, 1}})}, 0)
        << QStringList{"x = πk", "x = π/8 + πk/4"};
    QTest::newRow("cos x + cos 3x = 0")
        << trig({term(1, Function::Cos), term(1, Function::Cos, 1, {{3, 1}})}, 0)
        << QStringList{"x = π/4 + πk/2", "x = π/2 + πk"};
    // The sum is sin 2x · (2cos x + 1). The starts 0, π/2, π and 3π/2 form the even run; 2π/3 and
    // 4π/3 are left over as a mirrored pair.
    QTest::newRow("sin x + sin 2x + sin 3x = 0: a run of four among six starts")
        << trig({term(1, Function::Sin), term(1, Function::Sin, 1, {{2, 1}}),
                 term(1, Function::Sin, 1, {{3, 1}})},
                0)
        << QStringList{"x = πk/2", "x = ±2π/3 + 2πk"};
}

void TestExactForms::writesTheGeneralSolution() {
    QFETCH(TrigSum, equation);
    QFETCH(QStringList, expected);
    const TrigGeneralSolution solution = TrigGeneralSolution::of(equation);
    QStringList families;
    for (const std::string& family : solution.families) {
        families << QString::fromStdString(family);
    }
    QCOMPARE(families, expected);
    // Families and a reason exclude each other: here the reason has to be empty, in the test for
    // missing solutions the families.
    QCOMPARE(QString::fromStdString(solution.reason), QString());
}

// Only a fragment of the Russian message is compared, so the wording around it can change without
// touching the table.
void TestExactForms::saysWhyThereIsNoGeneralSolution_data() {
    QTest::addColumn<TrigSum>("equation");
    QTest::addColumn<QString>("reasonPart");

    QTest::newRow("sin x² = 0") << trig({term(1, Function::Sin, 1, {{1, 2}})}, 0) << "не линеен";
    QTest::newRow("sin x = 0,3") << trig({term(1, Function::Sin)}, -0.3) << "не у всех корней";
    QTest::newRow("sin x = 2") << trig({term(1, Function::Sin)}, -2) << "Корней нет";
    QTest::newRow("sin 0 = 0: no x")
        << trig({term(1, Function::Sin, 1, {})}, 1) << "не зависит от x";
    QTest::newRow("sin² x + cos² x = 1: an identity")
        << trig({term(1, Function::Sin, 2), term(1, Function::Cos, 2)}, -1) << "верно при любом x";
    // The sum is 2sin(31x/2) · cos(29x/2), with 31 + 29 = 60 different roots on 2π, well over the
    // limit named in the message.
    QTest::newRow("sin 30x + sin x = 0: too many roots")
        << trig({term(1, Function::Sin, 1, {{30, 1}}), term(1, Function::Sin)}, 0)
        << "больше 24 корней";
}

void TestExactForms::saysWhyThereIsNoGeneralSolution() {
    QFETCH(TrigSum, equation);
    QFETCH(QString, reasonPart);
    const TrigGeneralSolution solution = TrigGeneralSolution::of(equation);
    QVERIFY(solution.families.empty());
    QVERIFY2(QString::fromStdString(solution.reason).contains(reasonPart), solution.reason.c_str());
}

// Segments are closed and may lie anywhere, even shrink to a point; their ends are exact fractions
// of π.
void TestExactForms::listsTheRootsOnASegment_data() {
    QTest::addColumn<TrigSum>("equation");
    QTest::addColumn<Fraction>("from");
    QTest::addColumn<Fraction>("to");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("2sin² x − 3sin x + 1 on [−7π/2; −2π]: a root on the end")
        << exam() << Fraction(-7, 2) << Fraction(-2, 1) << QStringList{"−7π/2", "−19π/6"};
    QTest::newRow("sin x = 0 on [10π; 11π]: both ends, beyond the view")
        << trig({term(1, Function::Sin)}, 0) << Fraction(10, 1) << Fraction(11, 1)
        << QStringList{"10π", "11π"};
    // The root is (100 + 1/4)π, so a large whole part has to end up in the numerator.
    QTest::newRow("tg x = 1 on [100π; 101π]")
        << trig({term(1, Function::Tg)}, -1) << Fraction(100, 1) << Fraction(101, 1)
        << QStringList{"401π/4"};
    // A near miss: π/6 lies only π/42 beyond the right end, and the root before it, −7π/6, is left
    // of −π/2.
    QTest::newRow("sin x = 1/2 on [−π/2; π/7]: none")
        << trig({term(1, Function::Sin)}, -0.5) << Fraction(-1, 2) << Fraction(1, 7)
        << QStringList{};
    QTest::newRow("sin x = 1/2 on the point [π/6; π/6]")
        << trig({term(1, Function::Sin)}, -0.5) << Fraction(1, 6) << Fraction(1, 6)
        << QStringList{"π/6"};
}

void TestExactForms::listsTheRootsOnASegment() {
    QFETCH(TrigSum, equation);
    QFETCH(Fraction, from);
    QFETCH(Fraction, to);
    QFETCH(QStringList, expected);
    QCOMPARE(trigForms(equation, from, to), expected);
}

// Unlike the trigonometric segments, these ends are plain values of x, given as doubles and made
// exact in algebraicForms.
void TestExactForms::listsAlgebraicRootsOnASegment_data() {
    QTest::addColumn<PowerSum>("equation");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("x² − 2 on [0; 2]") << power({{1, 2}}, -2) << 0.0 << 2.0 << QStringList{"√2"};
    QTest::newRow("x² − 4 on [2; 5]: a root on the end")
        << power({{1, 2}}, -4) << 2.0 << 5.0 << QStringList{"2"};
    QTest::newRow("x − 100 on [50; 150]: beyond the view")
        << power({{1, 1}}, -100) << 50.0 << 150.0 << QStringList{"100"};
    // √200 = 10√2 is about 14,14, outside the usual reach of 11 but inside this segment; the
    // positive root is cut off.
    QTest::newRow("x² − 200 on [−20; 0]")
        << power({{1, 2}}, -200) << -20.0 << 0.0 << QStringList{"−10√2"};
}

void TestExactForms::listsAlgebraicRootsOnASegment() {
    QFETCH(PowerSum, equation);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(QStringList, expected);
    QCOMPARE(algebraicForms(equation, Places, from, to), expected);
}

// A pair merges when the two texts differ only in the sign before the radical, whichever comes
// first.
void TestExactForms::writesConjugatesWithPlusMinus_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // "" for no pair.
    QTest::addColumn<QString>("expected");

    QTest::newRow("±√2") << "√2"
                         << "−√2"
                         << "±√2";
    QTest::newRow("(1 ± √5)/2") << "(1 − √5)/2"
                                << "(1 + √5)/2"
                                << "(1 ± √5)/2";
    QTest::newRow("1 ± √2, either order") << "1 + √2"
                                          << "1 − √2"
                                          << "1 ± √2";
    QTest::newRow("±√6/3") << "−√6/3"
                           << "√6/3"
                           << "±√6/3";
    // Both are roots of 2x² − 3x + 1, but there is no radical whose sign could differ.
    QTest::newRow("fractions are no pair") << "1/2"
                                           << "1"
                                           << "";
    // The signs are opposite here, yet the texts also differ under the radical, so a ± would
    // describe neither root rightly.
    QTest::newRow("other radicands") << "1 − √2"
                                     << "1 + √3"
                                     << "";
    QTest::newRow("other denominators") << "(1 − √5)/2"
                                        << "(1 + √5)/4"
                                        << "";
}

void TestExactForms::writesConjugatesWithPlusMinus() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, expected);
    // No pair comes back as an empty optional, which is compared as the empty text of the table.
    const auto both = ExactText::plusMinus(first.toStdString(), second.toStdString());
    QCOMPARE(both ? QString::fromStdString(*both) : QString(), expected);
}

KURVINEL_TEST_MAIN(TestExactForms)
#include "tst_exactforms.moc"
