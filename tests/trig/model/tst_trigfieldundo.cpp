#include "tests/support/fieldfixture.h"
#include "tests/support/testmain.h"
#include "tests/trig/model/trigterms.h"
#include "trig/model/trigfieldundo.h"
#include "trig/model/trigplot.h"
#include "trig/model/trigrootcaption.h"
#include "trig/model/trigsolve.h"

#include <QImage>

#include <memory>
#include <stdexcept>

namespace {

using namespace TrigTerms;
constexpr ColorRef First = rgbColor(30, 140, 60);
constexpr ColorRef Second = rgbColor(120, 15, 199);
const Terms SinX{Term{}, Empty};
// sin(x / 2) covers the roots of sin x at -2π, 0 and 2π with its own pixels.
const Terms SinHalfX{Term{.argument = {Item{.coefficient = 0.5}}}, Empty};
// A power that the solve rounds in the record: 1,237 is drawn as 1,24. With
// the free term −0,5 the roots lie where sin x is positive, inside the
// stretches where the power has a value.
const Terms SinToAFractionalPower{Term{.power = 1.237}, Empty};
constexpr double HalfBelow = -0.5;

// The trigonometric tab's records and field, solving in the colours chosen.
struct Tab {
    std::unique_ptr<TrigWorkspace> workspace = std::make_unique<TrigWorkspace>();
    TrigField field;

    int solve(const Terms& terms, ColorRef color, int places, double freeTerm = 0.0) {
        write(workspace->Equation, terms, freeTerm);
        workspace->TrigColorChosen = true;
        workspace->TrigGraphColor = color;
        if (TrigSolve::begin(*workspace, field.field, std::nullopt) != TrigSolveStart::Ready) {
            return -1;
        }
        return TrigSolve::drawAndFindRoots(*workspace, field.field, field.scale, places);
    }
    void undo() { TrigFieldUndo::undoLastGraph(*workspace, field.field, field.scale); }
    const TrigFieldGraphs& graphs() const { return workspace->FieldGraphs; }
};

// The roots as the list captions them, at the places they were solved at.
QStringList rootsOf(const TrigRoots& roots) {
    QStringList captions;
    for (int r = 1; r <= roots.TrigRootCount; ++r) {
        captions << TrigRootCaption::of(roots.Root.at(r));
    }
    return captions;
}

} // namespace

// Taking the latest trigonometric graph back: the field's graphs are kept
// with what it takes to draw them and list their roots again.
class TestTrigFieldUndo : public QObject {
    Q_OBJECT
private slots:
    void aSolveKeepsItsGraphAsSolved();
    void undoDrawsTheGraphsLeftAndTheirRoots();
    void undoingTheLastGraphLeavesNone();
    void theRecordHoldsAHundredGraphs();
};

void TestTrigFieldUndo::aSolveKeepsItsGraphAsSolved() {
    Tab tab;
    const int found = tab.solve(SinToAFractionalPower, First, 2, HalfBelow);
    QVERIFY(found > 0);
    QCOMPARE(tab.graphs().count(), 1);
    const TrigFieldGraphs::Graph& graph = tab.graphs().at(1);
    QCOMPARE(graph.Color, First);
    // Its points are those of the equation as drawn, the power rounded in the record.
    QCOMPARE(tab.workspace->Equation.FunctionPower.at(1), 1.24);
    const auto drawn = equationOf({Term{.power = 1.24}, Empty}, HalfBelow);
    QCOMPARE(graph.Trace, TrigPlot::trace(*drawn, tab.field.scale));
    QCOMPARE(rootsOf(graph.Roots), rootsOf(tab.workspace->Roots));
    QCOMPARE(graph.Roots.Column.at(found), tab.workspace->Roots.Column.at(found));
}

void TestTrigFieldUndo::undoDrawsTheGraphsLeftAndTheirRoots() {
    Tab alone;
    QCOMPARE(alone.solve(SinX, First, 2), 7);
    Tab tab;
    tab.solve(SinX, First, 2);
    QCOMPARE(tab.solve(SinHalfX, Second, 3), 3);
    QVERIFY(tab.field.field.image() != alone.field.field.image());

    tab.undo();
    QCOMPARE(tab.field.field.image(), alone.field.field.image());
    QCOMPARE(tab.graphs().count(), 1);
    QCOMPARE(rootsOf(tab.workspace->Roots), rootsOf(alone.workspace->Roots));
    QCOMPARE(tab.workspace->Roots.Column.at(7), alone.workspace->Roots.Column.at(7));
    QCOMPARE(tab.workspace->PlotHistory.latestColor(), First);
    // The colour taken back stays refused.
    QCOMPARE(tab.workspace->PlotHistory.TrigGraphCount, 2);
    QCOMPARE(tab.solve(SinHalfX, Second, 3), -1);
}

void TestTrigFieldUndo::undoingTheLastGraphLeavesNone() {
    const TrigField untouched;
    Tab tab;
    tab.solve(SinX, First, 2);
    QVERIFY(TrigFieldUndo::canUndo(*tab.workspace));
    tab.undo();
    QVERIFY(!TrigFieldUndo::canUndo(*tab.workspace));
    QCOMPARE(tab.field.field.image(), untouched.field.image());
    QCOMPARE(tab.workspace->Roots.TrigRootCount, 0);
    QVERIFY(!tab.workspace->PlotHistory.LatestColor);
    // Nothing is left to take back: the field stays as it is.
    tab.field.paintAxisRow(100, 110, Second);
    const QImage painted = tab.field.field.image().copy();
    tab.undo();
    QCOMPARE(tab.field.field.image(), painted);
}

void TestTrigFieldUndo::theRecordHoldsAHundredGraphs() {
    TrigFieldGraphs graphs;
    const auto graphIn = [](ColorRef color) {
        TrigFieldGraphs::Graph graph;
        graph.Color = color;
        return graph;
    };
    for (int k = 1; k <= TrigFieldGraphs::Capacity; ++k) {
        QVERIFY(!graphs.isFull());
        QVERIFY(graphs.append(graphIn(rgbColor(k, 0, 0))));
    }
    QVERIFY(graphs.isFull());
    QVERIFY(!graphs.append(graphIn(Colors::White)));
    QCOMPARE(graphs.count(), TrigFieldGraphs::Capacity);
    QCOMPARE(graphs.at(TrigFieldGraphs::Capacity).Color, rgbColor(TrigFieldGraphs::Capacity, 0, 0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, graphs.at(0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, graphs.at(TrigFieldGraphs::Capacity + 1));
    graphs.removeLatest();
    QCOMPARE(graphs.count(), TrigFieldGraphs::Capacity - 1);
    graphs.clear();
    QCOMPARE(graphs.count(), 0);
    graphs.removeLatest();
    QCOMPARE(graphs.count(), 0);
}

KURVINEL_TEST_MAIN(TestTrigFieldUndo)
#include "tst_trigfieldundo.moc"
