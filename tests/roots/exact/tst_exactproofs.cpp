/*
 * Cross-checks two independent ways of finding roots: exact forms, proved by ExactRootCheck or
 * TrigExactForms, and numeric brackets from BallIsolator. The first two tests build equations,
 * narrow the brackets over a fixed interval, and ask that a proven form lie within 10^-50 of some
 * bracket. The other two take known roots from data rows and check that ExactRootCheck accepts the
 * root and refuses it after a tiny exact shift. Exact numbers are built from an ExactContext that
 * the test function declares first, so it outlives them.
 */
#include "roots/certified/ballisolator.h"
#include "roots/certified/certifiedtrigroots.h"
#include "roots/certified/powersumballfunction.h"
#include "roots/certified/trigsumballfunction.h"
#include "roots/exact/exactrootcheck.h"
#include "roots/exact/radicalroots.h"
#include "roots/exact/trigexactforms.h"
#include "tests/roots/exact/equations.h"
#include "tests/support/testmain.h"

#include <QRandomGenerator>

#include <functional>

using namespace Equations;

// Lets a Fraction travel through a test data column, as piMultiple does below.
Q_DECLARE_METATYPE(Fraction)

namespace {

constexpr long WorkBudget = 10000000;
// 256 bits carry about 77 decimal digits, so rounding stays far below both the 10^-55 bracket
// width and the 10^-50 slack.
constexpr slong Bits = 256;
// The agreement asked, in decimal digits, and how far the brackets are narrowed.
constexpr int AgreedDigits = 50;
constexpr int BracketDigits = 55;
constexpr double ViewReach = 11;
// A fixed seed gives the same forty cubics on each run, so a failure can be repeated.
constexpr quint32 Seed = 20270102;
constexpr int RandomEquations = 40;

// 10^-digits as a ball.
void tenToMinus(arb_t result, int digits) {
    // Powers of ten this small are exact at 256 bits, as 10^55 needs 183 bits; rounding enters
    // with the inverse, where the ball's radius covers it.
    arb_set_ui(result, 10);
    arb_pow_ui(result, result, static_cast<ulong>(digits), Bits);
    arb_inv(result, result, Bits);
}

// The roots of the isolation in [lo, hi], each bracket narrower than 10^-BracketDigits.
std::vector<BallIsolator::Bracket> narrowBrackets(const BallFunction& function, double lo,
                                                  double hi) {
    const BallIsolator isolator(function, WorkBudget);
    std::vector<BallIsolator::Bracket> brackets = isolator.isolate(Dyadic(lo), Dyadic(hi)).roots;
    arb_t width;
    arb_t limit;
    arb_init(width);
    arb_init(limit);
    tenToMinus(limit, BracketDigits);
    // Refines in place until the width is certainly under the limit. arb_lt is true only if it
    // holds for all points of both balls. A false from refine also ends the loop, so a bracket
    // that cannot be narrowed further is kept as it is instead of looping forever.
    for (BallIsolator::Bracket& bracket : brackets) {
        while (true) {
            arb_set_arf(width, bracket.hi.get());
            arb_sub_arf(width, width, bracket.lo.get(), Bits);
            if (arb_lt(width, limit) || !isolator.refine(bracket)) {
                break;
            }
        }
    }
    arb_clear(width);
    arb_clear(limit);
    return brackets;
}

// Whether the number lies within 10^-AgreedDigits of one of the brackets.
bool agreesWithABracket(const ExactNumber& number,
                        const std::vector<BallIsolator::Bracket>& brackets) {
    arb_t value;
    arb_t slack;
    arb_t end;
    arb_init(value);
    arb_init(slack);
    arb_init(end);
    tenToMinus(slack, AgreedDigits);
    bool agrees = false;
    // With no real enclosure there is nothing to compare, and the answer stays false.
    if (number.realEnclosure(value, Bits)) {
        for (const BallIsolator::Bracket& bracket : brackets) {
            // Both ends are moved outward by the slack before comparing. The arb comparisons must
            // hold for whole balls, so a value whose ball straddles the end of a very narrow
            // bracket would otherwise be turned down though it is the same root.
            arb_set_arf(end, bracket.lo.get());
            arb_sub(end, end, slack, Bits);
            const bool above = arb_ge(value, end) != 0;
            arb_set_arf(end, bracket.hi.get());
            arb_add(end, end, slack, Bits);
            if (above && arb_le(value, end)) {
                agrees = true;
                break;
            }
        }
    }
    arb_clear(value);
    arb_clear(slack);
    arb_clear(end);
    return agrees;
}

PowerSumBallFunction ballFunction(const PowerSum& equation) {
    std::vector<std::pair<Fraction, Fraction>> terms;
    // The free term is not among the terms; it goes to the constructor as a separate argument.
    for (const PowerSum::Term& term : equation.terms) {
        terms.emplace_back(term.coefficient, term.exponent);
    }
    return PowerSumBallFunction(terms, equation.freeTerm);
}

// (a·x + b)(c·x² + d·x + e) multiplied out, small whole coefficients.
PowerSum randomCubic(QRandomGenerator& random) {
    // The upper bound of bounded is exclusive, so this draws whole numbers from −6 to 6. The
    // leading factors a and c come from 1 to 4, which keeps the cubic coefficient from being zero.
    const auto pick = [&random] { return static_cast<double>(random.bounded(-6, 7)); };
    const double a = random.bounded(1, 5);
    const double b = pick();
    const double c = random.bounded(1, 5);
    const double d = pick();
    const double e = pick();
    // For a=2, b=−3, c=1, d=4, e=5 this is 2x³ + 5x² − 2x − 15, with the root 3/2. The middle
    // coefficients and the free term may come out as zero. The products are small whole numbers,
    // which a double holds exactly.
    return power({{a * c, 3}, {a * d + b * c, 2}, {a * e + b * d, 1}}, b * e);
}

// Builds 1/10^digits as a fraction of big integers. The shift has to be exact, since the check
// under test is about exact numbers and a rounded shift would be a different one.
ExactNumber tenToMinusExactly(const ExactContext& context, int digits) {
    fmpz_t power;
    fmpz_init_set_ui(power, 10);
    fmpz_pow_ui(power, power, static_cast<ulong>(digits));
    Fraction result(1, 1);
    fmpq_div_fmpz(result.get(), result.get(), power);
    fmpz_clear(power);
    return ExactNumber::rational(context, result);
}

} // namespace

// How a test makes a root in a context of its own.
struct Candidate {
    // Data rows are filled in before the test function runs and creates its context, so a row
    // carries a recipe instead of a finished number.
    std::function<ExactNumber(const ExactContext&)> make;
};
Q_DECLARE_METATYPE(Candidate)

// Every exact form shown is the root the certified isolation encloses, and a
// number next to a root is no root.
class TestExactProofs : public QObject {
    Q_OBJECT
private slots:
    void provenRadicalsAgreeWithTheEnclosures();
    void provenFractionsOfPiAgreeWithTheEnclosures();
    void refusesAPerturbedAlgebraicRoot_data();
    void refusesAPerturbedAlgebraicRoot();
    void refusesAPerturbedTrigRoot_data();
    void refusesAPerturbedTrigRoot();
};

void TestExactProofs::provenRadicalsAgreeWithTheEnclosures() {
    QRandomGenerator random(Seed);
    // Counts the forms that were really compared. Without it the test would pass even if no
    // candidate were ever proven.
    int proven = 0;
    for (int n = 0; n < RandomEquations; ++n) {
        const PowerSum equation = randomCubic(random);
        const PowerSumBallFunction function = ballFunction(equation);
        // The interval is [−12, 12]. The linear factor has its root within ±6, and the quadratic's
        // real roots are at most (6 + √60)/2 ≈ 6.9 in size, so no real root falls outside the
        // brackets.
        const auto brackets = narrowBrackets(function, -ViewReach - 1, ViewReach + 1);
        const ExactContext context;
        for (const ExactCandidate& candidate : RadicalRoots::of(equation, context)) {
            // A candidate that the check does not prove is passed over, not counted as a failure;
            // the claim concerns proven ones.
            if (!ExactRootCheck::holds(equation, candidate.value)) {
                continue;
            }
            ++proven;
            QVERIFY2(agreesWithABracket(candidate.value, brackets), candidate.text.c_str());
        }
    }
    // Every cubic has a rational root and most of the quadratics real ones.
    QVERIFY(proven >= RandomEquations);
}

void TestExactProofs::provenFractionsOfPiAgreeWithTheEnclosures() {
    const std::vector<double> values = {0, 0.5, -0.5, 1, -1};
    const std::vector<double> slopes = {1, 2, 3, 0.5};
    int proven = 0;
    for (const Function function : {Function::Sin, Function::Cos, Function::Tg}) {
        for (const double slope : slopes) {
            for (const double value : values) {
                // The equation is function(slope·x) − value = 0. With Sin, slope 2 and value 0.5
                // it is sin 2x − 0.5 = 0, with π/12 among its roots. Three functions, four slopes
                // and five values make 60 equations.
                const TrigSum equation = trig({term(1, function, 1, {{slope, 1}})}, -value);
                const TrigSumBallFunction ballFunction(equation);
                const auto brackets = narrowBrackets(ballFunction, -11.5, 11.5);
                const auto roots = CertifiedTrigRoots::solve(equation, 3).roots;
                const auto forms = TrigExactForms::of(equation, roots);
                const ExactContext context;
                for (const auto& form : forms) {
                    // A root without an exact form is skipped; the total at the end makes sure
                    // that enough forms were found for the test to mean something.
                    if (form) {
                        ++proven;
                        QVERIFY(agreesWithABracket(ExactNumber::piTimes(context, *form), brackets));
                    }
                }
            }
        }
    }
    QVERIFY(proven > 100);
}

void TestExactProofs::refusesAPerturbedAlgebraicRoot_data() {
    QTest::addColumn<PowerSum>("equation");
    QTest::addColumn<Candidate>("root");

    // The pairs are coefficient and exponent, followed by the free term: {{1, 2}, {−1, 1}}, −1 in
    // the next row is x² − x − 1.
    QTest::newRow("√2 of x² − 2") << power({{1, 2}}, -2) << Candidate{[](const ExactContext& c) {
        return ExactNumber::rational(c, Fraction(2, 1)).squareRoot();
    }};
    QTest::newRow("(1 + √5)/2 of x² − x − 1")
        << power({{1, 2}, {-1, 1}}, -1) << Candidate{[](const ExactContext& c) {
               return ExactNumber::rational(c, Fraction(5, 1)).squareRoot().times(Fraction(1, 2)) +
                      ExactNumber::rational(c, Fraction(1, 2));
           }};
    QTest::newRow("∛2 of x³ − 2") << power({{1, 3}}, -2) << Candidate{[](const ExactContext& c) {
        return ExactNumber::rational(c, Fraction(2, 1)).power(Fraction(1, 3));
    }};
    QTest::newRow("−3/4 of 4x + 3") << power({{4, 1}}, 3) << Candidate{[](const ExactContext& c) {
        return ExactNumber::rational(c, Fraction(-3, 4));
    }};
    // A fractional exponent: 4^0.5 − 2 = 0.
    QTest::newRow("4 of x^0,5 − 2")
        << power({{1, 0.5}}, -2) << Candidate{[](const ExactContext& c) {
               return ExactNumber::rational(c, Fraction(4, 1));
           }};
}

void TestExactProofs::refusesAPerturbedAlgebraicRoot() {
    QFETCH(PowerSum, equation);
    QFETCH(Candidate, root);
    const ExactContext context;
    const ExactNumber exact = root.make(context);
    // The unshifted root must pass first; otherwise the refusals below could come from a check
    // that refuses everything.
    QVERIFY(ExactRootCheck::holds(equation, exact));
    // At √2 + 10^-30 the left side x² − 2 is about 2.8·10^-30, tiny but not zero, so a check by
    // rounded doubles would miss it. Both sides of the root are tried.
    QVERIFY(!ExactRootCheck::holds(equation, exact + tenToMinusExactly(context, 30)));
    QVERIFY(!ExactRootCheck::holds(equation, exact + -tenToMinusExactly(context, 30)));
}

void TestExactProofs::refusesAPerturbedTrigRoot_data() {
    QTest::addColumn<TrigSum>("equation");
    QTest::addColumn<Fraction>("piMultiple");

    // sin(−19π/6) = 1/2, and 2·1/4 − 3/2 + 1 = 0.
    QTest::newRow("−19π/6 of 2sin² x − 3sin x + 1") << exam() << Fraction(-19, 6);
    // sin(−7π/2) = 1, and 2 − 3 + 1 = 0. The cosine is zero there, so the curve touches the axis
    // without crossing it.
    QTest::newRow("−7π/2 of 2sin² x − 3sin x + 1, a touching root") << exam() << Fraction(-7, 2);
    QTest::newRow("π/6 of sin x = 1/2") << trig({term(1, Function::Sin)}, -0.5) << Fraction(1, 6);
    QTest::newRow("π/4 of tg x = 1") << trig({term(1, Function::Tg)}, -1) << Fraction(1, 4);
    // cos(4π/3) and cos(2π/3) are both −1/2.
    QTest::newRow("2π/3 of cos 2x = cos x")
        << trig({term(1, Function::Cos, 1, {{2, 1}}), term(-1, Function::Cos)}, 0)
        << Fraction(2, 3);
}

void TestExactProofs::refusesAPerturbedTrigRoot() {
    QFETCH(TrigSum, equation);
    QFETCH(Fraction, piMultiple);
    const ExactContext context;
    const ExactNumber exact = ExactNumber::piTimes(context, piMultiple);
    QVERIFY(ExactRootCheck::holds(equation, exact));
    // The touching root is the hard case. Near it the left side is about −h²/2 for a shift h, so
    // 10^-27 leaves some 5·10^-55 and 10^-30 some 5·10^-61, while at a simple root the remainder
    // is of the order of h itself.
    for (const int digits : {27, 30}) {
        QVERIFY(!ExactRootCheck::holds(equation, exact + tenToMinusExactly(context, digits)));
    }
}

KURVINEL_TEST_MAIN(TestExactProofs)
#include "tst_exactproofs.moc"
