/*
 * Checks AlgebraicPlot::plot from the committed equation to the pixels, the history record and the
 * state left in the workspace. A small fixture joins a field and a workspace; tests commit terms,
 * plot them and compare single pixels, red columns or whole images. At the default scales a unit
 * of x is 25 columns and a unit of y is 3 rows, from which the expected offsets follow. Later
 * tests cover refusals, colours, duplicates and a full history, and finally that a graph redrawn
 * from its record matches the plotted one.
 */
#include "algebra/model/algebraicplot.h"
#include "algebra/model/graphpainter.h"
#include "tests/algebra/model/equationcommit.h"
#include "tests/support/fieldfixture.h"
#include "tests/support/testmain.h"

#include <algorithm>
#include <optional>

namespace {

// Two colours that differ from the default red and from each other, so a pixel or record tells
// which source its colour came from.
constexpr ColorRef Blue = rgbColor(20, 40, 190);
constexpr ColorRef Olive = rgbColor(120, 130, 20);

// Reads the record's terms from index 1 to TermCount, in stored order; a free term appears as a
// last pair with exponent 0.
QList<RawTerm> storedTerms(const PlotRecord& record) {
    QList<RawTerm> terms;
    for (int k = 1; k <= record.TermCount; ++k) {
        terms << RawTerm(record.Coefficients.at(k), record.Exponents.at(k));
    }
    return terms;
}

// Field and workspace live together across several plots, so a second plot meets the picture,
// history and colour left by the first.
struct Plotting {
    AlgebraicField field;
    AlgebraicWorkspace workspace;

    explicit Plotting(int scaleX = 1, int scaleY = 10) : field(scaleX, scaleY) {}

    // Commits first, which marks the equation as given and fresh, then plots it.
    PlotOutcome plot(const QList<RawTerm>& terms, std::optional<ColorRef> random = {}) {
        commitEquation(workspace.Equation, terms);
        return again(random);
    }
    // Plots whatever the workspace holds without a new commit, so flags a test has set by hand
    // survive. With an empty optional the colour comes from the workspace.
    PlotOutcome again(std::optional<ColorRef> random = {}) {
        return AlgebraicPlot::plot(workspace, field.field, field.scale, random);
    }
};

} // namespace

class TestAlgebraicPlot : public QObject {
    Q_OBJECT
private slots:
    void curvePassesItsRows_data();
    void curvePassesItsRows();
    void curveSpansTheOutermostTicks();
    void straightLineUsesWholeEndValues_data();
    void straightLineUsesWholeEndValues();
    void equationWithoutTermsLiesOnTheAxis();
    void negativeExponentLeavesAGap_data();
    void negativeExponentLeavesAGap();
    void pointsWithoutValueBreakTheLine();
    void farRowsKeepTheLineDirection();
    void refusalsChangeNothing_data();
    void refusalsChangeNothing();
    void colourOfTheGraph_data();
    void colourOfTheGraph();
    void duplicates_data();
    void duplicates();
    void duplicateKeepsTheColourAndTakesItsShape();
    void recordsTheStoredTerms_data();
    void recordsTheStoredTerms();
    void fullHistoryRefusesAndLosesNothing();
    void storedGraphDrawsAsThePlot_data();
    void storedGraphDrawsAsThePlot();
};

// Offset is in columns right of the origin, rowsUp in rows above it. For x² at offset 50: x = 50 /
// 25 = 2, y = 4, and 4 · 3 = 12 rows.
void TestAlgebraicPlot::curvePassesItsRows_data() {
    QTest::addColumn<QList<RawTerm>>("terms");
    QTest::addColumn<int>("scaleX");
    QTest::addColumn<int>("scaleY");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("rowsUp");

    QTest::newRow("x² at p = 50 (x = 2)") << QList<RawTerm>{{1, 2}} << 1 << 10 << 50 << 12;
    QTest::newRow("x² at p = −50") << QList<RawTerm>{{1, 2}} << 1 << 10 << -50 << 12;
    QTest::newRow("x² at the origin") << QList<RawTerm>{{1, 2}} << 1 << 10 << 0 << 0;
    // ScaleX 2 halves the columns per unit to 12.5, so x = 2 lies at offset 25.
    QTest::newRow("x² with ScaleX 2: x = 2 under the tick labelled 2")
        << QList<RawTerm>{{1, 2}} << 2 << 10 << 25 << 12;
    QTest::newRow("x³ − 2 at x = −1")
        << QList<RawTerm>{{1, 3}, {-2, FreeExp}} << 1 << 10 << -25 << -9;
    // At ScaleY 60 a unit of y is only half a row. x = 1 gives 0.5 rows and goes to 0, x = 3 gives
    // 4.5 and goes to 4: halves round to the even number.
    QTest::newRow("ScaleY 60: 0,5 rows goes to 0") << QList<RawTerm>{{1, 2}} << 1 << 60 << 25 << 0;
    QTest::newRow("ScaleY 60: 4,5 rows goes to 4") << QList<RawTerm>{{1, 2}} << 1 << 60 << 75 << 4;
}

void TestAlgebraicPlot::curvePassesItsRows() {
    QFETCH(QList<RawTerm>, terms);
    QFETCH(int, scaleX);
    QFETCH(int, scaleY);
    QFETCH(int, offset);
    QFETCH(int, rowsUp);
    Plotting plotting(scaleX, scaleY);
    QCOMPARE(plotting.plot(terms), PlotOutcome::Drawn);
    const AlgebraicField& f = plotting.field;
    QCOMPARE(f.pixel(f.cx() + offset, f.cy() - rowsUp), Colors::Red);
}

void TestAlgebraicPlot::curveSpansTheOutermostTicks() {
    Plotting plotting;
    // Flat on purpose: at the ends 0.1 · 11² = 12.1, about 36 rows up, so the curve stays in view
    // and climbs less than one row per column.
    plotting.plot({{0.1, 2}});
    const QSet<int> columns = plotting.field.columnsWith(Colors::Red);
    const int cx = plotting.field.cx();
    // The last point of the polyline is left out with the end pixel of its line.
    QCOMPARE(*std::min_element(columns.begin(), columns.end()), cx - 275);
    QCOMPARE(*std::max_element(columns.begin(), columns.end()), cx + 274);
    // From −275 to 274 is 275 + 274 + 1 = 550 columns, so none in between is missing.
    QCOMPARE(columns.size(), 550);
}

// A straight line is drawn between its values at x = 11 and x = −11, each rounded to a whole
// number before it is turned into rows. 0.5x + 0.3 gives 5.8 and −5.2, so 6 and −5, so 18 and −15
// rows.
void TestAlgebraicPlot::straightLineUsesWholeEndValues_data() {
    QTest::addColumn<QList<RawTerm>>("terms");
    QTest::addColumn<int>("rightRowsUp");
    QTest::addColumn<int>("leftRowsUp");

    QTest::newRow("2x + 1 from 23 to −21") << QList<RawTerm>{{2, 1}, {1, FreeExp}} << 69 << -63;
    QTest::newRow("0,5x + 0,3 from 6 to −5")
        << QList<RawTerm>{{0.5, 1}, {0.3, FreeExp}} << 18 << -15;
    QTest::newRow("x/22 from 0,5 to −0,5, both to 0")
        << QList<RawTerm>{{1.0 / 22, 1}, {0, FreeExp}} << 0 << 0;
    // Halves go to the even neighbour here too: −14.5 becomes −14, or −42 rows, and 7.5 becomes 8,
    // or 24 rows.
    QTest::newRow("falling line −x − 3,5 from −14,5 to 7,5")
        << QList<RawTerm>{{-1, 1}, {-3.5, FreeExp}} << -42 << 24;
}

void TestAlgebraicPlot::straightLineUsesWholeEndValues() {
    QFETCH(QList<RawTerm>, terms);
    QFETCH(int, rightRowsUp);
    QFETCH(int, leftRowsUp);
    Plotting plotting;
    QCOMPARE(plotting.plot(terms), PlotOutcome::Drawn);
    QVERIFY(!plotting.workspace.Equation.IsCurve);
    const AlgebraicField& f = plotting.field;
    // The line runs from right to left, unlike a curve, so the pixel at the right end is set and
    // the one at the left end is left out.
    QCOMPARE(f.pixel(f.cx() + 275, f.cy() - rightRowsUp), Colors::Red);
    QVERIFY(f.pixel(f.cx() - 275, f.cy() - leftRowsUp) != Colors::Red);
    // One x-major line of 550 steps, its end pixel left out.
    QCOMPARE(f.countOf(Colors::Red), 550);
}

void TestAlgebraicPlot::equationWithoutTermsLiesOnTheAxis() {
    Plotting plotting;
    QCOMPARE(plotting.plot({{0, FreeExp}}), PlotOutcome::Drawn);
    const AlgebraicField& f = plotting.field;
    // y = 0 from end to end: the red line covers the axis except at its left end pixel, where the
    // black below still shows.
    for (int column = f.cx() - 274; column <= f.cx() + 275; ++column) {
        QCOMPARE(f.pixel(column, f.cy()), Colors::Red);
    }
    QCOMPARE(f.pixel(f.cx() - 275, f.cy()), Colors::Black);
    // The empty equation still gets a record, with no terms in it.
    QCOMPARE(plotting.workspace.History.Records.at(1).TermCount, 0);
}

void TestAlgebraicPlot::negativeExponentLeavesAGap_data() {
    QTest::addColumn<QList<RawTerm>>("terms");
    QTest::newRow("1/x") << QList<RawTerm>{{1, -1}};
    QTest::newRow("1/x + 2") << QList<RawTerm>{{1, -1}, {2, FreeExp}};
    // At the column cx + 1, x is 0.04 and the value 6.25 − 0.04 = 6.21, about 19 rows up. That is
    // well inside the field, so the gap cannot come from values that are too large.
    QTest::newRow("0,01x⁻² − x") << QList<RawTerm>{{0.01, -2}, {-1, 1}};
}

// The segments ending at p = −1, 0, 1 and 2 are left out, so no line joins
// the columns between cx − 2 and cx + 2.
void TestAlgebraicPlot::negativeExponentLeavesAGap() {
    QFETCH(QList<RawTerm>, terms);
    Plotting plotting;
    plotting.plot(terms);
    const QSet<int> columns = plotting.field.columnsWith(Colors::Red);
    const int cx = plotting.field.cx();
    // Red although a line leaves out its end pixel: the segment ending here rises by more than one
    // row per column and touches this column before its end.
    QVERIFY(columns.contains(cx - 2));
    QVERIFY(!columns.contains(cx - 1));
    QVERIFY(!columns.contains(cx));
    QVERIFY(!columns.contains(cx + 1));
    QVERIFY(columns.contains(cx + 2));
}

void TestAlgebraicPlot::pointsWithoutValueBreakTheLine() {
    Plotting plotting;
    QCOMPARE(plotting.plot({{1, 0.5}}), PlotOutcome::Drawn);
    const AlgebraicField& f = plotting.field;
    const QSet<int> columns = f.columnsWith(Colors::Red);
    // Left of the origin the root has no value, so nothing may be drawn there; the first red
    // column is the origin itself, where the root is 0.
    QCOMPARE(*std::min_element(columns.begin(), columns.end()), f.cx());
    QCOMPARE(f.pixel(f.cx(), f.cy()), Colors::Red);
}

// 10¹⁵·x³ leaves the field between two columns next to the origin; clamped
// far outside, both lines still run straight up and down the origin column.
void TestAlgebraicPlot::farRowsKeepTheLineDirection() {
    Plotting plotting;
    // At the first column right of the origin x is 0.04 and the value 6.4·10¹⁰, about 1.9·10¹¹
    // rows, more than a 32-bit int can hold. Without clamping such a row could not be passed on as
    // an int.
    plotting.plot({{1e15, 3}});
    const AlgebraicField& f = plotting.field;
    for (int row = 0; row < f.field.height(); ++row) {
        QCOMPARE(f.pixel(f.cx(), row), Colors::Red);
    }
}

// Each row names a reason to refuse the plot. The test then demands that picture, raw terms, flags
// and history are as they were before.
void TestAlgebraicPlot::refusalsChangeNothing_data() {
    QTest::addColumn<bool>("given");
    QTest::addColumn<bool>("redUsed");
    QTest::addColumn<PlotOutcome>("outcome");
    QTest::newRow("no equation") << false << false << PlotOutcome::NoEquation;
    QTest::newRow("colour used") << true << true << PlotOutcome::ColorUsed;
}

void TestAlgebraicPlot::refusalsChangeNothing() {
    QFETCH(bool, given);
    QFETCH(bool, redUsed);
    QFETCH(PlotOutcome, outcome);
    Plotting plotting;
    AlgebraicWorkspace& ws = plotting.workspace;
    // A record made by hand is enough to mark red as taken; red is also the colour the plot would
    // use by default.
    if (redUsed) {
        ws.History.GraphCount = 1;
        ws.History.Records.at(1).Color = Colors::Red;
    }
    // 2x and 3x would merge into one compact term, so a CompactCount of 0 afterwards shows that
    // the refusal came before any normalising.
    commitEquation(ws.Equation, {{2, 1}, {3, 1}, {5, FreeExp}});
    ws.Equation.EquationGiven = given;
    // A deep copy, so that painting on the field cannot change the picture kept for comparison.
    const QImage before = plotting.field.field.image().copy();
    const AlgebraicEquation equationBefore = ws.Equation;
    const int graphsBefore = ws.History.GraphCount;

    // Not plot(), which would commit anew and set EquationGiven back to true.
    QCOMPARE(plotting.again(), outcome);
    QCOMPARE(plotting.field.field.image(), before);
    QCOMPARE(ws.Equation.Coefficients, equationBefore.Coefficients);
    QCOMPARE(ws.Equation.Exponents, equationBefore.Exponents);
    QCOMPARE(ws.Equation.CompactCount, 0);
    QVERIFY(ws.Equation.FreshEquation);
    QCOMPARE(ws.History.GraphCount, graphsBefore);
    // 0 means that the last plot belongs to no record; records count from 1.
    QCOMPARE(ws.LastPlotRecord, 0);
}

// Order of precedence: a random colour wins over the chosen one, and red is used when there is
// neither. The optional is spelled out because a test column accepts only its exact type.
void TestAlgebraicPlot::colourOfTheGraph_data() {
    QTest::addColumn<std::optional<ColorRef>>("random");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<ColorRef>("expected");
    QTest::newRow("red by default") << std::optional<ColorRef>() << false << Colors::Red;
    QTest::newRow("the chosen colour") << std::optional<ColorRef>() << true << Blue;
    QTest::newRow("random over chosen") << std::optional<ColorRef>(Olive) << true << Olive;
    QTest::newRow("random over red") << std::optional<ColorRef>(Olive) << false << Olive;
}

void TestAlgebraicPlot::colourOfTheGraph() {
    QFETCH(std::optional<ColorRef>, random);
    QFETCH(bool, chosen);
    QFETCH(ColorRef, expected);
    Plotting plotting;
    // Blue is set in each case, chosen or not, so the rows without a choice show that GraphColor
    // alone does not decide.
    plotting.workspace.GraphColor = Blue;
    plotting.workspace.GraphColorChosen = chosen;
    QCOMPARE(plotting.plot({{1, 2}, {-2, FreeExp}}, random), PlotOutcome::Drawn);
    // The colour really used is written back: with nothing chosen, the blue set above is replaced
    // by red.
    QCOMPARE(plotting.workspace.GraphColor, expected);
    QCOMPARE(plotting.workspace.History.Records.at(1).Color, expected);
    QCOMPARE(plotting.field.field.canvas().penColor(), expected);
    // x² − 2 is −2 at x = 0, which is 2 · 3 = 6 rows below the origin.
    QCOMPARE(plotting.field.pixel(plotting.field.cx(), plotting.field.cy() + 6), expected);
}

// Two equations are the same when their normalised terms and free terms agree, whatever the order
// or splitting of the raw terms.
void TestAlgebraicPlot::duplicates_data() {
    QTest::addColumn<QList<RawTerm>>("first");
    QTest::addColumn<QList<RawTerm>>("second");
    QTest::addColumn<bool>("duplicate");

    QTest::newRow("same equation")
        << QList<RawTerm>{{1, 2}, {-2, FreeExp}} << QList<RawTerm>{{1, 2}, {-2, FreeExp}} << true;
    QTest::newRow("terms in another order")
        << QList<RawTerm>{{1, 2}, {1, 1}, {0, FreeExp}} << QList<RawTerm>{{1, 1}, {1, 2}} << true;
    QTest::newRow("2x + 3x is 5x")
        << QList<RawTerm>{{5, 1}} << QList<RawTerm>{{2, 1}, {3, 1}, {0, FreeExp}} << true;
    QTest::newRow("5 in slot D is 5·x⁰")
        << QList<RawTerm>{{1, 3}, {5, FreeExp}} << QList<RawTerm>{{5, 0}, {1, 3}} << true;
    QTest::newRow("no term twice")
        << QList<RawTerm>{{0, FreeExp}} << QList<RawTerm>{{0, FreeExp}} << true;
    // The free term takes part in the comparison, even when only one of the two equations has one.
    QTest::newRow("x² + 5 is not x²")
        << QList<RawTerm>{{1, 2}} << QList<RawTerm>{{1, 2}, {5, FreeExp}} << false;
    QTest::newRow("3 is not x²") << QList<RawTerm>{{1, 2}} << QList<RawTerm>{{3, FreeExp}} << false;
    QTest::newRow("x² is not 3") << QList<RawTerm>{{3, FreeExp}} << QList<RawTerm>{{1, 2}} << false;
    QTest::newRow("free terms differ")
        << QList<RawTerm>{{1, 2}, {5, FreeExp}} << QList<RawTerm>{{1, 2}, {6, FreeExp}} << false;
    QTest::newRow("coefficients differ")
        << QList<RawTerm>{{1, 2}} << QList<RawTerm>{{2, 2}} << false;
    QTest::newRow("one term more")
        << QList<RawTerm>{{1, 2}} << QList<RawTerm>{{1, 2}, {1, 3}} << false;
    // In doubles 0.1 + 0.2 is 0.30000000000000004, not 0.3, so the sum is a different equation; no
    // tolerance is applied.
    QTest::newRow("exact comparison")
        << QList<RawTerm>{{0.3, 1}} << QList<RawTerm>{{0.1, 1}, {0.2, 1}} << false;
}

void TestAlgebraicPlot::duplicates() {
    QFETCH(QList<RawTerm>, first);
    QFETCH(QList<RawTerm>, second);
    QFETCH(bool, duplicate);
    Plotting plotting;
    QCOMPARE(plotting.plot(first), PlotOutcome::Drawn);
    const QImage before = plotting.field.field.image().copy();
    // The first graph has taken red, so the second gets its own colour; otherwise a new equation
    // could be refused for its colour.
    const PlotOutcome outcome = plotting.plot(second, Blue);
    QCOMPARE(outcome, duplicate ? PlotOutcome::Duplicate : PlotOutcome::Drawn);
    QCOMPARE(plotting.workspace.History.GraphCount, duplicate ? 1 : 2);
    QCOMPARE(plotting.field.field.image() == before, duplicate);
    QCOMPARE(plotting.workspace.LastPlotDuplicate, duplicate);
    // For a duplicate this is the number of the graph already on record, for a new graph that of
    // its fresh record.
    QCOMPARE(plotting.workspace.LastPlotRecord, duplicate ? 1 : 2);
    // Drawn or duplicate, the equation counts as dealt with, so normalising it again keeps its
    // free term.
    QVERIFY(!plotting.workspace.Equation.FreshEquation);
}

// The colour chosen for the next graph stays; the refinement gets the shape
// of the equation on record, not that of the graph drawn last.
void TestAlgebraicPlot::duplicateKeepsTheColourAndTakesItsShape() {
    Plotting plotting;
    AlgebraicWorkspace& ws = plotting.workspace;
    plotting.plot({{1, 2}, {-2, FreeExp}});
    plotting.plot({{2, 1}, {-1, FreeExp}}, Olive);
    // The line drawn last leaves IsCurve false and a slope of 2, so the values checked after the
    // duplicate cannot be left over from it.
    QVERIFY(!ws.Equation.IsCurve);
    ws.GraphColorChosen = true;
    ws.GraphColor = Blue;
    QCOMPARE(plotting.plot({{1, 2}, {-2, FreeExp}}), PlotOutcome::Duplicate);
    QCOMPARE(ws.GraphColor, Blue);
    // The search takes the colour of the graph on record, red, while GraphColor keeps the blue
    // meant for the next graph.
    QCOMPARE(ws.searchColor(), Colors::Red);
    QVERIFY(ws.Equation.IsCurve);
    QCOMPARE(ws.Equation.Slope, 0.0);
    QCOMPARE(plotting.field.countOf(Blue), 0);
}

// The record holds the normalised terms. A free term other than 0 is added last with exponent 0 in
// place of FreeExp; a free term of 0 is not stored, so an empty equation has no terms.
void TestAlgebraicPlot::recordsTheStoredTerms_data() {
    QTest::addColumn<QList<RawTerm>>("terms");
    QTest::addColumn<QList<RawTerm>>("stored");
    QTest::newRow("free term last, with exponent 0")
        << QList<RawTerm>{{1, 2}, {-2, 1}, {5, FreeExp}} << QList<RawTerm>{{1, 2}, {-2, 1}, {5, 0}};
    QTest::newRow("no free term") << QList<RawTerm>{{1, 3}, {0, FreeExp}} << QList<RawTerm>{{1, 3}};
    QTest::newRow("constant") << QList<RawTerm>{{3, FreeExp}} << QList<RawTerm>{{3, 0}};
    QTest::newRow("no term") << QList<RawTerm>{{0, FreeExp}} << QList<RawTerm>{};
}

void TestAlgebraicPlot::recordsTheStoredTerms() {
    QFETCH(QList<RawTerm>, terms);
    QFETCH(QList<RawTerm>, stored);
    Plotting plotting;
    plotting.plot(terms);
    const PlotRecord& record = plotting.workspace.History.Records.at(1);
    QCOMPARE(storedTerms(record), stored);
    QCOMPARE(record.ExponentCount, record.TermCount);
    QCOMPARE(record.Color, Colors::Red);
    QCOMPARE(record.RootCount, 0);
}

void TestAlgebraicPlot::fullHistoryRefusesAndLosesNothing() {
    Plotting plotting;
    AlgebraicWorkspace& ws = plotting.workspace;
    // Fills record k with k·x² in a colour of its own, so that neither the colour nor a duplicate
    // can be the reason for the refusal below.
    for (int k = 1; k <= PlotHistory::Capacity; ++k) {
        ws.History.Records.at(k).Color = rgbColor(k, 1, 1);
        ws.History.Records.at(k).Coefficients.at(1) = k;
        ws.History.Records.at(k).Exponents.at(1) = 2;
        ws.History.Records.at(k).TermCount = ws.History.Records.at(k).ExponentCount = 1;
    }
    ws.History.GraphCount = PlotHistory::Capacity;
    const PlotRecord last = ws.History.Records.at(PlotHistory::Capacity);
    const QImage before = plotting.field.field.image().copy();

    QCOMPARE(plotting.plot({{1, 3}, {4, FreeExp}}, Olive), PlotOutcome::HistoryFull);
    QCOMPARE(ws.History.GraphCount, PlotHistory::Capacity);
    QCOMPARE(ws.History.Records.at(PlotHistory::Capacity).Color, last.Color);
    QCOMPARE(ws.History.Records.at(PlotHistory::Capacity).Coefficients, last.Coefficients);
    QCOMPARE(plotting.field.field.image(), before);
    QCOMPARE(ws.LastPlotRecord, 0);
    // Dealt with: the next solve of the same equation keeps its free term.
    QVERIFY(!ws.Equation.FreshEquation);
    // Normalising once more must leave 4; taken as fresh or added again, the free term would show
    // whether the flag was handled.
    ws.Equation.Normalize();
    QCOMPARE(ws.Equation.FreeTerm, 4.0);
    // An equation already on record is still recognised.
    QCOMPARE(plotting.plot({{7, 2}}, Blue), PlotOutcome::Duplicate);
    QCOMPARE(ws.LastPlotRecord, 7);
}

// One case for each way of drawing: curve, straight line, constant, the gap around the origin and
// the break where a root has no value, at pen widths 1 and 2.
void TestAlgebraicPlot::storedGraphDrawsAsThePlot_data() {
    QTest::addColumn<QList<RawTerm>>("terms");
    QTest::addColumn<int>("penWidth");
    QTest::newRow("parabola with free term") << QList<RawTerm>{{1, 2}, {-2, FreeExp}} << 1;
    QTest::newRow("cubic without free term") << QList<RawTerm>{{0.2, 3}, {-1, 1}} << 2;
    QTest::newRow("hyperbola with its gap") << QList<RawTerm>{{1, -1}, {1, FreeExp}} << 2;
    QTest::newRow("straight line") << QList<RawTerm>{{0.5, 1}, {0.3, FreeExp}} << 1;
    QTest::newRow("constant") << QList<RawTerm>{{-4, FreeExp}} << 2;
    QTest::newRow("root with its break") << QList<RawTerm>{{3, 0.5}, {-1, FreeExp}} << 1;
}

void TestAlgebraicPlot::storedGraphDrawsAsThePlot() {
    QFETCH(QList<RawTerm>, terms);
    QFETCH(int, penWidth);
    Plotting plotting;
    // The pen width is not passed to either drawing call, so it is set alike on both canvases; a
    // difference would show in the images.
    plotting.field.field.canvas().setPenWidth(penWidth);
    plotting.plot(terms, Olive);

    AlgebraicField again;
    again.field.canvas().setPenWidth(penWidth);
    // Colour and terms come from the record alone, on a second field built with the same default
    // scales.
    GraphPainter::drawStoredGraph(again.field, again.scale,
                                  plotting.workspace.History.Records.at(1));
    // Two pictures without a graph would also be equal, so first make sure that something was
    // drawn.
    QVERIFY(again.countOf(Olive) > 0);
    QCOMPARE(again.field.image(), plotting.field.field.image());
}

KURVINEL_TEST_MAIN(TestAlgebraicPlot)
#include "tst_algebraicplot.moc"
