/*
 * Plots sums of powers of x on a field and checks which stretches of the horizontal axis the pixel
 * search reports as holding a root. Each test builds its own Solving, whose workspace carries the
 * equation, the graph history, the current graph colour and the found intervals from one call to
 * the next. Plotting comes before searching, because the search goes by the pixels drawn in the
 * current graph's colour. Interval ends are x values at ticks; the ticks lie 25 columns apart and
 * each is worth ScaleX.
 */
#include "algebra/model/algebraicplot.h"
#include "algebra/model/rootsearch.h"
#include "tests/algebra/model/equationcommit.h"
#include "tests/support/fieldfixture.h"
#include "tests/support/testmain.h"

#include <optional>

namespace {

constexpr ColorRef Olive = rgbColor(120, 130, 20);

using Interval = QPair<long long, long long>;
using Span = QPair<double, double>;

// The interval arrays are read from index 1, and IntervalCount rather than the size of the arrays
// says how many entries count.
QList<Interval> intervalsOf(const RootIntervals& intervals) {
    QList<Interval> found;
    for (int k = 1; k <= intervals.IntervalCount; ++k) {
        found << Interval(intervals.LeftEnds.at(k), intervals.RightEnds.at(k));
    }
    return found;
}

// One workspace serves all calls on the same object, so a second plot adds to the history of the
// first and changes what the next search looks for.
struct Solving {
    AlgebraicField field;
    AlgebraicWorkspace workspace;

    explicit Solving(int scaleX = 1) : field(scaleX) {}

    PlotOutcome plot(const QList<RawTerm>& terms, std::optional<ColorRef> random = {}) {
        commitEquation(workspace.Equation, terms);
        return AlgebraicPlot::plot(workspace, field.field, field.scale, random);
    }
    QList<Interval> search() {
        const int count = RootSearch::search(workspace, field.field, field.scale);
        const QList<Interval> found = intervalsOf(workspace.Intervals);
        // When the returned count differs from IntervalCount, the pair −999, −999 comes back. No
        // test expects it, so each comparison of intervals checks the count as well.
        return count == found.size() ? found : QList<Interval>{{-999, -999}};
    }
};

} // namespace

class TestRootSearch : public QObject {
    Q_OBJECT
private slots:
    void intervalsOfTheGraph_data();
    void intervalsOfTheGraph();
    void longRunGivesOneInterval();
    void runColumnsAreKept_data();
    void runColumnsAreKept();
    void otherGraphsAreNotSeen();
    void axesAreNoGraph();
    void reportedEquationIsSearchedInItsOwnColour();
    void refusedColourSearchesTheGraphOfThatColour();
    void recordsTwentyIntervalsAtMost();
};

void TestRootSearch::intervalsOfTheGraph_data() {
    QTest::addColumn<QList<RawTerm>>("terms");
    QTest::addColumn<int>("scaleX");
    QTest::addColumn<QList<Interval>>("expected");

    // √2 ≈ 1,41 lies between the ticks 1 and 2, so the interval takes the tick on either side. The
    // list runs from left to right.
    QTest::newRow("x² − 2") << QList<RawTerm>{{1, 2}, {-2, FreeExp}} << 1
                            << QList<Interval>{{-2, -1}, {1, 2}};
    // A root on a tick gives an interval of zero width: x = 2 is 50 columns from the origin,
    // exactly the second tick.
    QTest::newRow("x² − 4 meets the axis on the ticks")
        << QList<RawTerm>{{1, 2}, {-4, FreeExp}} << 1 << QList<Interval>{{-2, -2}, {2, 2}};
    QTest::newRow("x² + 1 has none")
        << QList<RawTerm>{{1, 2}, {1, FreeExp}} << 1 << QList<Interval>{};
    // A tick is worth 2 here, so x = 3 falls 3 / 2 · 25 = 37,5 columns from the origin, between
    // the ticks of 2 and 4.
    QTest::newRow("ScaleX 2 and x − 3")
        << QList<RawTerm>{{1, 1}, {-3, FreeExp}} << 2 << QList<Interval>{{2, 4}};
    QTest::newRow("x³ − 2") << QList<RawTerm>{{1, 3}, {-2, FreeExp}} << 1
                            << QList<Interval>{{1, 2}};
    QTest::newRow("2x − 1") << QList<RawTerm>{{2, 1}, {-1, FreeExp}} << 1
                            << QList<Interval>{{0, 1}};
    QTest::newRow("x² − 2x + 1 touches at a tick")
        << QList<RawTerm>{{1, 2}, {-2, 1}, {1, FreeExp}} << 1 << QList<Interval>{{1, 1}};
    // √50 ≈ 7,07 lies between the second tick, 2 · 3 = 6, and the third, 3 · 3 = 9.
    QTest::newRow("ScaleX 3 and x² − 50")
        << QList<RawTerm>{{1, 2}, {-50, FreeExp}} << 3 << QList<Interval>{{-9, -6}, {6, 9}};
}

void TestRootSearch::intervalsOfTheGraph() {
    QFETCH(QList<RawTerm>, terms);
    QFETCH(int, scaleX);
    QFETCH(QList<Interval>, expected);
    Solving solving(scaleX);
    // Checked before the search, so that a graph that was refused is not mistaken for a wrong
    // interval.
    QCOMPARE(solving.plot(terms), PlotOutcome::Drawn);
    QCOMPARE(solving.search(), expected);
}

// 0,01x is drawn along the axis: its ends come to 0 as whole values.
void TestRootSearch::longRunGivesOneInterval() {
    Solving solving;
    solving.plot({{0.01, 1}});
    // The run covers the ticks from −10 to 11 but counts as one interval, placed on the last of
    // them.
    QCOMPARE(solving.search(), (QList<Interval>{{11, 11}}));
}

// The first and last column of each run, by its offset from the origin, and
// the stretch of x from the column before it to the one after it.
void TestRootSearch::runColumnsAreKept_data() {
    QTest::addColumn<QList<RawTerm>>("terms");
    QTest::addColumn<int>("scaleX");
    QTest::addColumn<QList<Interval>>("runs");
    QTest::addColumn<QList<Span>>("spans");

    // Drawn along the axis from x = −11 (its end pixel left out) to 11.
    QTest::newRow("0,01x along the axis")
        << QList<RawTerm>{{0.01, 1}} << 1 << QList<Interval>{{-274, 275}}
        << QList<Span>{{-275.0 / 25, 276.0 / 25}};
    // |x² − 2| < 1/6 at the columns of x = ±1,36 … ±1,44.
    QTest::newRow("x² − 2") << QList<RawTerm>{{1, 2}, {-2, FreeExp}} << 1
                            << QList<Interval>{{-36, -34}, {34, 36}}
                            << QList<Span>{{-37.0 / 25, -33.0 / 25}, {33.0 / 25, 37.0 / 25}};
    // Steep at ±√50 ≈ ±7,07: one pixel each, at the columns of x = ±7,08.
    QTest::newRow("ScaleX 3 and x² − 50")
        << QList<RawTerm>{{1, 2}, {-50, FreeExp}} << 3 << QList<Interval>{{-59, -59}, {59, 59}}
        << QList<Span>{{-60.0 / 25 * 3, -58.0 / 25 * 3}, {58.0 / 25 * 3, 60.0 / 25 * 3}};
}

void TestRootSearch::runColumnsAreKept() {
    QFETCH(QList<RawTerm>, terms);
    QFETCH(int, scaleX);
    QFETCH(QList<Interval>, runs);
    QFETCH(QList<Span>, spans);
    Solving solving(scaleX);
    solving.plot(terms);
    solving.search();
    const RootIntervals& intervals = solving.workspace.Intervals;
    QList<Interval> foundRuns;
    QList<Span> foundSpans;
    for (int k = 1; k <= intervals.IntervalCount; ++k) {
        // Run columns are positions on the field, so cx() is taken off to get offsets from the
        // origin. The spans are x values already: the run 34 … 36 at ScaleX 1 gives 33 / 25 = 1,32
        // to 37 / 25 = 1,48.
        foundRuns << Interval(intervals.RunFirst.at(k) - solving.field.cx(),
                              intervals.RunLast.at(k) - solving.field.cx());
        foundSpans << qMakePair(intervals.runSpanFrom(k), intervals.runSpanTo(k));
    }
    QCOMPARE(foundRuns, runs);
    QCOMPARE(foundSpans, spans);
}

void TestRootSearch::otherGraphsAreNotSeen() {
    Solving solving;
    solving.plot({{1, 2}, {-4, FreeExp}});
    solving.plot({{1, 1}, {-3, FreeExp}}, Olive);
    // x² − 4 still meets the axis at −2 and 2 on the same field, but only the graph plotted last
    // counts.
    QCOMPARE(solving.search(), (QList<Interval>{{3, 3}}));
}

// Before any graph the colour looked for is black, the colour of the axes.
void TestRootSearch::axesAreNoGraph() {
    Solving solving;
    QCOMPARE(solving.workspace.GraphColor, Colors::Black);
    // The axis row is full of black pixels, so matching the colour alone would report a run here.
    QCOMPARE(solving.search(), QList<Interval>{});
    // A colour chosen but never drawn finds nothing either.
    solving.workspace.GraphColor = Colors::Red;
    QCOMPARE(solving.search(), QList<Interval>{});
}

void TestRootSearch::reportedEquationIsSearchedInItsOwnColour() {
    Solving solving;
    solving.plot({{1, 2}, {-2, FreeExp}});
    solving.plot({{1, 3}, {-2, FreeExp}}, Olive);
    // The new colour is not drawn, since the equation is on record already. The two intervals
    // expected next can only come from the first graph: x³ − 2 in olive meets the axis once,
    // between 1 and 2.
    QCOMPARE(solving.plot({{1, 2}, {-2, FreeExp}}, rgbColor(50, 60, 70)), PlotOutcome::Duplicate);
    QCOMPARE(solving.search(), (QList<Interval>{{-2, -1}, {1, 2}}));
}

void TestRootSearch::refusedColourSearchesTheGraphOfThatColour() {
    Solving solving;
    solving.plot({{1, 2}, {-4, FreeExp}});
    solving.plot({{1, 1}, {-3, FreeExp}}, Olive);
    // The first plot names no colour and is expected to hold red, so x³ is refused in it. The
    // search then gives −2 and 2 of x² − 4, not 3 of the olive line or 0 of x³.
    QCOMPARE(solving.plot({{1, 3}}, Colors::Red), PlotOutcome::ColorUsed);
    QCOMPARE(solving.search(), (QList<Interval>{{-2, -2}, {2, 2}}));
}

void TestRootSearch::recordsTwentyIntervalsAtMost() {
    Solving solving;
    AlgebraicWorkspace& ws = solving.workspace;
    ws.GraphColor = Olive;
    // A colour without a graph on record finds nothing, so the record is filled in by hand in
    // place of a plot.
    ws.History.GraphCount = 1;
    ws.History.Records.at(1).Color = Olive;
    Canvas& canvas = solving.field.field.canvas();
    canvas.setPenColor(Olive);
    // 24 single pixels on the axis row, one just right of each tick from x = −11 on.
    const int first = solving.field.cx() - 275;
    // Counted from 0, pixel k lies at offset −272 + 25k, between the ticks k − 11 and k − 10.
    for (int column = first + 3; column <= solving.field.field.width() - 15; column += 25) {
        // The end pixel of a line is left out, so a line one column long sets a single pixel.
        solving.field.field.line(column, solving.field.cy(), column + 1, solving.field.cy());
    }
    const QList<Interval> found = solving.search();
    // Pixel 19 is the last one kept and gives 8 … 9; the four after it are dropped. The returned
    // count has to stop at the capacity too, or search() would hand back its single marker pair.
    QCOMPARE(found.size(), RootIntervals::Capacity);
    QCOMPARE(found.first(), Interval(-11, -10));
    QCOMPARE(found.last(), Interval(8, 9));
}

KURVINEL_TEST_MAIN(TestRootSearch)
#include "tst_rootsearch.moc"
