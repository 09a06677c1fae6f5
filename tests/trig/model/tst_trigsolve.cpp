/*
 * Checks the whole solving path on a field: begin() picks the graph colour and may refuse, then
 * drawAndFindRoots() draws the graph, collects its runs on the axis row and lists the roots. Tab
 * holds the workspace and field that both steps share and runs them in that order. The tests
 * compare captions, the number of runs and the columns kept with the roots, then the colour rules
 * and the history that stops a recorded colour from being used again. Pi spans 80 columns, and the
 * field reaches 3.5 pi to either side of the origin.
 */
#include "platform/numbers.h"
#include "tests/support/fieldfixture.h"
#include "tests/support/testmain.h"
#include "tests/trig/model/trigterms.h"
#include "trig/model/trigrootcaption.h"
#include "trig/model/trigsolve.h"
#include "trig/model/trigvalue.h"

#include <QStringList>

#include <cmath>
#include <memory>
#include <optional>

namespace {

using E = TrigEquation;
using namespace TrigTerms;
constexpr int Places = 3;
// Two colours that differ from each other and from red, so a test can tell which source begin()
// took its colour from.
constexpr ColorRef Chosen = rgbColor(30, 140, 60);
constexpr ColorRef Drawn = rgbColor(120, 15, 199);

// The trigonometric tab's records and field.
struct Tab {
    std::unique_ptr<TrigWorkspace> workspace = std::make_unique<TrigWorkspace>();
    TrigField field;

    void commit(const Terms& terms, double freeTerm = 0.0) {
        write(workspace->Equation, terms, freeTerm);
    }
    // The solve up to its list of roots, with the colour as begin leaves it.
    int solve() {
        // nullopt offers no random colour, so the colour comes from the workspace. A refusal gives
        // -1 because 0 is a valid number of roots.
        if (TrigSolve::begin(*workspace, field.field, std::nullopt) != TrigSolveStart::Ready) {
            return -1;
        }
        return TrigSolve::drawAndFindRoots(*workspace, field.field, field.scale, Places);
    }
    QStringList captions() const {
        QStringList texts;
        for (int r = 1; r <= workspace->Roots.TrigRootCount; ++r) {
            texts << TrigRootCaption::of(workspace->Roots.Root.at(r));
        }
        return texts;
    }
};

// Captions of the multiples first, first + step, … of π that are exact in
// binary, at the test's places.
QStringList multiples(double first, double step, int count) {
    // Gives "1p" and "0p" for 1 and 0, where real captions read "p" and "0", so a series must
    // avoid -1, 0 and 1; those starting at -3.25 do.
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        texts << Numbers::floatToStr(first + i * step) + QStringLiteral("p");
    }
    return texts;
}

} // namespace

Q_DECLARE_METATYPE(Terms)

class TestTrigSolve : public QObject {
    Q_OBJECT
private slots:
    void roots_data();
    void roots();
    void everyListedRootIsATrueRoot();
    void solvesTheCommittedEquation();
    void rootsKeepTheColumnsOfTheirRuns();
    void begin_data();
    void begin();
    void solveRecordsTheGraphAndDrawsInItsColour();
};

void TestTrigSolve::roots_data() {
    QTest::addColumn<Terms>("terms");
    QTest::addColumn<double>("freeTerm");
    // Counts runs on the axis row, not roots: a run may hold several roots or none, and a root may
    // lie in no run.
    QTest::addColumn<int>("brackets");
    QTest::addColumn<QStringList>("captions");

    const QStringList wholeMultiples{"-3p", "-2p", "-p", "0", "p", "2p", "3p"};
    const Term tg{.kind = E::Tg};
    QTest::newRow("sin x: seven roots on the ticks")
        << Terms{Term{}, Empty} << 0.0 << 7 << wholeMultiples;
    QTest::newRow("tg x: on the ticks, no root at the poles")
        << Terms{tg, Empty} << 0.0 << 7 << wholeMultiples;
    QTest::newRow("|sin x| - 0,5: both sides of every whole multiple")
        << Terms{marked(Term{}, E::ModulusPlus), Empty} << -0.5 << 14
        << QStringList{"-3,167p", "-2,833p", "-2,167p", "-1,833p", "-1,167p", "-0,833p", "-0,167p",
                       "0,167p",  "0,833p",  "1,167p",  "1,833p",  "2,167p",  "2,833p",  "3,167p"};
    QTest::newRow("2 sin^2 x - 1") << Terms{Term{.coefficient = 2.0, .power = 2.0}, Empty} << -1.0
                                   << 14 << multiples(-3.25, 0.5, 14);
    QTest::newRow("-|sin x + cos x| only touches the axis")
        << Terms{marked(Term{}, E::ModulusMinus),
                 marked(Term{.kind = E::Cos}, E::ModulusPlus, true)}
        << 0.0 << 7 << multiples(-3.25, 1.0, 7);
    // The roots are k pi - 5, and 5 / pi is 1.592, so k = 0 gives -1,592p and k = 2 gives 0,408p.
    QTest::newRow("sin(x + 5), the constant as x^0")
        << Terms{Term{.argument = {Item{}, Item{5.0, 0.0}}}, Empty} << 0.0 << 7
        << QStringList{"-2,592p", "-1,592p", "-0,592p", "0,408p", "1,408p", "2,408p", "3,408p"};

    // A run that covers a tick which is no root: the root of the run itself.
    QTest::newRow("sin x - 0,01") << Terms{Term{}, Empty} << -0.01 << 7
                                  << QStringList{"-3,003p", "-1,997p", "-1,003p", "0,003p",
                                                 "0,997p",  "2,003p",  "2,997p"};
    // sin x is 0.95 at 0,399p and 0,601p. By the top at -3.5 pi only the right-hand root, -3,399p,
    // is inside the field, hence seven roots from four runs.
    QTest::newRow("0,02 sin x - 0,019: both roots of each long run")
        << Terms{Term{.coefficient = 0.02}, Empty} << -0.019 << 4
        << QStringList{"-3,399p", "-1,601p", "-1,399p", "0,399p", "0,601p", "2,399p", "2,601p"};
    // sin x would have to be 1.05. At the tops the curve comes within 0.001 of the axis, near
    // enough to share its pixel row but not to have a root.
    QTest::newRow("0,02 sin x - 0,021: four runs, no root")
        << Terms{Term{.coefficient = 0.02}, Empty} << -0.021 << 4 << QStringList{};
    // Long flat runs across every whole multiple, steep jumps at the poles.
    QTest::newRow("2 tg^5 x") << Terms{Term{.coefficient = 2.0, .kind = E::Tg, .power = 5.0}, Empty}
                              << 0.0 << 7 << wholeMultiples;
    QTest::newRow("-2 tg^5 x") << Terms{Term{.coefficient = -2.0, .kind = E::Tg, .power = 5.0},
                                        Empty}
                               << 0.0 << 7 << wholeMultiples;

    // Roots that share a run, lie between two columns or beside a pole.
    QTest::newRow("sin^2 x - 0,0001: two roots by every whole multiple")
        << Terms{Term{.power = 2.0}, Empty} << -0.0001 << 7
        << QStringList{"-3,003p", "-2,997p", "-2,003p", "-1,997p", "-1,003p", "-0,997p", "-0,003p",
                       "0,003p",  "0,997p",  "1,003p",  "1,997p",  "2,003p",  "2,997p",  "3,003p"};
    // asin(0.995) is 0.468 pi, so the two roots by a top are only about five columns apart and
    // share a run.
    QTest::newRow("sin x - 0,995: both roots by every top")
        << Terms{Term{}, Empty} << -0.995 << 4
        << QStringList{"-3,468p", "-1,532p", "-1,468p", "0,468p", "0,532p", "2,468p", "2,532p"};
    // No run is recorded, yet all seven roots must be found: atan(100) is 0.497 pi, a quarter of a
    // column before the pole.
    QTest::newRow("tg x - 100: every root beside a pole")
        << Terms{tg, Empty} << -100.0 << 0
        << QStringList{"-2,503p", "-1,503p", "-0,503p", "0,497p", "1,497p", "2,497p", "3,497p"};
    // With no run closed the brackets stay empty, so the roots have to be found without them.
    QTest::newRow("0,005 sin x lies along the whole axis row: no run ends")
        << Terms{Term{.coefficient = 0.005}, Empty} << 0.0 << 0 << wholeMultiples;
    // The highest value is -5e-10, at the tops; taking that for a touching point would list a
    // false root.
    QTest::newRow("sin x - 1,0000000005: a near miss is no root")
        << Terms{Term{}, Empty} << -1.0000000005 << 4 << QStringList{};
    // The roots are (k pi - 0.3) / 1.5 for k from -5 to 5. There are 17 runs for 11 roots, so at
    // least six runs must yield nothing.
    QTest::newRow("tg^3(1,5x + 0,3): no root at the edges of the poles")
        << Terms{Term{.kind = E::Tg, .power = 3.0, .argument = {Item{1.5, 1.0}, Item{0.3, 0.0}}},
                 Empty}
        << 0.0 << 17 << QStringList{"-3,397p", "-2,73p", "-2,064p", "-1,397p", "-0,73p", "-0,064p",
                                    "0,603p",  "1,27p",  "1,936p",  "2,603p",  "3,27p"};
}

void TestTrigSolve::roots() {
    QFETCH(Terms, terms);
    QFETCH(double, freeTerm);
    QFETCH(int, brackets);
    QFETCH(QStringList, captions);

    Tab tab;
    tab.commit(terms, freeTerm);
    QCOMPARE(tab.solve(), captions.size());
    QCOMPARE(tab.workspace->Brackets.BracketCount, brackets);
    QCOMPARE(tab.workspace->Roots.TrigRootCount, captions.size());
    // The lists are compared in order, so the roots must come from left to right and without
    // duplicates.
    QCOMPARE(tab.captions(), captions);
}

void TestTrigSolve::everyListedRootIsATrueRoot() {
    // Equations whose runs on the axis row are long or only come near a root.
    const QList<std::pair<Terms, double>> equations{
        {Terms{Term{}, Empty}, -0.01},
        {Terms{Term{.coefficient = 0.02}, Empty}, -0.019},
        {Terms{Term{.coefficient = 2.0, .kind = E::Tg, .power = 5.0}, Empty}, 0.0},
        {Terms{marked(Term{}, E::ModulusMinus), marked(Term{.kind = E::Cos}, E::ModulusPlus, true)},
         0.0},
    };
    for (const auto& [terms, freeTerm] : equations) {
        Tab tab;
        tab.commit(terms, freeTerm);
        QVERIFY(tab.solve() > 0);
        for (int r = 1; r <= tab.workspace->Roots.TrigRootCount; ++r) {
            const TrigPoint at =
                TrigValue(tab.workspace->Equation, tab.workspace->Roots.Root.at(r).x);
            // Captions show three places, so a root that is slightly off could pass them; here x
            // itself is put back into the equation. The bound scales with Magnitude because a
            // coefficient of 0.02 makes the values small everywhere.
            QVERIFY2(std::fabs(at.Value) < 1e-6 * at.Magnitude, qPrintable(QString::number(r)));
        }
    }
}

void TestTrigSolve::solvesTheCommittedEquation() {
    Tab tab;
    // An earlier commit with a third term leaves it behind in its slots.
    tab.commit({Term{}, Empty, Term{.coefficient = 5.0, .kind = E::Cos}}, -0.5);
    tab.commit({Term{}, Empty}, 0.0);
    // Confirms that the leftover is really there; without it the test would prove nothing about
    // ignoring slots past the last term.
    QCOMPARE(tab.workspace->Equation.FunctionKind.at(3), E::Cos);
    QCOMPARE(tab.solve(), 7);
    QCOMPARE(tab.captions(), (QStringList{"-3p", "-2p", "-p", "0", "p", "2p", "3p"}));
}

void TestTrigSolve::rootsKeepTheColumnsOfTheirRuns() {
    Tab tab;
    tab.commit({Term{.coefficient = 0.02}, Empty}, -0.021);
    tab.solve();
    // The runs around the tops at -3,5 pi, -1,5 pi, 0,5 pi and 2,5 pi are kept
    // (the first from the start of the walk), but hold no root.
    const TrigRootBrackets& brackets = tab.workspace->Brackets;
    QCOMPARE(brackets.BracketCount, 4);
    QCOMPARE(tab.workspace->Roots.TrigRootCount, 0);
    constexpr int HalfRun = 20;
    const int cx = tab.field.cx();
    // The tops in columns: -3.5 * 80 = -280, -1.5 * 80 = -120, 0.5 * 80 = 40 and 2.5 * 80 = 200.
    const QList<int> tops{cx - 280, cx - 120, cx + 40, cx + 200};
    for (int k = 1; k <= 4; ++k) {
        // The first run would begin at cx - 300, but the walk starts at cx - 280 and cuts it
        // there.
        QCOMPARE(brackets.RunFirst.at(k), std::max(tops[k - 1] - HalfRun, cx - 280));
        QCOMPARE(brackets.RunLast.at(k), tops[k - 1] + HalfRun);
        // Equal ends mark a run that covers a tick, so there is no interval to halve.
        QCOMPARE(brackets.RootLeft.at(k), brackets.RootRight.at(k));
    }

    // A root its run holds alone is measured at the run's end.
    Tab sine;
    sine.commit({Term{}, Empty});
    sine.solve();
    for (int r = 1; r <= 7; ++r) {
        QVERIFY(sine.workspace->Roots.RunEnd.at(r));
        // Root 4 is x = 0 at the centre column, and neighbouring roots are pi, 80 columns, apart.
        QCOMPARE(sine.workspace->Roots.Column.at(r), sine.field.cx() + (r - 4) * 80);
    }

    // Roots that share a run, or lie in none, at their own columns.
    Tab pairs;
    pairs.commit({Term{.power = 2.0}, Empty}, -0.0001);
    QCOMPARE(pairs.solve(), 14);
    for (int r = 1; r <= 14; ++r) {
        QVERIFY(!pairs.workspace->Roots.RunEnd.at(r));
        // The integer division (r + 1) / 2 gives roots 1 and 2 the same whole multiple, 3 and 4
        // the next. Both lie 0.003 pi, a quarter of a column, from it and so share its column.
        QCOMPARE(pairs.workspace->Roots.Column.at(r), pairs.field.cx() + ((r + 1) / 2 - 4) * 80);
    }
    Tab poles;
    poles.commit({Term{.kind = E::Tg}, Empty}, -100.0);
    QCOMPARE(poles.solve(), 7);
    for (int r = 1; r <= 7; ++r) {
        QVERIFY(!poles.workspace->Roots.RunEnd.at(r));
        // Root 1 is -2,503p, which falls on column -200 from the centre: (1 - 4) * 80 + 40.
        QCOMPARE(poles.workspace->Roots.Column.at(r), poles.field.cx() + (r - 4) * 80 + 40);
    }
}

void TestTrigSolve::begin_data() {
    QTest::addColumn<bool>("ready");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<bool>("random");
    QTest::addColumn<QList<ColorRef>>("history");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<ColorRef>("color");

    const auto ready = static_cast<int>(TrigSolveStart::Ready);
    const auto used = static_cast<int>(TrigSolveStart::ColorUsed);
    const QList<ColorRef> none;
    QList<ColorRef> full;
    for (int k = 1; k <= TrigPlotHistory::GraphSlots; ++k) {
        full << rgbColor(k, k, k);
    }
    // The missing equation is reported before a colour is picked: the workspace keeps Chosen
    // although a random colour is offered.
    QTest::newRow("no equation") << false << true << true << none
                                 << static_cast<int>(TrigSolveStart::NoEquation) << Chosen;
    QTest::newRow("red while no colour was chosen")
        << true << false << false << none << ready << Colors::Red;
    QTest::newRow("the chosen colour") << true << true << false << none << ready << Chosen;
    QTest::newRow("the random colour before the chosen one")
        << true << true << true << none << ready << Drawn;
    // A refused colour is still written to the workspace, so the color column holds what begin()
    // tried, not what was drawn.
    QTest::newRow("red used") << true << false << false << QList<ColorRef>{Chosen, Colors::Red}
                              << used << Colors::Red;
    QTest::newRow("the random colour used")
        << true << false << true << QList<ColorRef>{Drawn} << used << Drawn;
    QTest::newRow("a 51st graph: its colour is not on record")
        << true << true << false << full << ready << Chosen;
    // Dropping one entry before adding Chosen keeps the list at 50, so the history still has room
    // to record it.
    QTest::newRow("a colour among the 50 on record")
        << true << true << false << (full.mid(1) << Chosen) << used << Chosen;
}

void TestTrigSolve::begin() {
    QFETCH(bool, ready);
    QFETCH(bool, chosen);
    QFETCH(bool, random);
    QFETCH(QList<ColorRef>, history);
    QFETCH(int, outcome);
    QFETCH(ColorRef, color);

    Tab tab;
    TrigWorkspace& workspace = *tab.workspace;
    if (ready) {
        tab.commit({Term{}, Empty});
    }
    if (chosen) {
        workspace.TrigColorChosen = true;
        workspace.TrigGraphColor = Chosen;
    }
    for (const ColorRef recorded : history) {
        workspace.PlotHistory.append(recorded);
    }
    tab.field.field.canvas().setPenColor(Colors::Black);

    const auto start =
        TrigSolve::begin(workspace, tab.field.field, random ? std::optional(Drawn) : std::nullopt);
    QCOMPARE(static_cast<int>(start), outcome);
    QCOMPARE(workspace.TrigGraphColor, color);
    // begin() does not record the graph; the count grows in the drawing step.
    QCOMPARE(workspace.PlotHistory.TrigGraphCount, history.size());
    const bool isReady = start == TrigSolveStart::Ready;
    // The pen was set to black beforehand, so a refusal must leave it black, and a ready start
    // must have changed it.
    QCOMPARE(tab.field.field.canvas().penColor(), isReady ? color : Colors::Black);
}

void TestTrigSolve::solveRecordsTheGraphAndDrawsInItsColour() {
    Tab tab;
    tab.commit({Term{.kind = E::Cos}, Empty});
    tab.workspace->TrigColorChosen = true;
    tab.workspace->TrigGraphColor = Chosen;
    // cos x is 0 at the odd multiples of pi/2, and the roots at the field's edges, -3.5 pi and 3.5
    // pi, count too: eight in all.
    QCOMPARE(tab.solve(), 8);
    QCOMPARE(tab.workspace->PlotHistory.TrigGraphCount, 1);
    QCOMPARE(tab.workspace->PlotHistory.latestColor(), Chosen);
    QVERIFY(tab.field.countOf(Chosen) > 641);

    // The same colour again, also after the field was cleared.
    tab.field.rebuild();
    // The history outlives the field's contents, so begin() refuses the colour and the solve ends
    // before anything is drawn or recorded.
    QCOMPARE(tab.solve(), -1);
    QCOMPARE(tab.field.countOf(Chosen), 0);
    QCOMPARE(tab.workspace->PlotHistory.TrigGraphCount, 1);
}

KURVINEL_TEST_MAIN(TestTrigSolve)
#include "tst_trigsolve.moc"
