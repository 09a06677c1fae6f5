#include "tests/app/window/tabfixture.h"
#include "tests/support/testmain.h"

namespace {

using Tab = TabFixture::Tab;
using TrigTerms::Empty;
using TrigTerms::Item;
using TrigTerms::Term;

constexpr int Graphs = 55;
// A colour drawn from the clock may, rarely, be one already on record: the
// user then solves again.
constexpr int TriesPerGraph = 3;

const TrigTerms::Terms SinX{Term{}, Empty};
// The last graph: roots at -2π, 0 and 2π.
const TrigTerms::Terms SinHalfX{Term{.argument = {Item{.coefficient = 0.5}}}, Empty};

} // namespace

// Past the 50 colours on record the trigonometric tab keeps solving and
// drawing; the period tool works on the graph drawn last.
class TestTrigManyGraphs : public QObject {
    Q_OBJECT
private slots:
    void fiftyFiveGraphsAreDrawnAndTheLastIsMeasured();
};

void TestTrigManyGraphs::fiftyFiveGraphsAreDrawnAndTheLastIsMeasured() {
    TabFixture fixture;
    fixture.bringToFront(Tab::Trig);
    fixture.tickRandomColour(Tab::Trig);
    const TrigWorkspace& trig = fixture.state.trig;
    const CoordinateField& field = fixture.window.trigField();
    // sin x = 1 at π / 2: the point two ticks right of the origin, a unit up.
    const QPoint top(field.cx() + 40, field.cy() - 70);
    for (int graph = 1; graph <= Graphs; ++graph) {
        TrigTerms::write(fixture.state.trig.Equation, graph < Graphs ? SinX : SinHalfX, 0.0);
        for (int tries = 0; trig.FieldGraphs.count() < graph && tries < TriesPerGraph; ++tries) {
            if (fixture.script.finished()) {
                answerPrecision(fixture.script, QStringLiteral("2"));
            }
            fixture.click(QStringLiteral("PDJXPButton1"));
        }
        QCOMPARE(trig.FieldGraphs.count(), graph);
        QCOMPARE(trig.PlotHistory.TrigGraphCount, std::min(graph, TrigPlotHistory::GraphSlots));
        QCOMPARE(trig.PlotHistory.latestColor(), trig.TrigGraphColor);
        if (graph < Graphs) {
            QCOMPARE(field.canvas().pixel(top.x(), top.y()), trig.TrigGraphColor);
        }
    }
    QVERIFY(fixture.script.finished());
    for (const QString& unexpected : fixture.script.unexpected()) {
        QCOMPARE(unexpected, QStringLiteral("FormErrorColor"));
    }
    QCOMPARE(fixture.rootsShown(Tab::Trig), (QStringList{"-2π", "0", "2π"}));
    // Between the 1st and the 3rd root of sin(x / 2): 4π.
    const QString shown = fixture.measurePeriod(QStringLiteral("1"), QStringLiteral("3"));
    QVERIFY2(shown.startsWith(QStringLiteral("720  градусов  или")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("4π")), qPrintable(shown));
}

KURVINEL_TEST_MAIN(TestTrigManyGraphs)
#include "tst_trigmanygraphs.moc"
