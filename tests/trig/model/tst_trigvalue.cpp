/*
 * Evaluates hand-written equations with TrigValue and compares the point it returns with numbers
 * worked out separately. Each case is a list of terms and a free term, which equationOf turns into
 * an equation record. Two table-driven tests check the value with its undefined flag, and the
 * magnitude. The other tests look into the record as well, because evaluation rounds exponents in
 * place and because slots left from a longer equation must not count.
 */
#include "tests/support/testmain.h"
#include "tests/support/tolerance.h"
#include "tests/trig/model/trigterms.h"
#include "trig/model/trigequation.h"
#include "trig/model/trigvalue.h"

#include <cmath>
#include <numbers>

namespace {

using E = TrigEquation;
constexpr double Pi = std::numbers::pi;

using namespace TrigTerms;

} // namespace

// Lets a Terms list travel through the test table's columns and QFETCH. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Terms)

class TestTrigValue : public QObject {
    Q_OBJECT
private slots:
    void value_data();
    void value();
    void magnitude_data();
    void magnitude();
    void fractionalExponentsAreRoundedInTheRecord();
    void skippedTermsKeepTheirExponents();
    void onlyTheCommittedTermsCount();
    void staleJoinAfterTheLastTermIsIgnored();
    void valueWithoutANumberIsUndefined();
};

// Rows for value(): the terms, the free term, the point x, the expected value and whether the
// point is undefined. An undefined point still has a definite expected value, so those rows pin
// down both results.
void TestTrigValue::value_data() {
    QTest::addColumn<Terms>("terms");
    QTest::addColumn<double>("freeTerm");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("undefined");

    const Term cosX{.kind = E::Cos};
    // The argument is radians times x, so at x = 1 the function gets exactly the given angle. At x
    // = 3, angle(E::Sin, 2.0) stands for sin 6.
    const auto angle = [](int kind, double radians) {
        return Term{.kind = kind, .argument = {Item{radians, 1.0}}};
    };
    // An argument without items sums to 0 whatever x is.
    const auto noArgument = [](int kind) { return Term{.kind = kind, .argument = {}}; };

    // Plain terms.
    QTest::newRow("sin x") << Terms{Term{}, Empty} << 0.0 << 1.0 << std::sin(1.0) << false;
    QTest::newRow("free term alone") << Terms{Empty, Empty} << 5.0 << 2.0 << 5.0 << false;
    // At pi/4 the square of the sine is 0.5 and the result 1; squaring the coefficient too would
    // give 2.
    QTest::newRow("2 (sin x)^2, not (2 sin x)^2")
        << Terms{Term{.coefficient = 2.0, .power = 2.0}, Empty} << 0.0 << Pi / 4 << 1.0 << false;
    QTest::newRow("2 sin^2 x - 1 vanishes at pi/4")
        << Terms{Term{.coefficient = 2.0, .power = 2.0}, Empty} << -1.0 << Pi / 4 << 0.0 << false;
    QTest::newRow("sin(2x^2 - 3x)")
        << Terms{Term{.argument = {Item{2.0, 2.0}, Item{-3.0, 1.0}}}, Empty} << 0.0 << 1.2
        << std::sin(2.0 * 1.44 - 3.6) << false;
    QTest::newRow("sin(x + 5), the constant as x^0, at -2")
        << Terms{Term{.argument = {Item{}, Item{5.0, 0.0}}}, Empty} << 0.0 << -2.0 << std::sin(3.0)
        << false;
    // x^0 has to count as 1 at x = 0 too, otherwise the constant 5 would be lost here.
    QTest::newRow("sin(x + 5), the constant as x^0, at 0")
        << Terms{Term{.argument = {Item{}, Item{5.0, 0.0}}}, Empty} << 0.0 << 0.0 << std::sin(5.0)
        << false;

    // Terms that contribute nothing, and terms without an argument.
    QTest::newRow("empty term with ctg at argument 0 adds nothing")
        << Terms{Term{.coefficient = 0.0, .kind = E::Ctg, .power = 0.0, .argument = {}}, cosX}
        << 0.0 << 0.7 << std::cos(0.7) << false;
    QTest::newRow("no argument: sin 0")
        << Terms{noArgument(E::Sin), Empty} << 0.0 << 1.3 << 0.0 << false;
    QTest::newRow("no argument: cos 0")
        << Terms{noArgument(E::Cos), Empty} << 0.0 << 1.3 << 1.0 << false;
    QTest::newRow("no argument: tg 0")
        << Terms{noArgument(E::Tg), Empty} << 0.0 << 1.3 << 0.0 << false;
    // sin 0 lies below the 0.01 limit, so the pole value 10000 stands in for the quotient and the
    // point is flagged.
    QTest::newRow("no argument: ctg 0 is a pole")
        << Terms{noArgument(E::Ctg), Empty} << 0.0 << 1.3 << 10000.0 << true;

    // Poles: tg where |cos| <= 0,01, ctg where |sin| < 0,01.
    QTest::newRow("tg at its pole")
        << Terms{angle(E::Tg, std::acos(0.0099)), Empty} << 0.0 << 1.0 << 10000.0 << true;
    // A cosine of 0.0101 is just outside the limit, so the true tangent, about 99, is expected and
    // no flag.
    QTest::newRow("tg next to its pole") << Terms{angle(E::Tg, std::acos(0.0101)), Empty} << 0.0
                                         << 1.0 << std::tan(std::acos(0.0101)) << false;
    QTest::newRow("tg at -pi/2") << Terms{Term{.kind = E::Tg}, Empty} << 0.0 << -Pi / 2 << 10000.0
                                 << true;
    QTest::newRow("ctg at its pole")
        << Terms{angle(E::Ctg, std::asin(0.0099)), Empty} << 0.0 << 1.0 << 10000.0 << true;
    QTest::newRow("ctg next to its pole") << Terms{angle(E::Ctg, std::asin(0.0101)), Empty} << 0.0
                                          << 1.0 << 1.0 / std::tan(std::asin(0.0101)) << false;
    // The two limits differ at the boundary: tg counts a cosine of exactly 0.01 as a pole, while
    // ctg still divides by a sine of 0.01 and gives about 99.995.
    QTest::newRow("ctg where |sin| is 0,01 exactly")
        << Terms{angle(E::Ctg, std::asin(0.01)), Empty} << 0.0 << 1.0
        << std::cos(std::asin(0.01)) / 0.01 << false;
    // The pole value 10000 is raised to the power like any function value, 10000^-1 = 0.0001, and
    // the flag stays set although the result is small.
    QTest::newRow("a pole keeps its value through the power")
        << Terms{Term{.kind = E::Tg, .power = -1.0}, Empty} << 0.0 << Pi / 2 << 0.0001 << true;

    // Modulus marks and groups.
    QTest::newRow("|sin x| at -1")
        << Terms{marked(Term{}, E::ModulusPlus), Empty} << 0.0 << -1.0 << std::sin(1.0) << false;
    QTest::newRow("-|sin x| at 1")
        << Terms{marked(Term{}, E::ModulusMinus), Empty} << 0.0 << 1.0 << -std::sin(1.0) << false;
    QTest::newRow("-|sin x| at -1")
        << Terms{marked(Term{}, E::ModulusMinus), Empty} << 0.0 << -1.0 << -std::sin(1.0) << false;
    // The third argument of marked joins a term to the group of the term before it. Here the sum
    // inside is 0.909 - 0.416 = 0.493; at 3, in the next row, it is 0.141 - 0.990 = -0.849. The
    // two rows cover both signs inside the modulus.
    QTest::newRow("-|sin x + cos x| at 2")
        << Terms{marked(Term{}, E::ModulusMinus), marked(cosX, E::ModulusPlus, true)} << 0.0 << 2.0
        << -std::fabs(std::sin(2.0) + std::cos(2.0)) << false;
    QTest::newRow("-|sin x + cos x| at 3")
        << Terms{marked(Term{}, E::ModulusMinus), marked(cosX, E::ModulusPlus, true)} << 0.0 << 3.0
        << -std::fabs(std::sin(3.0) + std::cos(3.0)) << false;
    // The minus mark on the joined cosine must have no effect: the result is +0.849, not -0.849.
    QTest::newRow("a group takes the sign of its first term only")
        << Terms{marked(Term{}, E::ModulusPlus), marked(cosX, E::ModulusMinus, true)} << 0.0 << 3.0
        << std::fabs(std::sin(3.0) + std::cos(3.0)) << false;
    QTest::newRow("group of three terms")
        << Terms{marked(Term{}, E::ModulusPlus), marked(cosX, E::ModulusPlus, true),
                 marked(angle(E::Sin, 2.0), E::ModulusPlus, true)}
        << 0.0 << 3.0 << std::fabs(std::sin(3.0) + std::cos(3.0) + std::sin(6.0)) << false;
    // The plain sine must stay out of the group that follows it: 0.841 - |0.540 - 0.416| is about
    // 0.717.
    QTest::newRow("plain term, then a group")
        << Terms{Term{}, marked(cosX, E::ModulusMinus),
                 marked(angle(E::Cos, 2.0), E::ModulusPlus, true)}
        << 0.0 << 1.0 << std::sin(1.0) - std::fabs(std::cos(1.0) + std::cos(2.0)) << false;
    // A marked term that is not joined closes the group before it and opens its own: 0.849 - 0.141
    // = 0.708.
    QTest::newRow("group, then a single mark")
        << Terms{marked(Term{}, E::ModulusPlus), marked(cosX, E::ModulusPlus, true),
                 marked(Term{}, E::ModulusMinus)}
        << 0.0 << 3.0 << std::fabs(std::sin(3.0) + std::cos(3.0)) - std::fabs(std::sin(3.0))
        << false;
    // The third term is not joined, so it starts a second group with its own sign: -0.849 + |0.282
    // - 0.990| is about -0.141.
    QTest::newRow("two groups side by side")
        << Terms{marked(Term{}, E::ModulusMinus), marked(cosX, E::ModulusPlus, true),
                 marked(Term{.coefficient = 2.0}, E::ModulusPlus),
                 marked(cosX, E::ModulusMinus, true)}
        << 0.0 << 3.0
        << -std::fabs(std::sin(3.0) + std::cos(3.0)) +
               std::fabs(2.0 * std::sin(3.0) + std::cos(3.0))
        << false;
    // An empty term adds nothing but must not break the group, so the cosine after it still lands
    // in the same modulus.
    QTest::newRow("empty term inside a group")
        << Terms{marked(Term{}, E::ModulusMinus), marked(Empty, E::ModulusPlus, true),
                 marked(cosX, E::ModulusPlus, true)}
        << 0.0 << 3.0 << -std::fabs(std::sin(3.0) + std::cos(3.0)) << false;
    // 2 - 0.849 = 1.151. With the free term inside the modulus the result would be -1.151.
    QTest::newRow("the free term stays outside the modulus")
        << Terms{marked(Term{}, E::ModulusMinus), marked(cosX, E::ModulusPlus, true)} << 2.0 << 3.0
        << 2.0 - std::fabs(std::sin(3.0) + std::cos(3.0)) << false;

    // Clamps keep the sign of the value.
    const Term minusTwoTg5{.coefficient = -2.0, .kind = E::Tg, .power = 5.0};
    const Term twoTg5{.coefficient = 2.0, .kind = E::Tg, .power = 5.0};
    // The cosine is about 0.005, so this is a pole: 10000^5 times -2 is cut to -10000, and the
    // flag comes from the pole, not from the cut.
    QTest::newRow("-2 tg^5 x at the pole is -10000")
        << Terms{minusTwoTg5, Empty} << 0.0 << Pi / 2 - 0.005 << -10000.0 << true;
    // A cosine of 0.011 is no pole. The tangent is about 90.9, its fifth power about 6.2e9, so the
    // value is cut while the point stays defined.
    QTest::newRow("-2 tg^5 x next to the pole is -10000")
        << Terms{minusTwoTg5, Empty} << 0.0 << std::acos(0.011) << -10000.0 << false;
    QTest::newRow("2 tg^5 x next to the pole is 10000")
        << Terms{twoTg5, Empty} << 0.0 << std::acos(0.011) << 10000.0 << false;
    // -10000 + 3 = -9997; a clamp applied after the free term would leave -10000.
    QTest::newRow("the clamp comes before the free term")
        << Terms{minusTwoTg5, Empty} << 3.0 << std::acos(0.011) << -9997.0 << false;
    // The bound that triggers the clamp is 100000, while the value written is 10000. So 99999
    // passes unchanged, and in the next row 100000 drops to 10000.
    QTest::newRow("99999 is below the bound")
        << Terms{Term{.coefficient = 99999.0}, Empty} << 0.0 << Pi / 2 << 99999.0 << false;
    QTest::newRow("100000 reaches the bound")
        << Terms{Term{.coefficient = 100000.0}, Empty} << 0.0 << Pi / 2 << 10000.0 << false;
    QTest::newRow("-100000 reaches the bound")
        << Terms{Term{.coefficient = -100000.0}, Empty} << 0.0 << Pi / 2 << -10000.0 << false;
    // 100000 becomes 10000 after the first term, then -1 makes 9999. A single clamp at the end
    // would see 99999 and leave it alone.
    QTest::newRow("the running sum is clamped after every term")
        << Terms{Term{.coefficient = 100000.0}, Term{.coefficient = -1.0}} << 0.0 << Pi / 2
        << 9999.0 << false;

    // Argument items without a value add nothing and make the point undefined.
    const Term sinRootPlusOne{.argument = {Item{1.0, 0.5}, Item{1.0, 0.0}}};
    // The root has no value at -1 and is left out, so only the constant 1 remains in the argument
    // and the point is flagged.
    QTest::newRow("x^0,5 adds nothing for x < 0")
        << Terms{sinRootPlusOne, Empty} << 0.0 << -1.0 << std::sin(1.0) << true;
    QTest::newRow("x^0,5 for x > 0")
        << Terms{sinRootPlusOne, Empty} << 0.0 << 4.0 << std::sin(3.0) << false;
    // An exponent of 0.33 acts as an odd root: the power is taken of 8 and the sign put back,
    // giving about -1.986.
    QTest::newRow("x^0,33 is negative for x < 0")
        << Terms{Term{.argument = {Item{1.0, 0.33}}}, Empty} << 0.0 << -8.0
        << std::sin(-std::pow(8.0, 0.33)) << false;
    QTest::newRow("x^1,5 is undefined for x < 0")
        << Terms{Term{.argument = {Item{1.0, 1.5}}}, Empty} << 0.0 << -1.0 << 0.0 << true;
    QTest::newRow("x^-0,5 is undefined for x < 0")
        << Terms{Term{.argument = {Item{1.0, -0.5}}}, Empty} << 0.0 << -4.0 << 0.0 << true;
    // 0.01^-0.5 would be 10, but a base of 0.01 already counts as too close to zero for this
    // exponent. The item is left out and sin 0 remains.
    QTest::newRow("x^-0,5 is undefined at 0,01")
        << Terms{Term{.argument = {Item{1.0, -0.5}}}, Empty} << 0.0 << 0.01 << 0.0 << true;
    QTest::newRow("x^-0,5 at 4") << Terms{Term{.argument = {Item{1.0, -0.5}}}, Empty} << 0.0 << 4.0
                                 << std::sin(0.5) << false;
    // The undefined term itself still counts with sin 1, but the cosine after it, 0.540, must not
    // be added.
    QTest::newRow("terms after an undefined one are skipped")
        << Terms{sinRootPlusOne, cosX} << 0.0 << -1.0 << std::sin(1.0) << true;
    // Only the free term is left. If the joined cosine were still evaluated, the result would be
    // 0.25 - 0.540 = -0.290.
    QTest::newRow("an undefined group start ends the sum before its group")
        << Terms{marked(Term{.argument = {Item{1.0, 0.5}}}, E::ModulusMinus),
                 marked(cosX, E::ModulusPlus, true)}
        << 0.25 << -1.0 << 0.25 << true;
    // The group holds -0.841 + 0 when its second term proves undefined. It is still closed as
    // -|-0.841| and added, not dropped.
    QTest::newRow("an undefined group end still closes its group")
        << Terms{marked(Term{}, E::ModulusMinus),
                 marked(Term{.argument = {Item{1.0, 0.5}}}, E::ModulusPlus, true)}
        << 0.0 << -1.0 << -std::sin(1.0) << true;

    // The power of the function value.
    QTest::newRow("(sin x)^0,5 is undefined where sin x < 0, value kept")
        << Terms{Term{.coefficient = 3.0, .power = 0.5}, Empty} << 0.0 << -1.0
        << 3.0 * std::sin(-1.0) << true;
    // The odd-root rule holds for the function value too: the power is taken of 0.841 and the
    // minus put back, about -0.945.
    QTest::newRow("(sin x)^0,33 keeps the sign") << Terms{Term{.power = 0.33}, Empty} << 0.0 << -1.0
                                                 << -std::pow(std::sin(1.0), 0.33) << false;
    // The power is skipped instead of giving about 200, so the coefficient multiplies the plain
    // sine: about 0.015.
    QTest::newRow("(sin x)^-1 is undefined near 0")
        << Terms{Term{.coefficient = 3.0, .power = -1.0}, Empty} << 0.0 << 0.005
        << 3.0 * std::sin(0.005) << true;
    QTest::newRow("(sin x)^-1 away from 0")
        << Terms{Term{.power = -1.0}, Empty} << 0.0 << 1.0 << 1.0 / std::sin(1.0) << false;
}

void TestTrigValue::value() {
    QFETCH(Terms, terms);
    QFETCH(double, freeTerm);
    QFETCH(double, x);
    QFETCH(double, value);
    QFETCH(bool, undefined);

    // Every row builds its own equation, since TrigValue may round exponents in the record it is
    // given.
    const auto equation = equationOf(terms, freeTerm);
    const TrigPoint point = TrigValue(*equation, x);
    KURVINEL_COMPARE_CLOSE(point.Value, value, Tolerance::Formula);
    QCOMPARE(point.PointUndefined, undefined);
}

// Rows for magnitude(): the absolute free term plus, for each term evaluated, the absolute
// coefficient times the larger of 1 and the absolute powered function value. Sizes are added
// without signs, so terms that cancel in the value do not cancel here.
void TestTrigValue::magnitude_data() {
    QTest::addColumn<Terms>("terms");
    QTest::addColumn<double>("freeTerm");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("magnitude");

    const Term cosX{.kind = E::Cos};
    // sin 0.1 is about 0.1 and is raised to 1, so the sum is 0.5 + 2 * 1 = 2.5.
    QTest::newRow("a small function value counts as 1")
        << Terms{Term{.coefficient = 2.0}, Empty} << -0.5 << 0.1 << 2.5;
    QTest::newRow("a large function value counts as it is")
        << Terms{Term{.coefficient = -0.5, .kind = E::Tg}, Empty} << 0.0 << 1.5
        << 0.5 * std::tan(1.5);
    // The squared tangent is about 6.62, which gives 1 + 3 * 6.62, about 20.8; squaring the
    // coefficient as well would give about 60.5.
    QTest::newRow("the power applies before the coefficient")
        << Terms{Term{.coefficient = 3.0, .kind = E::Tg, .power = 2.0}, Empty} << 1.0 << 1.2
        << 1.0 + 3.0 * std::pow(std::tan(1.2), 2.0);
    // At 3 pi/4 sine and cosine cancel and the modulus is about 0, yet each term counts as 1.
    QTest::newRow("terms of a modulus group count one by one")
        << Terms{marked(Term{}, E::ModulusMinus), marked(cosX, E::ModulusPlus, true)} << 0.0
        << 3 * Pi / 4 << 2.0;
    QTest::newRow("an empty term counts nothing")
        << Terms{Empty, Term{.coefficient = 0.25}} << 0.0 << 1.0 << 0.25;
    // The undefined term still counts 1 * 1; the coefficient 7 behind it is not reached.
    QTest::newRow("terms after an undefined one count nothing")
        << Terms{Term{.argument = {Item{1.0, 0.5}}}, Term{.coefficient = 7.0}} << 0.0 << -1.0
        << 1.0;
}

void TestTrigValue::magnitude() {
    QFETCH(Terms, terms);
    QFETCH(double, freeTerm);
    QFETCH(double, x);
    QFETCH(double, magnitude);

    const auto equation = equationOf(terms, freeTerm);
    const TrigPoint point = TrigValue(*equation, x);
    KURVINEL_COMPARE_CLOSE(point.Magnitude, magnitude, Tolerance::Formula);
}

// Evaluation rounds exponents to two decimals and stores them back, so 0.333 becomes 0.33 both for
// the power and inside the argument. At x = 8 the argument is then about 1.986 instead of 1.999.
void TestTrigValue::fractionalExponentsAreRoundedInTheRecord() {
    const auto equation = equationOf({Term{.power = 0.333, .argument = {Item{1.0, 0.333}}}, Empty});
    const double expected = std::pow(std::sin(std::pow(8.0, 0.33)), 0.33);

    KURVINEL_COMPARE_CLOSE(TrigValue(*equation, 8.0).Value, expected, Tolerance::Formula);
    // Terms and argument items are both numbered from 1 in the record.
    QCOMPARE(equation->FunctionPower.at(1), 0.33);
    QCOMPARE(equation->ArgumentExponent.at(1, 1), 0.33);
    // Later points use the stored values.
    KURVINEL_COMPARE_CLOSE(TrigValue(*equation, 8.0).Value, expected, Tolerance::Formula);
    QCOMPARE(equation->ArgumentExponent.at(1, 1), 0.33);
}

// Rounding happens only when a term is evaluated, so terms passed over must keep the exponents
// they were written with.
void TestTrigValue::skippedTermsKeepTheirExponents() {
    // Term 1 is empty, term 2 is undefined at x = -1, so term 3 is never reached.
    const auto equation =
        equationOf({Term{.coefficient = 0.0, .power = 0.333}, Term{.argument = {Item{1.0, 0.5}}},
                    Term{.power = 0.333, .argument = {Item{1.0, 0.333}}}});
    // This call has to come first: it is the evaluation whose effect on the exponents is checked
    // below.
    QVERIFY(TrigValue(*equation, -1.0).PointUndefined);
    QCOMPARE(equation->FunctionPower.at(1), 0.333);
    QCOMPARE(equation->FunctionPower.at(3), 0.333);
    QCOMPARE(equation->ArgumentExponent.at(3, 1), 0.333);
}

void TestTrigValue::onlyTheCommittedTermsCount() {
    const double x = 0.8;
    // With three terms the free term -0.5 goes into coefficient slot 4, right after the last term.
    auto equation = equationOf({Term{}, Term{.kind = E::Cos}, Term{.coefficient = 5.0}}, -0.5);
    KURVINEL_COMPARE_CLOSE(TrigValue(*equation, x).Value,
                           std::sin(x) + std::cos(x) + 5.0 * std::sin(x) - 0.5, Tolerance::Formula);

    // A later commit with one term less rewrites slots 1..3 only; term 3's
    // function and argument and the old free term in slot 4 stay behind.
    write(*equation, {Term{}, Term{.kind = E::Cos}}, 0.25);
    // These two checks make sure the leftovers really are there; without them the comparison below
    // would prove nothing.
    QCOMPARE(equation->FunctionKind.at(3), E::Sin);
    QCOMPARE(equation->TermCoefficient.at(4), -0.5);
    // The free term is now 0.25 in slot 3. Taking that slot for a third term would add 0.25 sin x
    // and the old -0.5 instead.
    KURVINEL_COMPARE_CLOSE(TrigValue(*equation, x).Value, std::sin(x) + std::cos(x) + 0.25,
                           Tolerance::Formula);
}

void TestTrigValue::staleJoinAfterTheLastTermIsIgnored() {
    auto equation = equationOf({Term{}, Term{.kind = E::Cos, .sign = E::ModulusMinus}});
    // Slot 3 lies past the two terms, so the mark there must not keep the cosine's group open: the
    // result is 0.141 - 0.990 = -0.849.
    equation->ModulusJoined.at(3) = E::Joined;
    const double x = 3.0;
    KURVINEL_COMPARE_CLOSE(TrigValue(*equation, x).Value, std::sin(x) - std::fabs(std::cos(x)),
                           Tolerance::Formula);
}

void TestTrigValue::valueWithoutANumberIsUndefined() {
    // 12^1000 overflows to infinity, whose sine is no number.
    const auto equation = equationOf({Term{.argument = {Item{1.0, 1000.0}}}, Empty});
    QVERIFY(TrigValue(*equation, 12.0).PointUndefined);
    // The same equation is fine at 1, where 1^1000 = 1, so the flag belongs to the point and does
    // not linger from the call before.
    QVERIFY(!TrigValue(*equation, 1.0).PointUndefined);
}

KURVINEL_TEST_MAIN(TestTrigValue)
#include "tst_trigvalue.moc"
