#include "tests/app/window/tabbench.h"
#include "tests/support/testmain.h"

#include <QImage>

namespace {

using Tab = TabBench::Tab;
using TrigTerms::Empty;
using TrigTerms::Item;
using TrigTerms::Term;

// The first graph of each tab with what its roots dialog lists, and a second
// graph drawn over it.
const QList<RawTerm> Square{{1.0, 2.0}, {-2.0, FreeExp}};
const QList<RawTerm> Line{{1.0, 1.0}, {-1.0, FreeExp}};
const QStringList SquareRoots{QStringLiteral("1,414"), QStringLiteral("-1,414")};
const TrigTerms::Terms SinX{Term{}, Empty};
// sin(x / 2) shares the roots -2π, 0 and 2π with sin x: its pixels cover those of sin x there.
const TrigTerms::Terms SinHalfX{Term{.argument = {Item{.coefficient = 0.5}}}, Empty};
const QStringList SinXRoots{"-3π", "-2π", "-π", "0", "π", "2π", "3π"};

void solveFirst(TabBench& bench, Tab tab) {
    if (tab == Tab::Algebraic) {
        bench.solve(Square, QStringLiteral("3"));
    } else {
        bench.solve(SinX, 0.0, QStringLiteral("2"));
    }
}

// In a colour of its own, drawn from the clock.
void solveSecond(TabBench& bench, Tab tab) {
    bench.tickRandomColour(tab);
    if (tab == Tab::Algebraic) {
        bench.solve(Line, QStringLiteral("3"));
    } else {
        bench.solve(SinHalfX, 0.0, QStringLiteral("4"));
    }
}

// "Сервис" → "Настройки", OK: both fields rebuilt, the algebraic graphs drawn again 2 wide.
void applySettings(TabBench& bench) {
    bench.script.expect(QStringLiteral("FormPodpis"), [](QDialog& dialog) {
        Gesture::click(dialog, QStringLiteral("PDJXPButton1"));
    });
    bench.trigger(QStringLiteral("N6"));
}

void undoByKey(TabBench& bench) {
    bench.window.show();
    if (!QTest::qWaitForWindowActive(&bench.window)) {
        QFAIL("the main window is not active");
    }
    QTest::keyClick(&bench.window, Qt::Key_Z, Qt::ControlModifier);
}

const QImage& fieldOf(TabBench& bench, Tab tab) {
    return tab == Tab::Algebraic ? bench.window.algebraicField().image()
                                 : bench.window.trigField().image();
}

bool undoEnabled(TabBench& bench) {
    return bench.control<QAction>(QStringLiteral("NUndo"))->isEnabled();
}

} // namespace

// "Поле" → "Отменить последний график" (Ctrl + Z) takes the latest graph of
// the tab in front back: the field shows the graphs left as if the latest had
// never been drawn, and the roots dialog lists the roots of the graph now on top.
class TestGraphUndo : public QObject {
    Q_OBJECT
private slots:
    void leavesTheFieldOfTheFirstGraph_data();
    void leavesTheFieldOfTheFirstGraph();
    void undoingTheOnlyGraphLeavesAnEmptyField_data();
    void undoingTheOnlyGraphLeavesAnEmptyField();
    void bringsBackTheRootsOfTheGraphBeforeOneWithoutRoots();
    void thePeriodToolMeasuresTheGraphNowOnTop();
    void enabledOnlyWhileTheTabInFrontHasAGraph();
};

void TestGraphUndo::leavesTheFieldOfTheFirstGraph_data() {
    QTest::addColumn<Tab>("tab");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<bool>("afterSettings");
    QTest::addColumn<QStringList>("roots");
    QTest::addColumn<QString>("equation");
    const QString square = QStringLiteral("x^2 − 2 = 0");
    const QString sine = QStringLiteral("sin(x) = 0");
    QTest::newRow("algebraic, Ctrl + Z")
        << Tab::Algebraic << true << false << SquareRoots << square;
    QTest::newRow("algebraic, the menu item")
        << Tab::Algebraic << false << false << SquareRoots << square;
    QTest::newRow("algebraic, the graphs drawn 2 wide by the settings")
        << Tab::Algebraic << false << true << SquareRoots << square;
    QTest::newRow("trigonometric, Ctrl + Z") << Tab::Trig << true << false << SinXRoots << sine;
    QTest::newRow("trigonometric, the menu item")
        << Tab::Trig << false << false << SinXRoots << sine;
}

void TestGraphUndo::leavesTheFieldOfTheFirstGraph() {
    QFETCH(Tab, tab);
    QFETCH(bool, byKey);
    QFETCH(bool, afterSettings);
    QFETCH(QStringList, roots);
    QFETCH(QString, equation);

    TabBench alone;
    alone.bringToFront(tab);
    solveFirst(alone, tab);
    if (afterSettings) {
        applySettings(alone);
    }

    TabBench bench;
    bench.bringToFront(tab);
    solveFirst(bench, tab);
    solveSecond(bench, tab);
    if (afterSettings) {
        applySettings(bench);
    }
    QVERIFY(fieldOf(bench, tab) != fieldOf(alone, tab));
    if (byKey) {
        undoByKey(bench);
    } else {
        bench.trigger(QStringLiteral("NUndo"));
    }
    QCOMPARE(fieldOf(bench, tab), fieldOf(alone, tab));
    QCOMPARE(bench.rootsShown(tab), roots);
    QString copied;
    bench.inTheRootsDialog(tab, [&copied](RootsDialog& dialog) { copied = dialog.copiedText(); });
    QCOMPARE(copied, (QStringList{equation} + roots).join(QLatin1Char('\n')));
    QVERIFY(bench.script.finished());
    QVERIFY(bench.script.unexpected().isEmpty());

    if (tab == Tab::Algebraic) {
        QCOMPARE(bench.state.algebra.History.GraphCount, 1);
    } else {
        QCOMPARE(bench.state.trig.FieldGraphs.count(), 1);
        // Both colours stay refused for the rest of the run.
        QCOMPARE(bench.state.trig.PlotHistory.TrigGraphCount, 2);
    }
    // The first graph can be taken back as well.
    QVERIFY(undoEnabled(bench));
}

void TestGraphUndo::undoingTheOnlyGraphLeavesAnEmptyField_data() {
    QTest::addColumn<Tab>("tab");
    QTest::newRow("algebraic") << Tab::Algebraic;
    QTest::newRow("trigonometric") << Tab::Trig;
}

void TestGraphUndo::undoingTheOnlyGraphLeavesAnEmptyField() {
    QFETCH(Tab, tab);
    TabBench untouched;
    TabBench bench;
    bench.bringToFront(tab);
    solveFirst(bench, tab);
    bench.trigger(QStringLiteral("NUndo"));
    QCOMPARE(fieldOf(bench, tab), fieldOf(untouched, tab));
    QVERIFY(!undoEnabled(bench));
    if (tab == Tab::Algebraic) {
        QCOMPARE(bench.state.algebra.History.GraphCount, 0);
        bench.script.expect(QStringLiteral("FormError2"));
        bench.click(QStringLiteral("ButtonKorni"));
    } else {
        QCOMPARE(bench.state.trig.FieldGraphs.count(), 0);
        QCOMPARE(bench.rootsShown(tab), QStringList());
    }
    QVERIFY(bench.script.finished());
    QVERIFY(bench.script.unexpected().isEmpty());
}

void TestGraphUndo::bringsBackTheRootsOfTheGraphBeforeOneWithoutRoots() {
    TabBench bench;
    bench.solve(Square, QStringLiteral("3"));
    bench.tickRandomColour(Tab::Algebraic);
    // x^2 + 1 never meets the axis: the search and the refinement say so.
    commitEquation(bench.state.algebra.Equation, {{1.0, 2.0}, {1.0, FreeExp}});
    bench.script.expect(QStringLiteral("FormError2")).expect(QStringLiteral("FormError2"));
    bench.click(QStringLiteral("ButtonChisl"));
    bench.trigger(QStringLiteral("NUndo"));
    QCOMPARE(bench.rootsShown(Tab::Algebraic), SquareRoots);
    QVERIFY(bench.script.finished());
    QVERIFY(bench.script.unexpected().isEmpty());
}

void TestGraphUndo::thePeriodToolMeasuresTheGraphNowOnTop() {
    TabBench bench;
    bench.bringToFront(Tab::Trig);
    solveFirst(bench, Tab::Trig);
    solveSecond(bench, Tab::Trig);
    bench.trigger(QStringLiteral("NUndo"));
    // Between the 1st and the 3rd root of sin x; those of sin(x / 2) are 4π apart.
    const QString shown = bench.measurePeriod(QStringLiteral("1"), QStringLiteral("3"));
    QVERIFY(bench.script.finished());
    QVERIFY2(shown.startsWith(QStringLiteral("360  градусов  или")), qPrintable(shown));
}

void TestGraphUndo::enabledOnlyWhileTheTabInFrontHasAGraph() {
    TabBench bench;
    QVERIFY(!undoEnabled(bench));
    bench.bringToFront(Tab::Trig);
    QVERIFY(!undoEnabled(bench));

    bench.bringToFront(Tab::Algebraic);
    solveFirst(bench, Tab::Algebraic);
    QVERIFY(undoEnabled(bench));
    bench.bringToFront(Tab::Trig);
    QVERIFY(!undoEnabled(bench));
    // Ctrl + Z with the trigonometric tab in front leaves the algebraic graph.
    undoByKey(bench);
    QCOMPARE(bench.state.algebra.History.GraphCount, 1);
    bench.bringToFront(Tab::Algebraic);
    QVERIFY(undoEnabled(bench));
    bench.trigger(QStringLiteral("N2NewPole"));
    QVERIFY(!undoEnabled(bench));

    bench.bringToFront(Tab::Trig);
    solveFirst(bench, Tab::Trig);
    QVERIFY(undoEnabled(bench));
    bench.trigger(QStringLiteral("N3"));
    QVERIFY(!undoEnabled(bench));
    solveSecond(bench, Tab::Trig);
    QVERIFY(undoEnabled(bench));
    bench.trigger(QStringLiteral("NUndo"));
    QVERIFY(!undoEnabled(bench));
    QVERIFY(bench.script.finished());
    QVERIFY(bench.script.unexpected().isEmpty());
}

KURVINEL_TEST_MAIN(TestGraphUndo)
#include "tst_graphundo.moc"
