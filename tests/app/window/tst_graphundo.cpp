#include "tests/app/window/tabfixture.h"
#include "tests/support/testmain.h"

#include <QImage>

namespace {

using Tab = TabFixture::Tab;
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

void solveFirst(TabFixture& fixture, Tab tab) {
    if (tab == Tab::Algebraic) {
        fixture.solve(Square, QStringLiteral("3"));
    } else {
        fixture.solve(SinX, 0.0, QStringLiteral("2"));
    }
}

// In a colour of its own, drawn from the clock.
void solveSecond(TabFixture& fixture, Tab tab) {
    fixture.tickRandomColour(tab);
    if (tab == Tab::Algebraic) {
        fixture.solve(Line, QStringLiteral("3"));
    } else {
        fixture.solve(SinHalfX, 0.0, QStringLiteral("4"));
    }
}

// "Сервис" → "Настройки", OK: both fields rebuilt, the algebraic graphs drawn again 2 wide.
void applySettings(TabFixture& fixture) {
    fixture.script.expect(QStringLiteral("FormPodpis"), [](QDialog& dialog) {
        Gesture::click(dialog, QStringLiteral("PDJXPButton1"));
    });
    fixture.trigger(QStringLiteral("N6"));
}

void undoByKey(TabFixture& fixture) {
    fixture.window.show();
    if (!QTest::qWaitForWindowActive(&fixture.window)) {
        QFAIL("the main window is not active");
    }
    QTest::keyClick(&fixture.window, Qt::Key_Z, Qt::ControlModifier);
}

const QImage& fieldOf(TabFixture& fixture, Tab tab) {
    return tab == Tab::Algebraic ? fixture.window.algebraicField().image()
                                 : fixture.window.trigField().image();
}

bool undoEnabled(TabFixture& fixture) {
    return fixture.control<QAction>(QStringLiteral("NUndo"))->isEnabled();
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

    TabFixture alone;
    alone.bringToFront(tab);
    solveFirst(alone, tab);
    if (afterSettings) {
        applySettings(alone);
    }

    TabFixture fixture;
    fixture.bringToFront(tab);
    solveFirst(fixture, tab);
    solveSecond(fixture, tab);
    if (afterSettings) {
        applySettings(fixture);
    }
    QVERIFY(fieldOf(fixture, tab) != fieldOf(alone, tab));
    if (byKey) {
        undoByKey(fixture);
    } else {
        fixture.trigger(QStringLiteral("NUndo"));
    }
    QCOMPARE(fieldOf(fixture, tab), fieldOf(alone, tab));
    QCOMPARE(fixture.rootsShown(tab), roots);
    QString copied;
    fixture.inTheRootsDialog(tab, [&copied](RootsDialog& dialog) { copied = dialog.copiedText(); });
    QCOMPARE(copied, (QStringList{equation} + roots).join(QLatin1Char('\n')));
    QVERIFY(fixture.script.finished());
    QVERIFY(fixture.script.unexpected().isEmpty());

    if (tab == Tab::Algebraic) {
        QCOMPARE(fixture.state.algebra.History.GraphCount, 1);
    } else {
        QCOMPARE(fixture.state.trig.FieldGraphs.count(), 1);
        // Both colours stay refused for the rest of the run.
        QCOMPARE(fixture.state.trig.PlotHistory.TrigGraphCount, 2);
    }
    // The first graph can be taken back as well.
    QVERIFY(undoEnabled(fixture));
}

void TestGraphUndo::undoingTheOnlyGraphLeavesAnEmptyField_data() {
    QTest::addColumn<Tab>("tab");
    QTest::newRow("algebraic") << Tab::Algebraic;
    QTest::newRow("trigonometric") << Tab::Trig;
}

void TestGraphUndo::undoingTheOnlyGraphLeavesAnEmptyField() {
    QFETCH(Tab, tab);
    TabFixture untouched;
    TabFixture fixture;
    fixture.bringToFront(tab);
    solveFirst(fixture, tab);
    fixture.trigger(QStringLiteral("NUndo"));
    QCOMPARE(fieldOf(fixture, tab), fieldOf(untouched, tab));
    QVERIFY(!undoEnabled(fixture));
    if (tab == Tab::Algebraic) {
        QCOMPARE(fixture.state.algebra.History.GraphCount, 0);
        fixture.script.expect(QStringLiteral("FormError2"));
        fixture.click(QStringLiteral("ButtonKorni"));
    } else {
        QCOMPARE(fixture.state.trig.FieldGraphs.count(), 0);
        QCOMPARE(fixture.rootsShown(tab), QStringList());
    }
    QVERIFY(fixture.script.finished());
    QVERIFY(fixture.script.unexpected().isEmpty());
}

void TestGraphUndo::bringsBackTheRootsOfTheGraphBeforeOneWithoutRoots() {
    TabFixture fixture;
    fixture.solve(Square, QStringLiteral("3"));
    fixture.tickRandomColour(Tab::Algebraic);
    // x^2 + 1 never meets the axis: the search and the refinement say so.
    commitEquation(fixture.state.algebra.Equation, {{1.0, 2.0}, {1.0, FreeExp}});
    fixture.script.expect(QStringLiteral("FormError2")).expect(QStringLiteral("FormError2"));
    fixture.click(QStringLiteral("ButtonChisl"));
    fixture.trigger(QStringLiteral("NUndo"));
    QCOMPARE(fixture.rootsShown(Tab::Algebraic), SquareRoots);
    QVERIFY(fixture.script.finished());
    QVERIFY(fixture.script.unexpected().isEmpty());
}

void TestGraphUndo::thePeriodToolMeasuresTheGraphNowOnTop() {
    TabFixture fixture;
    fixture.bringToFront(Tab::Trig);
    solveFirst(fixture, Tab::Trig);
    solveSecond(fixture, Tab::Trig);
    fixture.trigger(QStringLiteral("NUndo"));
    // Between the 1st and the 3rd root of sin x; those of sin(x / 2) are 4π apart.
    const QString shown = fixture.measurePeriod(QStringLiteral("1"), QStringLiteral("3"));
    QVERIFY(fixture.script.finished());
    QVERIFY2(shown.startsWith(QStringLiteral("360  градусов  или")), qPrintable(shown));
}

void TestGraphUndo::enabledOnlyWhileTheTabInFrontHasAGraph() {
    TabFixture fixture;
    QVERIFY(!undoEnabled(fixture));
    fixture.bringToFront(Tab::Trig);
    QVERIFY(!undoEnabled(fixture));

    fixture.bringToFront(Tab::Algebraic);
    solveFirst(fixture, Tab::Algebraic);
    QVERIFY(undoEnabled(fixture));
    fixture.bringToFront(Tab::Trig);
    QVERIFY(!undoEnabled(fixture));
    // Ctrl + Z with the trigonometric tab in front leaves the algebraic graph.
    undoByKey(fixture);
    QCOMPARE(fixture.state.algebra.History.GraphCount, 1);
    fixture.bringToFront(Tab::Algebraic);
    QVERIFY(undoEnabled(fixture));
    fixture.trigger(QStringLiteral("N2NewPole"));
    QVERIFY(!undoEnabled(fixture));

    fixture.bringToFront(Tab::Trig);
    solveFirst(fixture, Tab::Trig);
    QVERIFY(undoEnabled(fixture));
    fixture.trigger(QStringLiteral("N3"));
    QVERIFY(!undoEnabled(fixture));
    solveSecond(fixture, Tab::Trig);
    QVERIFY(undoEnabled(fixture));
    fixture.trigger(QStringLiteral("NUndo"));
    QVERIFY(!undoEnabled(fixture));
    QVERIFY(fixture.script.finished());
    QVERIFY(fixture.script.unexpected().isEmpty());
}

KURVINEL_TEST_MAIN(TestGraphUndo)
#include "tst_graphundo.moc"
