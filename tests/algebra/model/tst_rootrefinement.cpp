/*
 * Solves equations with known roots by the chain of plot, root search, refinement and record, and
 * compares the texts listed and the roots kept with each graph. Solving runs that chain; its
 * workspace outlives a call, so the tests of the history solve several equations on one object and
 * then look at the numbered records. Fixed tables cover rounding, order, touching points and the
 * ends of the view. A property test builds polynomials from roots drawn at random, expands them
 * into terms and expects the same roots back. Two tests call the root text and the list order
 * directly, without a plot.
 */
#include "algebra/model/algebraicplot.h"
#include "algebra/model/rootrefinement.h"
#include "algebra/model/rootsearch.h"
#include "platform/numbers.h"
#include "tests/algebra/model/equationcommit.h"
#include "tests/support/fieldfixture.h"
#include "tests/support/testmain.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <random>

namespace {

// The colour of a second graph; further graphs on the same workspace are given colours of their
// own.
constexpr ColorRef Olive = rgbColor(120, 130, 20);

// One field and one workspace, kept from one solve() to the next. Graphs gather in the workspace's
// history, numbered from 1, so a test that wants an empty history needs a new Solving.
struct Solving {
    AlgebraicField field;
    AlgebraicWorkspace workspace;

    explicit Solving(int scaleX = 1) : field(scaleX) {}

    // Plot, search and refinement as "Решить уравнение" runs them, without dialogs.
    QStringList solve(const QList<RawTerm>& terms, int digits,
                      std::optional<ColorRef> random = {}) {
        // The order of the steps matters: the search looks at the field after the plot has drawn
        // on it, and listOrder() further down takes the workspace's intervals as the steps before
        // it left them.
        commitEquation(workspace.Equation, terms);
        AlgebraicPlot::plot(workspace, field.field, field.scale, random);
        RootSearch::search(workspace, field.field, field.scale);
        // The refinement gets the equation and the stretch in view, but neither the field nor the
        // intervals. Which roots are found therefore does not hang on how the graph's pixels fall;
        // the intervals only come in when the list is put in order.
        const CertifiedAlgebraicRoots::Found found = RootRefinement::certifiedRoots(
            workspace.Equation, RootRefinement::viewRange(field.scale), digits);
        // Without roots the graph is marked with the verdict and the list comes back empty;
        // recordRoots() is then not called.
        if (found.roots.empty()) {
            RootRefinement::markNoRoots(workspace, found.verdict);
            return {};
        }
        // The same ordered list goes into the record and into the texts, so the two agree in
        // number, order and rounding.
        const std::vector<double> roots =
            RootRefinement::listOrder(found.roots, workspace.Equation, workspace.Intervals, digits);
        RootRefinement::recordRoots(workspace, roots, found.verdict);
        return RootRefinement::rootTexts(roots);
    }
};

// A polynomial a·(x − r1)…(x − rn) drawn at random: 2 to 5 roots in
// [−10, 10] at least 0,3 apart, and a leading factor that makes its largest
// |value| on the field anything from a thirtieth of a unit (the whole graph on
// the axis row) to a thousand units, so that flat crossings and long runs come
// up as well as steep crossings.
constexpr unsigned PropertySeed = 20240611;
constexpr int PropertyCases = 300;
constexpr int FewestRoots = 2;
constexpr int MostRoots = 5;
constexpr double RootReach = 10.0;
// Three steps of the coarsest rounding used, 0,1 at one place, so two neighbouring roots cannot be
// listed as the same number.
constexpr double RootSpacing = 0.3;
// The outermost ticks at ScaleX 1 stand at ±11. With roots kept within ±10, each root drawn lies
// in view and has to be listed.
constexpr double FieldReach = 11.0;
// Steps of 22 / 440 = 0,05 between the samples.
constexpr int PeakSamples = 440;
// Both powers are exponents of ten: 10^−1,5 is about 0,032 and 10^3 is 1000. Drawing the power
// evenly, rather than the peak itself, makes flat graphs as likely as steep ones.
constexpr double FlattestPeakPower = -1.5;
constexpr double SteepestPeakPower = 3.0;
constexpr int FewestDigits = 1;
constexpr int MostDigits = 4;
// The equation as typed holds the expanded coefficients, so its roots lie
// this close to the ones drawn: a root so near a midway point of the rounding
// may be listed rounded either way.
constexpr double RoundingSlack = 1e-7;

// The roots stay in the order drawn, not sorted; whoever compares them with a list has to sort a
// copy first.
struct RootedPolynomial {
    QList<double> roots;
    double leading = 1.0;

    // Leaves out the leading factor, because randomPolynomial() needs the peak of the bare product
    // to work that factor out.
    double valueOfProduct(double x) const {
        double product = 1.0;
        for (double r : roots) {
            product *= x - r;
        }
        return product;
    }

    // The expanded terms as the input dialog commits them, the free term last.
    QList<RawTerm> terms() const {
        // Entry i is the coefficient of x^i. Starting from the constant 1, each pass multiplies by
        // (x − r): for the roots 2 and 3 the list goes {1}, {−2, 1}, {6, −5, 1}, which is x² − 5x
        // + 6.
        QList<double> lowestFirst{1.0};
        for (double r : roots) {
            // Each old coefficient feeds two new ones, at i + 1 and at i, so the result is
            // gathered in a second list; written in place, a later step would read values already
            // changed.
            QList<double> next(lowestFirst.size() + 1, 0.0);
            for (int i = 0; i < lowestFirst.size(); ++i) {
                next[i + 1] += lowestFirst[i];
                next[i] -= r * lowestFirst[i];
            }
            lowestFirst = next;
        }
        QList<RawTerm> terms;
        // Stops at exponent 1: the constant goes out below under FreeExp, the mark of the free
        // term, and not as a term with exponent 0.
        for (int e = static_cast<int>(lowestFirst.size()) - 1; e >= 1; --e) {
            terms << RawTerm(leading * lowestFirst[e], e);
        }
        terms << RawTerm(leading * lowestFirst[0], FreeExp);
        return terms;
    }

    // Seventeen significant digits identify a double exactly, so a failing case can be rebuilt
    // from the message alone.
    QString describe(int digits) const {
        QStringList parts;
        for (double r : roots) {
            parts << QString::number(r, 'g', 17);
        }
        return QStringLiteral("a = %1, roots %2, %3 places")
            .arg(QString::number(leading, 'g', 17), parts.join(QStringLiteral("; ")))
            .arg(digits);
    }
};

// Everything is drawn from the caller's generator, so one more draw here, or one fewer, changes
// all the cases that follow for the same seed.
RootedPolynomial randomPolynomial(std::mt19937& generator) {
    std::uniform_int_distribution<int> count(FewestRoots, MostRoots);
    std::uniform_real_distribution<double> place(-RootReach, RootReach);
    RootedPolynomial polynomial;
    const int wanted = count(generator);
    // Draws again until the place is far enough from the roots already kept. The loop ends soon:
    // four kept roots rule out at most 4 · 0,6 = 2,4 of the 20 units. For the first root all_of()
    // runs over an empty list and is true.
    while (polynomial.roots.size() < wanted) {
        const double r = place(generator);
        if (std::all_of(polynomial.roots.begin(), polynomial.roots.end(),
                        [r](double other) { return std::abs(r - other) >= RootSpacing; })) {
            polynomial.roots << r;
        }
    }
    // The samples include both ends, x = ±11, where each factor is at least 1 in size. The peak is
    // therefore at least 1, and the division below cannot be by zero.
    double peak = 0.0;
    for (int i = 0; i <= PeakSamples; ++i) {
        const double x = -FieldReach + 2 * FieldReach * i / PeakSamples;
        peak = std::max(peak, std::abs(polynomial.valueOfProduct(x)));
    }
    std::uniform_real_distribution<double> peakPower(FlattestPeakPower, SteepestPeakPower);
    std::bernoulli_distribution falling(0.5);
    // Scales the product so that its largest sampled |value| is the power of ten drawn: with a
    // peak of 500 and a power of 2, the factor is 100 / 500 = 0,2 in size. The coin toss turns
    // half of the graphs upside down.
    polynomial.leading =
        (falling(generator) ? -1.0 : 1.0) * std::pow(10.0, peakPower(generator)) / peak;
    return polynomial;
}

// The listed text is the root correctly rounded to the places.
QString rounded(double value, int digits) {
    // Adding 0.0 turns a negative zero into a plain one, so a root such as −0,0004 at 3 places
    // gives no minus sign.
    return Numbers::floatToStr(Numbers::roundToPlaces(value, digits) + 0.0);
}

// Accepts the roundings from just below and just above the root. They differ only next to a midway
// point: for 0,25 at 1 place both "0,2" and "0,3" pass, while 0,26 leaves only "0,3".
bool listsRoot(const QString& text, double root, int digits) {
    return text == rounded(root - RoundingSlack, digits) ||
           text == rounded(root + RoundingSlack, digits);
}

// Reads the record's roots from index 1 in the order they are kept. The count is capped at
// RootCapacity so that the loop cannot run past the last slot.
QList<double> rootsOf(const PlotRecord& record) {
    QList<double> roots;
    for (int k = 1; k <= std::min(record.RootCount, PlotRecord::RootCapacity); ++k) {
        roots << record.Roots.at(k);
    }
    return roots;
}

} // namespace

class TestRootRefinement : public QObject {
    Q_OBJECT
private slots:
    void rootsAsListed_data();
    void rootsAsListed();
    void everyRootInViewOnceAndNothingElse_data();
    void everyRootInViewOnceAndNothingElse();
    void viewIsTheStretchBetweenTheOutermostTicks_data();
    void viewIsTheStretchBetweenTheOutermostTicks();
    void randomPolynomialsListTheirRoots();
    void rootText_data();
    void rootText();
    void listHoldsAtMostTheRecordsRoots();
    void rootsGoWithTheGraph();
    void noRootMarksTheGraph();
    void reportedEquationKeepsItsRoots();
    void linesOnRecordReadAsListed();
};

// The lists are compared in order as well as in content, so each expected list also fixes which
// root comes first.
void TestRootRefinement::rootsAsListed_data() {
    QTest::addColumn<QList<RawTerm>>("terms");
    QTest::addColumn<int>("scaleX");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("x² − 2 at 3 places, two runs: +√D first")
        << QList<RawTerm>{{1, 2}, {-2, FreeExp}} << 1 << 3 << QStringList{"1,414", "-1,414"};
    // The root with +√D comes first, whichever side it lies on. Here D = 8 and the divisor is 2a =
    // −2, so √8 / −2 = −1,414 leads; for x² − 2 the divisor is 2 and 1,414 leads.
    QTest::newRow("−x² + 2, two runs: +√D first is the left root")
        << QList<RawTerm>{{-1, 2}, {2, FreeExp}} << 1 << 3 << QStringList{"-1,414", "1,414"};
    QTest::newRow("x² − 4 on zero-width intervals")
        << QList<RawTerm>{{1, 2}, {-4, FreeExp}} << 1 << 3 << QStringList{"2", "-2"};
    QTest::newRow("x² − 2x + 1, the double root once")
        << QList<RawTerm>{{1, 2}, {-2, 1}, {1, FreeExp}} << 1 << 3 << QStringList{"1"};
    QTest::newRow("2x − 1 at 1 place")
        << QList<RawTerm>{{2, 1}, {-1, FreeExp}} << 1 << 1 << QStringList{"0,5"};
    QTest::newRow("2x − 1 at 5 places")
        << QList<RawTerm>{{2, 1}, {-1, FreeExp}} << 1 << 5 << QStringList{"0,5"};
    QTest::newRow("2x − 1 at precision 0: 0,5 half to even")
        << QList<RawTerm>{{2, 1}, {-1, FreeExp}} << 1 << 0 << QStringList{"0"};
    // The root 2,5 goes to 2 and the 3,5 of the next row to 4. Only the two together tell half to
    // even from rounding up, which would give 3 and 4, and from cutting off, which would give 2
    // and 3.
    QTest::newRow("2x − 5 to whole, half to even")
        << QList<RawTerm>{{2, 1}, {-5, FreeExp}} << 1 << 0 << QStringList{"2"};
    QTest::newRow("2x − 7 to whole, half to even")
        << QList<RawTerm>{{2, 1}, {-7, FreeExp}} << 1 << 0 << QStringList{"4"};
    QTest::newRow("2x + 5 to whole")
        << QList<RawTerm>{{2, 1}, {5, FreeExp}} << 1 << 0 << QStringList{"-2"};
    // The double nearest to 0,15 lies slightly below it and would round to 0,1. Getting 0,2 takes
    // the exact decimal as typed: a true tie, which goes to the even digit.
    QTest::newRow("2x − 0,3 at 1 place: the exact 0,15 to even")
        << QList<RawTerm>{{2, 1}, {-0.3, FreeExp}} << 1 << 1 << QStringList{"0,2"};
    QTest::newRow("x³ − 2 at 5 places")
        << QList<RawTerm>{{1, 3}, {-2, FreeExp}} << 1 << 5 << QStringList{"1,25992"};
    QTest::newRow("x³ − 2 at 12 places")
        << QList<RawTerm>{{1, 3}, {-2, FreeExp}} << 1 << 12 << QStringList{"1,259921049895"};
    // At 15 places the root is 1,259921049894873, which has sixteen significant digits; the text
    // shows fifteen, so the last 3 is missing.
    QTest::newRow("x³ − 2 at 15 places")
        << QList<RawTerm>{{1, 3}, {-2, FreeExp}} << 1 << 15 << QStringList{"1,25992104989487"};
    QTest::newRow("x³ − 2x, three roots in order")
        << QList<RawTerm>{{1, 3}, {-2, 1}} << 1 << 4 << QStringList{"-1,4142", "0", "1,4142"};
    QTest::newRow("ScaleX 2 and x − 3")
        << QList<RawTerm>{{1, 1}, {-3, FreeExp}} << 2 << 2 << QStringList{"3"};
    QTest::newRow("root x^0,5 at the edge of its values")
        << QList<RawTerm>{{1, 0.5}} << 1 << 3 << QStringList{"0"};
    QTest::newRow("x^0,5 − 1") << QList<RawTerm>{{1, 0.5}, {-1, FreeExp}} << 1 << 3
                               << QStringList{"1"};
    QTest::newRow("x⁴ touches the axis at 0")
        << QList<RawTerm>{{1, 4}} << 1 << 3 << QStringList{"0"};
    QTest::newRow("(x − 1,5)⁴ touches the axis at 1,5")
        << QList<RawTerm>{{1, 4}, {-6, 3}, {13.5, 2}, {-13.5, 1}, {5.0625, FreeExp}} << 1 << 3
        << QStringList{"1,5"};
    QTest::newRow("2500x + 1 at 3 places: −0,0004 has no minus")
        << QList<RawTerm>{{2500, 1}, {1, FreeExp}} << 1 << 3 << QStringList{"0"};
    // The cube moves the root away from 10^−6 by only about 10^−18, past the fifteenth place, so
    // this row and the next list the same text.
    QTest::newRow("a tiny root in the E form")
        << QList<RawTerm>{{1, 3}, {1, 1}, {-0.000001, FreeExp}} << 1 << 12 << QStringList{"1E-6"};
    QTest::newRow("a tiny root at 15 places")
        << QList<RawTerm>{{1, 3}, {1, 1}, {-0.000001, FreeExp}} << 1 << 15 << QStringList{"1E-6"};
}

void TestRootRefinement::rootsAsListed() {
    QFETCH(QList<RawTerm>, terms);
    QFETCH(int, scaleX);
    QFETCH(int, digits);
    QFETCH(QStringList, expected);
    Solving solving(scaleX);
    QCOMPARE(solving.solve(terms, digits), expected);
}

// Every root in view is listed once, whatever the runs of graph pixels: two
// roots in one run, roots between two columns, roots of a curve that lies
// along the axis row; and nothing where the graph only comes near the axis.
void TestRootRefinement::everyRootInViewOnceAndNothingElse_data() {
    QTest::addColumn<QList<RawTerm>>("terms");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("flat crossing of x^0,5 − 1,5 covers the tick of 2")
        << QList<RawTerm>{{1, 0.5}, {-1.5, FreeExp}} << 2 << QStringList{"2,25"};
    QTest::newRow("x^(−1) − 0,3 lies on the axis from 2,14 to 7,5, over the tick of 7")
        << QList<RawTerm>{{1, -1}, {-0.3, FreeExp}} << 3 << QStringList{"3,333"};
    QTest::newRow("flat crossing of 0,01x³ − 0,5 covers the tick of 4")
        << QList<RawTerm>{{0.01, 3}, {-0.5, FreeExp}} << 3 << QStringList{"3,684"};
    QTest::newRow("x⁴ + 0,1 only comes near the axis")
        << QList<RawTerm>{{1, 4}, {0.1, FreeExp}} << 3 << QStringList{};
    QTest::newRow("10^−10·(x⁴ + 1) lies on the axis without a root")
        << QList<RawTerm>{{1e-10, 4}, {1e-10, FreeExp}} << 3 << QStringList{};
    QTest::newRow("steep touching point 10^6·(x − 1,5)⁴")
        << QList<RawTerm>{{1e6, 4}, {-6e6, 3}, {13.5e6, 2}, {-13.5e6, 1}, {5.0625e6, FreeExp}} << 3
        << QStringList{"1,5"};
    QTest::newRow("x² − 13x + 12: 12 lies off the field")
        << QList<RawTerm>{{1, 2}, {-13, 1}, {12, FreeExp}} << 3 << QStringList{"1"};
    // The roots are 10 ± √101: −0,0499 rounds to −0,05, and 20,05 lies beyond the last tick.
    QTest::newRow("x² − 20x − 1: only −0,05 in view")
        << QList<RawTerm>{{1, 2}, {-20, 1}, {-1, FreeExp}} << 2 << QStringList{"-0,05"};
    // −0,1(x² − 1) lies on the axis row from −1,63 to 1,63, covering the tick of 1.
    QTest::newRow("both roots of a quadratic in one run, left to right")
        << QList<RawTerm>{{-0.1, 2}, {0.1, FreeExp}} << 3 << QStringList{"-1", "1"};
    // 0,0001(x − 13)(x − 14) lies on the axis row all along the field.
    QTest::newRow("both roots beyond the field")
        << QList<RawTerm>{{0.0001, 2}, {-0.0027, 1}, {0.0182, FreeExp}} << 3 << QStringList{};
    QTest::newRow("negative discriminant: parabola within a pixel of the axis")
        << QList<RawTerm>{{1, 2}, {0.1, FreeExp}} << 3 << QStringList{};
    QTest::newRow("constant 0,1 drawn on the axis")
        << QList<RawTerm>{{0.1, FreeExp}} << 3 << QStringList{};
    QTest::newRow("constant 0: no term in x, nothing listed")
        << QList<RawTerm>{{0, FreeExp}} << 3 << QStringList{};
    QTest::newRow("1/x lies on the axis far out, without a root")
        << QList<RawTerm>{{1, -1}} << 3 << QStringList{};
    QTest::newRow("x³ − 8,1 covers the tick of 2")
        << QList<RawTerm>{{1, 3}, {-8.1, FreeExp}} << 4 << QStringList{"2,0083"};
    // 0,012x²(x − 3)(x + 5): the run of the touching point at 0 covers the tick of 1.
    QTest::newRow("touching point at 0 beside two crossings")
        << QList<RawTerm>{{0.012, 4}, {0.024, 3}, {-0.18, 2}} << 3 << QStringList{"-5", "0", "3"};
    // 100(x − 1,1)(x − 1,5)(x − 1,9): three runs, each with the interval [1, 2].
    QTest::newRow("three runs between the same ticks list their own roots")
        << QList<RawTerm>{{100, 3}, {-450, 2}, {659, 1}, {-313.5, FreeExp}} << 3
        << QStringList{"1,1", "1,5", "1,9"};
    QTest::newRow("(x − 1)(x − 1,01)(x + 3): a close pair in one run")
        << QList<RawTerm>{{1, 3}, {0.99, 2}, {-5.02, 1}, {3.03, FreeExp}} << 2
        << QStringList{"-3", "1", "1,01"};
    // The product is (100x − 1)(100x − 3). The root with +√D would be 0,03, yet 0,01 is expected
    // first: roots this close are listed from left to right, unlike the two separate runs of x² −
    // 2.
    QTest::newRow("10000x² − 400x + 3: both roots between two columns")
        << QList<RawTerm>{{10000, 2}, {-400, 1}, {3, FreeExp}} << 2 << QStringList{"0,01", "0,03"};
    QTest::newRow("0,001x³ − 0,004x lies flat along the axis")
        << QList<RawTerm>{{0.001, 3}, {-0.004, 1}} << 3 << QStringList{"-2", "0", "2"};
    // In doubles, (−b + √D) / 2 loses nearly all its digits here and gives about 7,45·10^−9, which
    // is 7·10^−9 at 9 places instead of 10^−8.
    QTest::newRow("x² + 100000000x − 1: no cancellation")
        << QList<RawTerm>{{1, 2}, {100000000, 1}, {-1, FreeExp}} << 9 << QStringList{"1E-8"};
    // In doubles 0,2 · 0,2 comes out a little above 4 · 0,01, so D would not be zero. Only with
    // the decimals as typed is this one double root at exactly 0,1.
    QTest::newRow("(x − 0,1)² as typed")
        << QList<RawTerm>{{1, 2}, {-0.2, 1}, {0.01, FreeExp}} << 15 << QStringList{"0,1"};
    // Expanded, the product is x³ + 3x² − 9x + 5. The added 10^−9 lifts the touching point at 1
    // just off the axis, so a root listed there would be wrong, however close the graph comes.
    QTest::newRow("(x − 1)²(x + 5) + 10^−9 lists only −5")
        << QList<RawTerm>{{1, 3}, {3, 2}, {-9, 1}, {5.000000001, FreeExp}} << 3
        << QStringList{"-5"};
    QTest::newRow("terms of one exponent added exactly: 0,1x + 0,2x − 0,3")
        << QList<RawTerm>{{0.1, 1}, {0.2, 1}, {-0.3, FreeExp}} << 15 << QStringList{"1"};
}

void TestRootRefinement::everyRootInViewOnceAndNothingElse() {
    QFETCH(QList<RawTerm>, terms);
    QFETCH(int, digits);
    QFETCH(QStringList, expected);
    Solving solving;
    QCOMPARE(solving.solve(terms, digits), expected);
}

// The list and the plot take the same stretch: the x of the leftmost and the
// rightmost tick, read as the field's labels show them.
void TestRootRefinement::viewIsTheStretchBetweenTheOutermostTicks_data() {
    QTest::addColumn<int>("scaleX");
    QTest::addColumn<QList<RawTerm>>("terms");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("x − 11 at the rightmost tick")
        << 1 << QList<RawTerm>{{1, 1}, {-11, FreeExp}} << QStringList{"11"};
    QTest::newRow("x + 11 at the leftmost tick")
        << 1 << QList<RawTerm>{{1, 1}, {11, FreeExp}} << QStringList{"-11"};
    // At 0 places 11,01 would read "11", the same as the root on the tick. The empty list shows
    // that a root is held against the view before it is rounded.
    QTest::newRow("x − 11,01 beyond it")
        << 1 << QList<RawTerm>{{1, 1}, {-11.01, FreeExp}} << QStringList{};
    // The coefficients are whole numbers far below 2^53, so the doubles hold them exactly and the
    // roots are whole numbers too.
    QTest::newRow("x·∏(x² − k²) keeps 10 on the last column")
        << 1 << WholeRootsToTen
        << QStringList{"-10", "-9", "-8", "-7", "-6", "-5", "-4", "-3", "-2", "-1", "0",
                       "1",   "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10"};
    QTest::newRow("ScaleX 2: x − 22 at the rightmost tick")
        << 2 << QList<RawTerm>{{1, 1}, {-22, FreeExp}} << QStringList{"22"};
}

void TestRootRefinement::viewIsTheStretchBetweenTheOutermostTicks() {
    QFETCH(int, scaleX);
    QFETCH(QList<RawTerm>, terms);
    QFETCH(QStringList, expected);
    Solving solving(scaleX);
    // Whole places are enough, since the rows are about which roots are in view and not about
    // their digits.
    QCOMPARE(solving.solve(terms, 0), expected);
}

// Every root drawn lies in view and is listed once, correctly rounded, and
// nothing else is listed: left to right, or with +√D first for a quadratic.
void TestRootRefinement::randomPolynomialsListTheirRoots() {
    // The fixed seed gives the same cases on each run. The generator supplies the number of places
    // as well as the polynomials.
    std::mt19937 generator(PropertySeed);
    std::uniform_int_distribution<int> places(FewestDigits, MostDigits);
    for (int n = 1; n <= PropertyCases; ++n) {
        const RootedPolynomial polynomial = randomPolynomial(generator);
        const int digits = places(generator);
        const QByteArray what = polynomial.describe(digits).toUtf8();
        Solving solving;
        QStringList texts = solving.solve(polynomial.terms(), digits);
        QList<double> roots = polynomial.roots;
        // The roots were drawn in random order, while the list runs from left to right.
        std::sort(roots.begin(), roots.end());
        // Two roots may rightly come with the larger one first, the +√D order of a quadratic, so
        // such a pair is turned round before comparing. Longer lists get no such allowance and
        // must already ascend.
        if (roots.size() == 2 && texts.size() == 2 &&
            Numbers::strToFloat(texts[0]) > Numbers::strToFloat(texts[1])) {
            std::swap(texts[0], texts[1]);
        }
        // The number of texts is checked first: it catches missing and surplus roots, and the loop
        // below indexes both lists by the same i. QVERIFY2 leaves the test at the first failure,
        // so later cases do not run then.
        QVERIFY2(texts.size() == roots.size(), (what + " lists " + texts.join("; ").toUtf8()));
        for (int i = 0; i < roots.size(); ++i) {
            QVERIFY2(listsRoot(texts[i], roots[i], digits),
                     (what + " lists " + texts[i].toUtf8()).constData());
        }
    }
}

void TestRootRefinement::rootText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    // The change of form falls between this value and the next: 10^−6 is written with an E, 10^−5
    // still with its zeros.
    QTest::newRow("small number in scientific notation") << 0.000001 << "1E-6";
    QTest::newRow("0,00001 still fixed") << 0.00001 << "0,00001";
    QTest::newRow("fifteen places") << 1.23456789 << "1,23456789";
    QTest::newRow("huge number") << 1e300 << "1E300";
    QTest::newRow("negative") << -1.414 << "-1,414";
}

void TestRootRefinement::rootText() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(RootRefinement::rootText(value), expected);
}

// More roots than the record keeps: the first ListCapacity in the list's order.
void TestRootRefinement::listHoldsAtMostTheRecordsRoots() {
    std::vector<double> many;
    // Five values more than the list holds, in ascending order and already whole tenths, so
    // rounding to the one place asked for below does not move them.
    for (int i = 0; i < RootRefinement::ListCapacity + 5; ++i) {
        many.push_back(i * 0.1);
    }
    AlgebraicEquation equation;
    const std::vector<double> listed =
        RootRefinement::listOrder(many, equation, RootIntervals{}, 1);
    QCOMPARE(listed.size(), std::size_t(RootRefinement::ListCapacity));
    // The last value kept is the one at ListCapacity − 1, so the surplus is dropped from the end
    // and not from the start or the middle.
    QCOMPARE(listed.back(), many.at(RootRefinement::ListCapacity - 1));
}

void TestRootRefinement::rootsGoWithTheGraph() {
    Solving solving;
    solving.solve({{1, 2}, {-2, FreeExp}}, 3);
    // The record keeps the numbers as listed, 1.414 and not √2, with the +√D root first.
    QCOMPARE(rootsOf(solving.workspace.History.Records.at(1)), (QList<double>{1.414, -1.414}));
    // Three roots in one run are all kept.
    solving.solve({{1, 3}, {0.99, 2}, {-5.02, 1}, {3.03, FreeExp}}, 2, Olive);
    // The count is checked on its own because rootsOf() caps it and would hide one that is too
    // large.
    QCOMPARE(solving.workspace.History.Records.at(2).RootCount, 3);
    QCOMPARE(rootsOf(solving.workspace.History.Records.at(2)), (QList<double>{-3, 1, 1.01}));
    // Recording the second graph's roots must leave those of the first alone.
    QCOMPARE(rootsOf(solving.workspace.History.Records.at(1)), (QList<double>{1.414, -1.414}));
}

void TestRootRefinement::noRootMarksTheGraph() {
    Solving solving;
    solving.solve({{1, 2}, {1, FreeExp}}, 3);
    QCOMPARE(solving.workspace.History.Records.at(1).RootCount, PlotRecord::NoRootsMarker);
    // Runs on the axis row without a root mark it too.
    solving.solve({{1, 4}, {0.1, FreeExp}}, 3, Olive);
    // Makes sure that this case differs from x² + 1: the search did find stretches on the axis,
    // and only the refinement found no root in them. Without this check the marker alone would not
    // show that.
    QVERIFY(solving.workspace.Intervals.IntervalCount > 0);
    QCOMPARE(solving.workspace.History.Records.at(2).RootCount, PlotRecord::NoRootsMarker);
}

// Solved again, an equation on record lists its roots from its own graph and
// leaves the roots on record as they were.
void TestRootRefinement::reportedEquationKeepsItsRoots() {
    Solving solving;
    QCOMPARE(solving.solve({{1, 2}, {-2, FreeExp}}, 3), (QStringList{"1,414", "-1,414"}));
    QCOMPARE(solving.solve({{2, 1}, {-1, FreeExp}}, 3, Olive), QStringList{"0,5"});
    // The repeat asks for 2 places and lists 2 places, but the record keeps its 1.414 from the
    // first solve.
    QCOMPARE(solving.solve({{1, 2}, {-2, FreeExp}}, 2, rgbColor(40, 50, 60)),
             (QStringList{"1,41", "-1,41"}));
    QCOMPARE(rootsOf(solving.workspace.History.Records.at(1)), (QList<double>{1.414, -1.414}));
    QCOMPARE(rootsOf(solving.workspace.History.Records.at(2)), QList<double>{0.5});
    // An equation on record whose graph meets no axis keeps its marker too.
    solving.solve({{1, 2}, {1, FreeExp}}, 3, rgbColor(70, 80, 90));
    solving.solve({{1, 2}, {1, FreeExp}}, 3, rgbColor(71, 80, 90));
    // Five solves leave three graphs: x² − 2 and x² + 1 were each solved twice, and a new colour
    // does not make a new record for an equation already there.
    QCOMPARE(solving.workspace.History.GraphCount, 3);
    QCOMPARE(solving.workspace.History.Records.at(3).RootCount, PlotRecord::NoRootsMarker);
    QCOMPARE(rootsOf(solving.workspace.History.Records.at(2)), QList<double>{0.5});
}

// What an undo lists again for a graph on record: its lines as its solve showed them.
void TestRootRefinement::linesOnRecordReadAsListed() {
    Solving solving;
    // The two solves use different precisions, 3 and 2 places. recordedTexts() is given only the
    // record, so the numbers kept there must already be rounded as they were listed.
    const QStringList square = solving.solve({{1, 2}, {-2, FreeExp}}, 3);
    const QStringList three = solving.solve({{1, 3}, {-1, 1}}, 2, Olive);
    solving.solve({{1, 2}, {1, FreeExp}}, 3, rgbColor(70, 80, 90));
    const PlotHistory& history = solving.workspace.History;
    QCOMPARE(RootRefinement::recordedTexts(history.Records.at(1)), square);
    QCOMPARE(RootRefinement::recordedTexts(history.Records.at(2)), three);
    QCOMPARE(three, (QStringList{"-1", "0", "1"}));
    // A graph marked as having no roots gives an empty list, just as the untouched record below
    // does, so the marker is not taken for a number of roots.
    QCOMPARE(RootRefinement::recordedTexts(history.Records.at(3)), QStringList());
    QCOMPARE(RootRefinement::recordedTexts(PlotRecord{}), QStringList());
}

KURVINEL_TEST_MAIN(TestRootRefinement)
#include "tst_rootrefinement.moc"
