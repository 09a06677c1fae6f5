/*
 * Checks how an equation's graph is put on the field, first the conversion between values and
 * pixels, then the picture itself. Plotted draws an equation in red on a fresh field, and the
 * tests look for red pixels by column and row around the origin at cx, cy. Offsets run from -320
 * to 320 columns, which is -4 pi to 4 pi. Much of the checking concerns columns that must stay
 * empty or unjoined, at poles and where the function has no value.
 */
#include "tests/support/fieldfixture.h"
#include "tests/support/testmain.h"
#include "tests/trig/model/trigterms.h"
#include "trig/model/trigplot.h"
#include "trig/model/trigvalue.h"

#include <cmath>
#include <numbers>

namespace {

using E = TrigEquation;
using namespace TrigTerms;
constexpr ColorRef Graph = Colors::Red;

// The field with the equation's graph drawn in red.
struct Plotted {
    // The equation and the field both exist before the body runs. The pen colour must be set
    // before drawing, since the tests recognise the graph by it alone.
    explicit Plotted(const Terms& terms, double freeTerm = 0.0)
        : equation(equationOf(terms, freeTerm)) {
        field.field.canvas().setPenColor(Graph);
        TrigPlot::draw(*equation, field.field, field.scale);
    }
    std::unique_ptr<TrigEquation> equation;
    TrigField field;
};

} // namespace

// Lets term lists be stored in QTest data.
Q_DECLARE_METATYPE(Terms)

class TestTrigPlot : public QObject {
    Q_OBJECT
private slots:
    void pixelMapping_data();
    void pixelMapping();
    void everyPointButTheLastIsDrawn();
    void polesAreLeftOutAndNotCrossed_data();
    void polesAreLeftOutAndNotCrossed();
    void undefinedStretchIsLeftOut();
    void firstColumnDrawsNoLine();
    void noColumnJoinsBelowTheFieldToAbove_data();
    void noColumnJoinsBelowTheFieldToAbove();
};

void TestTrigPlot::pixelMapping_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("row");

    const double pi = std::numbers::pi;
    QTest::newRow("origin") << 0 << 0.0 << 0.0 << 0;
    // One column is pi / 80 and one unit is 70 rows, so offset 40 gives pi / 2 and y = 1 gives 70.
    // Row offsets count upwards from the axis.
    QTest::newRow("a tick is pi / 2") << 40 << pi / 2 << 1.0 << 70;
    QTest::newRow("the left end is -4 pi") << -320 << -4 * pi << -1.0 << -70;
    // 0,25 * 70 = 17,5 goes to 18, while 0,75 * 70 = 52,5 in the next row goes to 52: a half
    // always goes to the even neighbour.
    QTest::newRow("a half row rounds to even, up") << 1 << pi / 80 << 0.25 << 18;
    QTest::newRow("a half row rounds to even, down") << 2 << pi / 40 << 0.75 << 52;
    QTest::newRow("a half row below rounds to even") << -1 << -pi / 80 << -0.25 << -18;
    // 70 * 1e300 does not fit an int, so row offsets are held within a thousand million either
    // way.
    QTest::newRow("far off the field") << 0 << 0.0 << 1e300 << 1000000000;
    QTest::newRow("far below the field") << 0 << 0.0 << -1e300 << -1000000000;
}

void TestTrigPlot::pixelMapping() {
    QFETCH(int, offset);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, row);
    const TrigField field;
    QCOMPARE(TrigPlot::xOfOffset(offset, field.scale), x);
    QCOMPARE(TrigPlot::rowOffset(y, field.scale), row);
}

void TestTrigPlot::everyPointButTheLastIsDrawn() {
    const Plotted plot({Term{}, Empty});
    TrigEquation& equation = *plot.equation;
    const TrigField& field = plot.field;
    // Stops before offset 320, the last point, which is not expected to be painted.
    for (int offset = -320; offset < 320; ++offset) {
        const double y = TrigValue(equation, TrigPlot::xOfOffset(offset, field.scale)).Value;
        // Rows of the picture grow downwards, so the upward offset is subtracted from the axis
        // row.
        const int row = field.cy() - TrigPlot::rowOffset(y, field.scale);
        QVERIFY2(field.pixel(field.cx() + offset, row) == Graph,
                 qPrintable(QString::number(offset)));
    }
    // The picture holds nothing of the graph beyond its 641 columns.
    QVERIFY(field.columnHas(field.cx() - 320, Graph));
    QVERIFY(!field.columnHas(field.cx() - 321, Graph));
    QVERIFY(!field.columnHas(field.cx() + 321, Graph));
}

void TestTrigPlot::polesAreLeftOutAndNotCrossed_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("poles");

    // tg at the odd ticks (|cos x| <= 0,01), ctg at the even ones (|sin x| < 0,01).
    QTest::newRow("tg x") << E::Tg << QList<int>{-280, -200, -120, -40, 40, 120, 200, 280};
    QTest::newRow("ctg x") << E::Ctg << QList<int>{-320, -240, -160, -80, 0, 80, 160, 240, 320};
}

void TestTrigPlot::polesAreLeftOutAndNotCrossed() {
    QFETCH(int, kind);
    QFETCH(QList<int>, poles);
    const Plotted plot({Term{.kind = kind}, Empty});
    const TrigField& field = plot.field;
    // Lines join neighbouring columns only, so an empty column is crossed by none.
    constexpr int Nearby = 20;
    for (const int pole : poles) {
        QVERIFY2(!field.columnHas(field.cx() + pole, Graph), qPrintable(QString::number(pole)));
        // The poles of ctg at -320 and 320 are the graph's own ends, so only the side lying within
        // the graph is checked.
        if (pole - Nearby >= -320) {
            QVERIFY(field.columnHas(field.cx() + pole - Nearby, Graph));
        }
        if (pole + Nearby <= 320) {
            QVERIFY(field.columnHas(field.cx() + pole + Nearby, Graph));
        }
    }
}

void TestTrigPlot::undefinedStretchIsLeftOut() {
    // sin(x^0,5) has no value left of the origin.
    const Plotted plot({Term{.argument = {Item{1.0, 0.5}}}, Empty});
    const TrigField& field = plot.field;
    for (int offset = -320; offset < 0; ++offset) {
        QVERIFY(!field.columnHas(field.cx() + offset, Graph));
    }
    // At the origin itself the root of 0 is 0, so this column already belongs to the graph.
    QVERIFY(field.columnHas(field.cx(), Graph));
    QVERIFY(field.columnHas(field.cx() + 100, Graph));
}

void TestTrigPlot::firstColumnDrawsNoLine() {
    auto equation = equationOf({Term{.kind = E::Cos}, Empty});
    TrigField field;
    Canvas& canvas = field.field.canvas();
    canvas.setPenColor(Graph);
    // The pen left at the top of the first column.
    canvas.moveTo(field.cx() - 320, 0);
    TrigPlot::draw(*equation, field.field, field.scale);
    // cos(-4 pi) = 1 is drawn 70 rows above the axis and nothing above it.
    const int firstRow = field.cy() - 70;
    // The row directly above the first point is left out of the check.
    for (int row = 0; row < firstRow - 1; ++row) {
        QVERIFY2(field.pixel(field.cx() - 320, row) != Graph, qPrintable(QString::number(row)));
    }
}

void TestTrigPlot::noColumnJoinsBelowTheFieldToAbove_data() {
    // One column from a pole tg x is about 25, so 2 tg^5 x is near 2 * 10^7 and leaves the field
    // on both sides of it. The two signs cover a jump from top to bottom and one from bottom to
    // top.
    QTest::addColumn<double>("coefficient");
    QTest::newRow("2 tg^5 x") << 2.0;
    QTest::newRow("-2 tg^5 x") << -2.0;
}

void TestTrigPlot::noColumnJoinsBelowTheFieldToAbove() {
    QFETCH(double, coefficient);
    const Plotted plot({Term{.coefficient = coefficient, .kind = E::Tg, .power = 5.0}, Empty});
    const TrigField& field = plot.field;
    const int bottom = field.field.height() - 1;
    int reachingTop = 0;
    for (int x = 0; x < field.field.width(); ++x) {
        const bool top = field.pixel(x, 0) == Graph;
        reachingTop += top ? 1 : 0;
        // A column red in both its top and bottom row would be a line drawn across the pole.
        QVERIFY2(!(top && field.pixel(x, bottom) == Graph), qPrintable(QString::number(x)));
    }
    // The graph does run off the field next to every pole.
    QVERIFY(reachingTop >= 8);
}

KURVINEL_TEST_MAIN(TestTrigPlot)
#include "tst_trigplot.moc"
