/*
 * Takes equations through plotting, interval search and root refinement, then checks the texts
 * listed for the roots and the numbers kept with the graph. The search only says where roots may
 * lie; the refinement works them out from the equation and rounds them to the digits asked for.
 * All steps share one workspace and run in that order, since each uses what the one before left
 * there. Several solves on one Solving also share the graph history, which lets the tests check
 * that older records stay as they were.
 */
#include "algebra/solver/algebraicplot.h"
#include "algebra/solver/rootrefinement.h"
#include "algebra/solver/rootsearch.h"
#include "tests/algebra/solver/equationcommit.h"
#include "tests/algebra/solver/fieldfixture.h"
#include "tests/support/testmain.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr ColorRef Olive = rgbColor(120, 130, 20);

struct Solving {
    AlgebraicField field;
    AlgebraicWorkspace workspace;

    explicit Solving(int scaleX = 1) : field(scaleX) {}

    // Plot, search and refinement as "Решить уравнение" runs them, without dialogs.
    QStringList solve(const QList<RawTerm>& terms, int digits,
                      std::optional<ColorRef> random = {}) {
        commitEquation(workspace.Equation, terms);
        // The outcome is not looked at: an equation already on record adds no graph, but its
        // search and refinement still go ahead.
        AlgebraicPlot::plot(workspace, field.field, field.scale, random);
        // Without an interval the graph is marked and the list comes back empty. That differs from
        // a list with an empty text, which means an interval was found but no root in it.
        if (RootSearch::search(workspace, field.field, field.scale) == 0) {
            RootRefinement::markNoRoots(workspace);
            return {};
        }
        const QStringList texts =
            RootRefinement::rootTexts(workspace.Equation, workspace.Intervals, digits);
        // Recording works from the finished texts, so the numbers on record are the rounded ones.
        RootRefinement::recordRoots(workspace, texts);
        return texts;
    }
};

QList<double> rootsOf(const PlotRecord& record) {
    QList<double> roots;
    // The bound keeps the reading within the stored roots even if RootCount is larger than
    // RootCapacity.
    for (int k = 1; k <= std::min(record.RootCount, PlotRecord::RootCapacity); ++k) {
        roots << record.root(k);
    }
    return roots;
}

} // namespace

class TestRootRefinement : public QObject {
    Q_OBJECT
private slots:
    void rootsAsListed_data();
    void rootsAsListed();
    void everyListedRootIsATrueRoot_data();
    void everyListedRootIsATrueRoot();
    void rootText_data();
    void rootText();
    void rootsGoWithTheGraph();
    void noIntervalMarksTheGraph();
    void reportedEquationKeepsItsRoots();
};

void TestRootRefinement::rootsAsListed_data() {
    QTest::addColumn<QList<RawTerm>>("terms");
    QTest::addColumn<int>("scaleX");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QStringList>("expected");

    // The intervals run from left to right, but a quadratic lists the root with +√D first: D = 8,
    // and √8 / 2 ≈ 1,414 comes before −1,414.
    QTest::newRow("x² − 2 at 3 places, +√D first")
        << QList<RawTerm>{{1, 2}, {-2, FreeExp}} << 1 << 3 << QStringList{"1,414", "-1,414"};
    // Both ends of each interval are the same tick, so there is no width to narrow down; D = 16
    // gives 2 and −2.
    QTest::newRow("x² − 4 on zero-width intervals")
        << QList<RawTerm>{{1, 2}, {-4, FreeExp}} << 1 << 3 << QStringList{"2", "-2"};
    // D = 4 − 4 = 0, so both roots are 1 and the single interval gives a single line.
    QTest::newRow("x² − 2x + 1, one line")
        << QList<RawTerm>{{1, 2}, {-2, 1}, {1, FreeExp}} << 1 << 3 << QStringList{"1"};
    QTest::newRow("2x − 1 at 1 place")
        << QList<RawTerm>{{2, 1}, {-1, FreeExp}} << 1 << 1 << QStringList{"0,5"};
    // Digits is an upper limit: zeros at the end are not written, so 0,50000 becomes 0,5.
    QTest::newRow("2x − 1 at 5 places")
        << QList<RawTerm>{{2, 1}, {-1, FreeExp}} << 1 << 5 << QStringList{"0,5"};
    // 0,5 lies halfway between 0 and 1 and goes to the even one, 0.
    QTest::newRow("2x − 1 at precision 0")
        << QList<RawTerm>{{2, 1}, {-1, FreeExp}} << 1 << 0 << QStringList{"0"};
    QTest::newRow("x³ − 2 at 5 places by bisection")
        << QList<RawTerm>{{1, 3}, {-2, FreeExp}} << 1 << 5 << QStringList{"1,25992"};
    // Here the lines follow the intervals from left to right, unlike the +√D order of a quadratic.
    QTest::newRow("x³ − 2x, three roots in order")
        << QList<RawTerm>{{1, 3}, {-2, 1}} << 1 << 4 << QStringList{"-1,4142", "0", "1,4142"};
    QTest::newRow("ScaleX 2 and x − 3")
        << QList<RawTerm>{{1, 1}, {-3, FreeExp}} << 2 << 2 << QStringList{"3"};
    // x^0,5 has no real value left of 0, so the root is an end of the graph and not a crossing.
    QTest::newRow("root x^0,5 at the edge of its values")
        << QList<RawTerm>{{1, 0.5}} << 1 << 3 << QStringList{"0"};
    QTest::newRow("x^0,5 − 1") << QList<RawTerm>{{1, 0.5}, {-1, FreeExp}} << 1 << 3
                               << QStringList{"1"};
}

void TestRootRefinement::rootsAsListed() {
    QFETCH(QList<RawTerm>, terms);
    QFETCH(int, scaleX);
    QFETCH(int, digits);
    QFETCH(QStringList, expected);
    Solving solving(scaleX);
    QCOMPARE(solving.solve(terms, digits), expected);
}

// Where the method of a line has no root for it, the line stays empty; where
// a long run of graph pixels would list a number that is no root, the root is
// looked for in the run itself.
void TestRootRefinement::everyListedRootIsATrueRoot_data() {
    QTest::addColumn<QList<RawTerm>>("terms");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QStringList>("expected");

    // D = −4 · 0,1 = −0,4, yet the vertex is drawn on the axis. The interval therefore keeps its
    // line, with an empty text.
    QTest::newRow("negative discriminant: parabola within a pixel of the axis")
        << QList<RawTerm>{{1, 2}, {0.1, FreeExp}} << 3 << QStringList{""};
    QTest::newRow("constant 0,1 drawn on the axis")
        << QList<RawTerm>{{0.1, FreeExp}} << 3 << QStringList{""};
    // The run spans the whole graph and is placed on its last tick, 11, which is a true root here.
    QTest::newRow("constant 0: every x is a root")
        << QList<RawTerm>{{0, FreeExp}} << 3 << QStringList{"11"};
    // Far out on either side 1/x rounds to the axis row, which gives two intervals and so two
    // empty lines.
    QTest::newRow("1/x lies on the axis far out, without a root")
        << QList<RawTerm>{{1, -1}} << 3 << QStringList{"", ""};
    // At the tick itself 8 − 8,1 = −0,1, so 2 is no root although its pixel is on the axis; ∛8,1 ≈
    // 2,0083 is.
    QTest::newRow("x³ − 8,1 covers the tick of 2")
        << QList<RawTerm>{{1, 3}, {-8.1, FreeExp}} << 4 << QStringList{"2,0083"};
    // The terms are (x − 1,5)⁴ multiplied out. It is positive on both sides of 1,5, so no change
    // of sign leads to the root.
    QTest::newRow("(x − 1,5)⁴ touches the axis")
        << QList<RawTerm>{{1, 4}, {-6, 3}, {13.5, 2}, {-13.5, 1}, {5.0625, FreeExp}} << 2
        << QStringList{"1,5"};
    // The least value is 0,1 at x = 0, so unlike the row above, the nearest point to the axis is
    // not a root.
    QTest::newRow("x⁴ + 0,1 only comes near the axis")
        << QList<RawTerm>{{1, 4}, {0.1, FreeExp}} << 3 << QStringList{""};
    // The roots are 10 ± √101, about 20,05 and −0,05. The one interval lies near 0, so its line
    // needs the second root although +√D normally comes first.
    QTest::newRow("single interval of a quadratic gets its own root")
        << QList<RawTerm>{{1, 2}, {-20, 1}, {-1, FreeExp}} << 2 << QStringList{"-0,05"};
}

void TestRootRefinement::everyListedRootIsATrueRoot() {
    QFETCH(QList<RawTerm>, terms);
    QFETCH(int, digits);
    QFETCH(QStringList, expected);
    Solving solving;
    QCOMPARE(solving.solve(terms, digits), expected);
}

void TestRootRefinement::rootText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("expected");

    // This row and the next tell half to even from half up, which would give 3 and 4.
    QTest::newRow("2,5 to whole, half to even") << 2.5 << 0 << "2";
    QTest::newRow("3,5 to whole, half to even") << 3.5 << 0 << "4";
    QTest::newRow("−2,5 to whole") << -2.5 << 0 << "-2";
    // Rounding gives a negative zero, and its sign must not reach the text.
    QTest::newRow("−0,0004 at 3 places has no minus") << -0.0004 << 3 << "0";
    // Six places would hold this number, but it is written with an exponent; the next row, ten
    // times larger, is still written out.
    QTest::newRow("small number in scientific notation") << 0.000001 << 7 << "1E-6";
    QTest::newRow("0,00001 still fixed") << 0.00001 << 5 << "0,00001";
    QTest::newRow("fifteen places") << 1.23456789 << 15 << "1,23456789";
    // Scaling by 10^15 before rounding would go past the largest double, about 1,8E308, so a value
    // this large has to keep its digits another way.
    QTest::newRow("huge number keeps its value") << 1e300 << 15 << "1E300";
    // A value that is not finite gives an empty text, the same as a line without a root.
    QTest::newRow("no number") << std::numeric_limits<double>::quiet_NaN() << 3 << "";
    QTest::newRow("infinity") << -std::numeric_limits<double>::infinity() << 3 << "";
}

void TestRootRefinement::rootText() {
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(QString, expected);
    QCOMPARE(RootRefinement::rootText(value, digits), expected);
}

void TestRootRefinement::rootsGoWithTheGraph() {
    Solving solving;
    solving.solve({{1, 2}, {-2, FreeExp}}, 3);
    // The record holds 1,414 as listed, not √2. Records count from 1 in the order of plotting.
    QCOMPARE(rootsOf(solving.workspace.History.record(1)), (QList<double>{1.414, -1.414}));
    // A line without text stores 0.
    solving.solve({{1, -1}}, 3, Olive);
    QCOMPARE(rootsOf(solving.workspace.History.record(2)), (QList<double>{0.0, 0.0}));
    // Read again after the second solve, to show that its roots went to its own record only.
    QCOMPARE(rootsOf(solving.workspace.History.record(1)), (QList<double>{1.414, -1.414}));
}

void TestRootRefinement::noIntervalMarksTheGraph() {
    Solving solving;
    solving.solve({{1, 2}, {1, FreeExp}}, 3);
    // The marker stands in RootCount in place of a number of roots.
    QCOMPARE(solving.workspace.History.record(1).RootCount, PlotRecord::NoRootsMarker);
}

// Solved again, an equation on record lists its roots from its own graph and
// leaves the roots on record as they were.
void TestRootRefinement::reportedEquationKeepsItsRoots() {
    Solving solving;
    QCOMPARE(solving.solve({{1, 2}, {-2, FreeExp}}, 3), (QStringList{"1,414", "-1,414"}));
    QCOMPARE(solving.solve({{2, 1}, {-1, FreeExp}}, 3, Olive), QStringList{"0,5"});
    // The list follows the 2 places asked for now, while record 1 keeps its roots at 3 places.
    // Record 2 is checked as well, because it is the newest one and could be overwritten by
    // mistake.
    QCOMPARE(solving.solve({{1, 2}, {-2, FreeExp}}, 2, rgbColor(40, 50, 60)),
             (QStringList{"1,41", "-1,41"}));
    QCOMPARE(rootsOf(solving.workspace.History.record(1)), (QList<double>{1.414, -1.414}));
    QCOMPARE(rootsOf(solving.workspace.History.record(2)), QList<double>{0.5});
    // An equation on record whose graph meets no axis keeps its marker too.
    solving.solve({{1, 2}, {1, FreeExp}}, 3, rgbColor(70, 80, 90));
    solving.solve({{1, 2}, {1, FreeExp}}, 3, rgbColor(71, 80, 90));
    // Five solves leave three records, as the two repeated equations add none.
    QCOMPARE(solving.workspace.History.GraphCount, 3);
    QCOMPARE(solving.workspace.History.record(3).RootCount, PlotRecord::NoRootsMarker);
    QCOMPARE(rootsOf(solving.workspace.History.record(2)), QList<double>{0.5});
}

KURVINEL_TEST_MAIN(TestRootRefinement)
#include "tst_rootrefinement.moc"
