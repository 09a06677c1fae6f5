/*
 * Checks how the period tool turns two typed root numbers into a distance in pixels, and in which
 * order it refuses them. A case builds a Tab, usually solves an equation so that the workspace
 * holds the root list and the field holds the drawn graph, and then passes the two numbers as
 * text. The answer comes back in two parts: the returned outcome, and the columns and pixel count
 * kept in the workspace's tool state. Since the tool depends on both list and picture, some cases
 * alter the picture after the solve and leave the list alone.
 */
#include "platform/numbers.h"
#include "roots/axisrowscan.h"
#include "tests/support/fieldfixture.h"
#include "tests/support/testmain.h"
#include "tests/trig/model/trigterms.h"
#include "trig/model/periodtool.h"
#include "trig/model/trigsolve.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

using E = TrigEquation;
using namespace TrigTerms;

// A default Term is sin x with coefficient and power 1; Empty fills the second place of the
// equation.
const Terms SinX{Term{}, Empty};
// sin(x / 2): three roots on the field, -2 pi, 0 and 2 pi.
const Terms SinHalfX{Term{.argument = {Item{.coefficient = 0.5}}}, Empty};
// 0,004 - cos x - cos^2 x: crossings near odd multiples of pi / 2, and near
// odd multiples of pi a graph that comes within 0,004 of the axis, on its
// pixel row, without reaching it.
const Terms NearMisses{Term{.coefficient = -1.0, .kind = E::Cos},
                       Term{.coefficient = -1.0, .kind = E::Cos, .power = 2.0}};
// At 70 rows to a unit, 0,004 is 0,28 of a row, which rounds to the axis row itself.
constexpr double NearMissesFree = 0.004;
constexpr int Places = 3;

// The trigonometric tab's records and field after a real solve.
struct Tab {
    std::unique_ptr<TrigWorkspace> workspace = std::make_unique<TrigWorkspace>();
    TrigField field;

    // The equation must be in the workspace before begin is called, and drawing follows only when
    // begin answers Ready. The result is the number of roots found; -1 means the solve did not
    // start, so it cannot be confused with an equation without roots.
    int solve(const Terms& terms, double freeTerm = 0.0) {
        write(workspace->Equation, terms, freeTerm);
        if (TrigSolve::begin(*workspace, field.field, std::nullopt) != TrigSolveStart::Ready) {
            return -1;
        }
        return TrigSolve::drawAndFindRoots(*workspace, field.field, field.scale, Places);
    }
    // Throws InputError when a text is no whole number; other refusals come back as an outcome.
    // After a refusal the tool state still holds the previous measurement, so the outcome has to
    // be checked before the pixels are believed.
    PeriodOutcome measure(const QString& first, const QString& second) {
        return PeriodTool::measure(first, second, *workspace, field.field);
    }
    int rootCount() const { return workspace->Roots.TrigRootCount; }
    // The column of the field where root r of the list lies.
    double rootColumn(int r) const {
        // The list counts from 1, and one pi is 80 columns: root 3 of sin x, at -pi, lies at cx -
        // 80. The result stays fractional because a root need not fall on a whole column.
        return field.cx() + workspace->Roots.Root.at(r).x / std::numbers::pi * 80.0;
    }
    const TrigToolState& tools() const { return workspace->Tools; }
};

} // namespace

// QTest can carry a type of the program in a data column only once it is declared as a metatype,
// and the declaration has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(PeriodOutcome)
Q_DECLARE_METATYPE(Terms)

class TestPeriodTool : public QObject {
    Q_OBJECT
private slots:
    void refusalsInTheirOrder_data();
    void refusalsInTheirOrder();
    void textsThatAreNoWholeNumber_data();
    void textsThatAreNoWholeNumber();
    void measuresBetweenListedRoots_data();
    void measuresBetweenListedRoots();
    void runsWithoutARootAreNotCounted();
    void afterClearingTheRootsAreNotThere();
    void aRootNoLongerDrawnIsNotMeasured();
    void rootsSharingARunAreMeasuredAtTheirOwnColumns();
};

// Where a row breaks two rules at once, its outcome shows which is tested first: an empty box,
// then numbers below 1, then a missing root list, then numbers beyond the list, then their order.
void TestPeriodTool::refusalsInTheirOrder_data() {
    QTest::addColumn<bool>("solved");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<PeriodOutcome>("outcome");
    QTest::addColumn<int>("pixels");

    using O = PeriodOutcome;
    QTest::newRow("first box empty") << true << ""
                                     << "2" << O::EmptyBox << 0;
    QTest::newRow("second box empty") << true << "1"
                                      << "" << O::EmptyBox << 0;
    QTest::newRow("empty before a text that is no number") << true << ""
                                                           << "x" << O::EmptyBox << 0;
    QTest::newRow("first number 0") << true << "0"
                                    << "2" << O::BadNumbers << 0;
    QTest::newRow("second number negative") << true << "1"
                                            << "-2" << O::BadNumbers << 0;
    QTest::newRow("a number 0 before no roots") << false << "0"
                                                << "1" << O::BadNumbers << 0;
    QTest::newRow("no roots") << false << "1"
                              << "2" << O::NoRoots << 0;
    // The first number must leave room for a later root, so with three roots a first number of 3
    // is already refused here and never reaches the test for equal numbers.
    QTest::newRow("both the last root") << true << "3"
                                        << "3" << O::FewerRoots << 0;
    QTest::newRow("second past the list") << true << "1"
                                          << "4" << O::FewerRoots << 0;
    QTest::newRow("first the last, before the order") << true << "3"
                                                      << "1" << O::FewerRoots << 0;
    QTest::newRow("first after second") << true << "2"
                                        << "1" << O::WrongOrder << 0;
    QTest::newRow("the same root twice") << true << "2"
                                         << "2" << O::WrongOrder << 0;
    // The roots -2 pi and 2 pi are 4 pi apart, and 4 * 80 = 320 columns.
    QTest::newRow("first and last") << true << "1"
                                    << "3" << O::Measured << 320;
    QTest::newRow("neighbours") << true << "2"
                                << "3" << O::Measured << 160;
}

// With the three roots of sin(x / 2), or before any solve.
void TestPeriodTool::refusalsInTheirOrder() {
    QFETCH(bool, solved);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(PeriodOutcome, outcome);
    QFETCH(int, pixels);
    Tab tab;
    if (solved) {
        // The rows count on exactly three roots; with more, the row "3" and "3" would no longer
        // name the last one.
        QCOMPARE(tab.solve(SinHalfX), 3);
    }
    QCOMPARE(tab.measure(first, second), outcome);
    // A refusal measures nothing.
    QCOMPARE(tab.tools().MeasuredPixels, pixels);
}

// Both texts are converted before either value is judged, so a bad second text throws even when
// the first number is 0 or no roots exist. Only an empty box is noticed earlier.
void TestPeriodTool::textsThatAreNoWholeNumber_data() {
    QTest::addColumn<bool>("solved");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::newRow("letters") << true << "a"
                             << "2";
    QTest::newRow("a fraction") << true << "1"
                                << "2,5";
    QTest::newRow("a blank") << true << " 1"
                             << "2";
    QTest::newRow("before no roots") << false << "1"
                                     << "x";
    QTest::newRow("before a number 0") << true << "0"
                                       << "x";
}

void TestPeriodTool::textsThatAreNoWholeNumber() {
    QFETCH(bool, solved);
    QFETCH(QString, first);
    QFETCH(QString, second);
    Tab tab;
    if (solved) {
        QCOMPARE(tab.solve(SinHalfX), 3);
    }
    QVERIFY_THROWS_EXCEPTION(InputError, tab.measure(first, second));
    QCOMPARE(tab.tools().MeasuredPixels, 0);
}

// Root k of the seven lies at (k - 4) pi, so the expected distance is 80 times the difference of
// the two numbers: roots 3 and 4 give 80, roots 1 and 7 give 6 * 80 = 480.
void TestPeriodTool::measuresBetweenListedRoots_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("pixels");

    QTest::newRow("1st and 3rd: a period of sin x") << "1"
                                                    << "3" << 160;
    QTest::newRow("neighbours") << "3"
                                << "4" << 80;
    QTest::newRow("first and last") << "1"
                                    << "7" << 480;
    QTest::newRow("with a leading plus") << "+2"
                                         << "6" << 320;
}

// sin x = 0 lists -3 pi .. 3 pi, each on its tick.
void TestPeriodTool::measuresBetweenListedRoots() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, pixels);
    Tab tab;
    QCOMPARE(tab.solve(SinX), 7);
    QCOMPARE(tab.measure(first, second), PeriodOutcome::Measured);
    QCOMPARE(tab.tools().MeasuredPixels, pixels);
    // The same conversion accepts "+2" as 2, which gives the list index for the expected column.
    const int k1 = Numbers::strToInt(first);
    const int k2 = Numbers::strToInt(second);
    QCOMPARE(tab.tools().PeriodSecondColumn - tab.tools().PeriodFirstColumn, pixels);
    // Each column is the end of the run around its root's tick.
    QVERIFY(std::fabs(tab.tools().PeriodFirstColumn - tab.rootColumn(k1)) <= 1.0);
    QVERIFY(std::fabs(tab.tools().PeriodSecondColumn - tab.rootColumn(k2)) <= 1.0);
}

// Counting every run of the colour would take a near miss for a root.
void TestPeriodTool::runsWithoutARootAreNotCounted() {
    Tab tab;
    const int roots = tab.solve(NearMisses, NearMissesFree);
    // The six crossings from -5 pi / 2 to 5 pi / 2 lie well inside the walk. Those beside -7 pi /
    // 2 and 7 pi / 2 sit at its very ends, so the count is only bounded from below.
    QVERIFY(roots >= 6);
    // Reads the axis row over the same 280 columns on either side of the origin that the root
    // search walks. Without more runs than roots the picture would hold no near miss, and the
    // checks below would prove nothing.
    const auto runs = AxisRowScan::runs(tab.field.field.canvas(), tab.field.cy(),
                                        tab.field.cx() - 280, tab.field.cx() + 280, Colors::Red);
    QVERIFY2(static_cast<int>(runs.size()) > roots, "the picture must hold runs without a root");
    for (int r = 1; r + 2 <= roots; ++r) {
        QCOMPARE(tab.measure(QString::number(r), QString::number(r + 2)), PeriodOutcome::Measured);
        // The same crossing one period of 2 pi further on.
        QCOMPARE(tab.tools().MeasuredPixels, 160);
        QVERIFY(std::fabs(tab.tools().PeriodFirstColumn - tab.rootColumn(r)) <= 1.0);
    }
    // Neighbouring crossings lie slightly to different sides of their ticks, so their distance is
    // compared with the listed roots to within a column instead of exactly.
    QCOMPARE(tab.measure("1", "2"), PeriodOutcome::Measured);
    const double between = tab.rootColumn(2) - tab.rootColumn(1);
    QVERIFY(std::fabs(tab.tools().MeasuredPixels - between) <= 1.0);
}

void TestPeriodTool::afterClearingTheRootsAreNotThere() {
    Tab tab;
    QCOMPARE(tab.solve(SinX), 7);
    QCOMPARE(tab.measure("1", "3"), PeriodOutcome::Measured);
    // A copy, because tools() returns a reference to the state that the later calls work on.
    const TrigToolState measured = tab.tools();

    // Rebuilding empties the picture but leaves the root list at seven entries. The refusals that
    // follow therefore come from the picture and not from the list.
    tab.field.rebuild();
    QCOMPARE(tab.rootCount(), 7);
    QCOMPARE(tab.measure("1", "3"), PeriodOutcome::FewerRoots);
    QCOMPARE(tab.measure("2", "5"), PeriodOutcome::FewerRoots);
    // The refusals before the picture is read are the same as before clearing.
    QCOMPARE(tab.measure("3", "2"), PeriodOutcome::WrongOrder);
    // All three refusals leave the last good measurement untouched, its two columns included.
    QCOMPARE(tab.tools().MeasuredPixels, measured.MeasuredPixels);
    QCOMPARE(tab.tools().PeriodFirstColumn, measured.PeriodFirstColumn);
    QCOMPARE(tab.tools().PeriodSecondColumn, measured.PeriodSecondColumn);
}

// The picture holds the list's first two roots but no longer its third.
void TestPeriodTool::aRootNoLongerDrawnIsNotMeasured() {
    Tab tab;
    QCOMPARE(tab.solve(SinHalfX), 3);
    const int third = tab.workspace->Roots.Column.at(3);
    // Blackens 41 pixels of the axis row around the third root. The rest of the curve stays, which
    // shows that the tool looks for a root on the axis row.
    tab.field.paintAxisRow(third - 20, third + 20, Colors::Black);
    QCOMPARE(tab.measure("1", "2"), PeriodOutcome::Measured);
    QCOMPARE(tab.tools().MeasuredPixels, 160);
    QCOMPARE(tab.measure("1", "3"), PeriodOutcome::FewerRoots);
    QCOMPARE(tab.measure("2", "3"), PeriodOutcome::FewerRoots);
    // Still the distance from roots 1 and 2, as a refusal overwrites nothing.
    QCOMPARE(tab.tools().MeasuredPixels, 160);
}

// sin² x − 0,0001 has two roots in the run around every whole multiple of π
// and both are listed; each is measured at its own column, and only while
// the graph is on the picture.
void TestPeriodTool::rootsSharingARunAreMeasuredAtTheirOwnColumns() {
    Tab tab;
    // The roots are near k pi - 0,01 and k pi + 0,01 for k from -3 to 3, hence 2 * 7 = 14. An
    // offset of 0,01 is about a quarter of a column, so both roots of a pair fall on the same
    // column.
    QCOMPARE(tab.solve({Term{.power = 2.0}, Empty}, -0.0001), 14);
    // Zero pixels is a valid measurement here; it is the outcome that tells it from a refusal.
    QCOMPARE(tab.measure("1", "2"), PeriodOutcome::Measured);
    QCOMPARE(tab.tools().MeasuredPixels, 0);
    QCOMPARE(tab.measure("1", "3"), PeriodOutcome::Measured);
    QCOMPARE(tab.tools().MeasuredPixels, 80);
    QCOMPARE(tab.tools().PeriodFirstColumn, tab.field.cx() - 240);
    // Root 2 belongs to the pair at -3 pi and root 14 to the one at 3 pi: 6 * 80 = 480.
    QCOMPARE(tab.measure("2", "14"), PeriodOutcome::Measured);
    QCOMPARE(tab.tools().MeasuredPixels, 480);

    tab.field.rebuild();
    QCOMPARE(tab.measure("1", "3"), PeriodOutcome::FewerRoots);
    QCOMPARE(tab.tools().MeasuredPixels, 480);
}

KURVINEL_TEST_MAIN(TestPeriodTool)
#include "tst_periodtool.moc"
