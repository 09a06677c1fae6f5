/*
 * Drives AlgebraicSolver through its click handlers and checks the listed roots, the plot history,
 * the field's pixels and the dialogs shown. A typical test commits terms to the workspace's
 * equation, clicks solve, then reads the labels of korni and the names recorded by the dialog
 * script. Dialog answers must be queued before the click that opens the dialog, because they run
 * during that click. The precision question is settled first too, either by answerPrecision or by
 * noMoreAsking. Each test builds its own Tab, so history, colours and settings start afresh.
 */
#include "algebra/forms/algebraicsolver.h"
#include "messages/messagedialogs.h"
#include "platform/numbers.h"
#include "roots/forms/tformotvet.h"
#include "settings/tformtoch.h"
#include "tests/algebra/model/equationcommit.h"
#include "tests/support/dialogscript.h"
#include "tests/support/fieldfixture.h"
#include "tests/support/gestures.h"
#include "tests/support/testmain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>

namespace {

// Differs from Colors::Red, so a graph drawn in it can be told from one that ignored the chosen
// colour.
constexpr ColorRef Blue = rgbColor(20, 40, 190);

// The algebraic tab as the main window wires it: the precision dialog behind
// askPrecision, the random-colour box behind a flag.
struct Tab {
    // Members are built in the order written. The script and the messages need the runner, and the
    // solver's initialiser uses nearly everything above it, so the solver has to stay last.
    ModalRunner runner;
    DialogScript script{runner};
    MessageDialogs messages{runner};
    AlgebraicField field;
    AlgebraicWorkspace workspace;
    TFormKorni korni;
    TFormOtvet otvet;
    TFormToch toch{field.settings, runner, messages};
    // Read by the solver's lambda at the time of the call, so a test may set it after the Tab is
    // built.
    bool randomTicked = false;
    // Both lambdas capture this, so a Tab must stay where it was built: a copy's solver would
    // still use the old Tab's flag and dialog.
    AlgebraicSolver solver{runner,
                           messages,
                           workspace,
                           field.field,
                           field.scale,
                           field.settings,
                           field.userScale,
                           korni,
                           otvet,
                           [this] { return randomTicked; },
                           [this] { runner.run(toch); }};

    // A term is a coefficient and its power, with FreeExp marking the constant: {{1, 2}, {-2,
    // FreeExp}} is x² − 2.
    void commit(const QList<RawTerm>& terms) { commitEquation(workspace.Equation, terms); }
    void solve(const QList<RawTerm>& terms) {
        commit(terms);
        solver.ButtonChislClick();
    }
    // Reads the labels without opening the dialog. They are numbered from 1, so the loop includes
    // the count itself.
    QStringList lines() const {
        QStringList texts;
        for (int k = 1; k <= korni.rootLabelCount(); ++k) {
            texts << korni.rootLabel(k)->text();
        }
        return texts;
    }
    // Leaves the settings as an accepted precision dialog with its box ticked would. Writing them
    // directly also allows 0 digits, which the dialog itself refuses.
    void noMoreAsking(int digits) {
        field.settings.DontAskPrecision = true;
        field.settings.PrecisionDigits = digits;
    }
};

} // namespace

// Qt Test pairs a slot ending in _data with the slot of the same name without the suffix and runs
// that one once for each row.
class TestAlgebraicSolver : public QObject {
    Q_OBJECT
private slots:
    void withoutEquationEveryStepRefuses();
    void solveListsTheRootsAndTheButtonShowsThem();
    void answerWritesTheListedRootsExactly();
    void answerLineWritesSignPairsOnce_data();
    void answerLineWritesSignPairsOnce();
    void answerListsTheRootsOnASegment_data();
    void answerListsTheRootsOnASegment();
    void answerBeforeASolveSaysNoRoots();
    void precisionDialog_data();
    void precisionDialog();
    void secondSolveReplacesTheList();
    void noRootsIsReportedTwiceAndKeepsTheOldList();
    void usedColourIsRefusedAndTheSearchGoesOn();
    void randomColourGivesEveryGraphItsOwn();
    void clearingEmptiesTheWorkspace();
    void rePlottedEquationKeepsItsRoots();
    void chosenColourSurvivesARePlot();
    void graphBeyondTheTableIsRefused();
    void listHoldsEveryRootInView_data();
    void listHoldsEveryRootInView();
    void aLongListStaysOnTheScreen();
    void undoListsTheRootsOfTheGraphNowOnTop();
    void identityIsToldOnSolvingAndOnTheRootsButton();
    void multipleRootIsListedOnce();
};

// One click yields three messages, FormError5 first and then FormError2 twice. FormToch is not
// among them, although asking is on by default, so without an equation the solve doesn't get as
// far as the precision question.
void TestAlgebraicSolver::withoutEquationEveryStepRefuses() {
    Tab tab;
    tab.solver.ButtonChislClick();
    QCOMPARE(tab.script.shownNames(), (QStringList{"FormError5", "FormError2", "FormError2"}));
    QCOMPARE(tab.workspace.History.GraphCount, 0);
    QVERIFY(tab.script.finished());
}

void TestAlgebraicSolver::answerWritesTheListedRootsExactly() {
    Tab tab;
    // Three digits are accepted, yet the answer is expected as √2 and not as 1,414: the precision
    // shapes the list of roots, not the exact answer.
    answerPrecision(tab.script, "3");
    tab.solve({{1, 2}, {-2, FreeExp}});
    QStringList lines;
    QString spoken;
    // Opens the answer from within the roots list. This expectation stands before the one for
    // FormOtvet because the dialogs come in that order.
    tab.script.expect("FormKorni", [](QDialog& dialog) {
        Gesture::click(dialog, "ButtonOtvet");
        Gesture::click(dialog, "ButtonOK");
    });
    tab.script.expect("FormOtvet", [&](QDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Ответ"));
        // The cast gives access to lines(), which QDialog lacks; it holds because FormOtvet is the
        // TFormOtvet of the Tab.
        lines = static_cast<TFormOtvet&>(dialog).lines();
        // If the label is missing, spoken stays empty and the comparison below reports it, where
        // an unchecked pointer would crash the test.
        if (const auto* label = dialog.findChild<QLabel*>("AnswerRoot2")) {
            spoken = label->accessibleName();
        }
        Gesture::click(dialog, "ButtonCopy");
        Gesture::click(dialog, "ButtonOK");
    });
    tab.solver.ButtonKorniClick();
    QVERIFY(tab.script.finished());
    // In the list's order: the root with +√D first.
    QCOMPARE(lines.mid(0, 4),
             (QStringList{"Уравнение: x^2 − 2 = 0", "Корни на экране:", "x = √2", "x = −√2"}));
    QCOMPARE(lines.at(4), QStringLiteral("Ответ: x = ±√2"));
    QCOMPARE(lines.back(), TFormOtvet::ProofNote);
    QCOMPARE(spoken, QStringLiteral("x = минус корень из 2"));
    // The copy button, the dialog and printedAnswer() must agree line for line, so that none of
    // the three drifts from the others.
    QCOMPARE(QGuiApplication::clipboard()->text(), lines.join(QLatin1Char('\n')));
    QCOMPARE(tab.solver.printedAnswer(), lines);
}

void TestAlgebraicSolver::answerLineWritesSignPairsOnce_data() {
    QTest::addColumn<QList<RawTerm>>("terms");
    QTest::addColumn<QString>("expected");

    // Factors as (x² − 1)(x² − 4), so four roots shrink to two ± entries, the pair nearer zero
    // first.
    QTest::newRow("x⁴ − 5x² + 4: the pairs as |x| grows")
        << QList<RawTerm>{{1, 4}, {-5, 2}, {4, FreeExp}} << QStringLiteral("Ответ: x = ±1, x = ±2");
    // x(x² − 2): zero has no partner and is written without a sign.
    QTest::newRow("x³ − 2x") << QList<RawTerm>{{1, 3}, {-2, 1}}
                             << QStringLiteral("Ответ: x = 0, x = ±√2");
    // This pair lies evenly around 1/2 and not around zero, so the ± has to stand inside the
    // fraction.
    QTest::newRow("x² − x − 1") << QList<RawTerm>{{1, 2}, {-1, 1}, {-1, FreeExp}}
                                << QStringLiteral("Ответ: x = (1 ± √5)/2");
}

void TestAlgebraicSolver::answerLineWritesSignPairsOnce() {
    QFETCH(QList<RawTerm>, terms);
    QFETCH(QString, expected);
    Tab tab;
    answerPrecision(tab.script, "3");
    tab.solve(terms);
    QStringList lines;
    tab.script.expect("FormOtvet", [&](QDialog& dialog) {
        lines = static_cast<TFormOtvet&>(dialog).lines();
        Gesture::click(dialog, "ButtonOK");
    });
    // Opens the answer directly, without passing through the roots list.
    tab.solver.ButtonOtvetClick();
    QVERIFY(tab.script.finished());
    // The filter keeps each line that starts with the prefix, so comparing with a one-element list
    // also proves that the answer line appears only once.
    const QStringList answer = lines.filter(QRegularExpression(QStringLiteral("^Ответ: ")));
    QCOMPARE(answer, QStringList{expected});
}

void TestAlgebraicSolver::answerListsTheRootsOnASegment_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("expected");

    // √2 is about 1,41421 and lies inside; −√2 lies left of 0 and is dropped.
    QTest::newRow("[0; 2]") << "0"
                            << "2" << QStringList{"x = √2"};
    // Mixes a negative fraction with a decimal comma in one segment. The roots come left to right
    // here, while the list of the same equation puts √2 first.
    QTest::newRow("[−3/2; 1,5]") << "-3/2"
                                 << "1,5" << QStringList{"x = −√2", "x = √2"};
    // 1,4143 is less than 0,0001 above √2, so the segment starts just past the root and has to
    // miss it.
    QTest::newRow("[√2 as a decimal; 5]: no root") << "1,4143"
                                                   << "5" << QStringList{"На отрезке корней нет."};
    // Reversed ends are reported and not swapped: from 0 to 2 the same equation would give √2.
    QTest::newRow("ends the wrong way round")
        << "2"
        << "0" << QStringList{"Начало отрезка больше его конца."};
    QTest::newRow("no number") << "два"
                               << "3"
                               << QStringList{"Концы отрезка — числа, например 1,5 или -7/2."};
}

void TestAlgebraicSolver::answerListsTheRootsOnASegment() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, expected);
    Tab tab;
    answerPrecision(tab.script, "3");
    tab.solve({{1, 2}, {-2, FreeExp}});
    QStringList segment;
    // The lambda runs inside ButtonOtvetClick below, so the locals it captures by reference are
    // still alive and segment is filled when that call returns.
    tab.script.expect("FormOtvet", [&](QDialog& dialog) {
        Gesture::type(dialog, "EditOt", from);
        Gesture::type(dialog, "EditDo", to);
        Gesture::click(dialog, "ButtonSegment");
        // Collected while the dialog is open and before OK. Only labels named with the Segment
        // prefix belong to this result; the other labels of the dialog are passed over.
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->objectName().startsWith("Segment")) {
                segment << label->text();
            }
        }
        Gesture::click(dialog, "ButtonOK");
    });
    tab.solver.ButtonOtvetClick();
    QCOMPARE(segment, expected);
}

// With nothing solved the button gives the no-roots message alone, and the answer dialog doesn't
// open.
void TestAlgebraicSolver::answerBeforeASolveSaysNoRoots() {
    Tab tab;
    tab.solver.ButtonOtvetClick();
    QCOMPARE(tab.script.shownNames(), QStringList{"FormError2"});
}

void TestAlgebraicSolver::solveListsTheRootsAndTheButtonShowsThem() {
    Tab tab;
    answerPrecision(tab.script, "3");
    tab.solve({{1, 2}, {-2, FreeExp}});
    QCOMPARE(tab.field.settings.PrecisionDigits, 3);
    QCOMPARE(tab.lines(), (QStringList{"1,414", "-1,414"}));
    // Two roots need a height of 140; the tests below expect 116 for one root and for an empty
    // list, so the second line adds 24.
    QCOMPARE(tab.korni.size(), QSize(245, 140));
    // Solving only fills the list; showing it is left to the roots button.
    QVERIFY(!tab.korni.isVisible());

    QStringList listed;
    tab.script.expect("FormKorni", [&](QDialog& dialog) {
        for (int k = 1; k <= 2; ++k) {
            listed << dialog.findChild<QLabel*>(QStringLiteral("RootLabel%1").arg(k))->text();
        }
        Gesture::click(dialog, "ButtonOK");
    });
    tab.solver.ButtonKorniClick();
    QCOMPARE(listed, (QStringList{"1,414", "-1,414"}));
    // shownNames() holds the answered dialogs as well: FormToch from the solve, then FormKorni
    // from the button.
    QCOMPARE(tab.script.shownNames(), (QStringList{"FormToch", "FormKorni"}));
    QVERIFY(tab.script.finished());
    QVERIFY(tab.script.unexpected().isEmpty());
}

void TestAlgebraicSolver::precisionDialog_data() {
    QTest::addColumn<bool>("dontAsk");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("asked, OK with 4 places")
        << false << "ButtonOK" << QStringList{"FormToch"} << QStringList{"1,4142", "-1,4142"};
    // The handler types 4 before it cancels, so the row also proves that the typed number is
    // dropped. PrecisionDigits is still 0, which rounds 1,414 to 1, and the solve goes on
    // regardless.
    QTest::newRow("asked, cancelled: the digits so far (0)")
        << false << "ButtonOtmena" << QStringList{"FormToch"} << QStringList{"1", "-1"};
    // No dialog is expected, so the button name stays empty and unused.
    QTest::newRow("not asked: the last accepted digits (2)")
        << true << "" << QStringList{} << QStringList{"1,41", "-1,41"};
}

void TestAlgebraicSolver::precisionDialog() {
    QFETCH(bool, dontAsk);
    QFETCH(QString, button);
    QFETCH(QStringList, dialogs);
    QFETCH(QStringList, expected);
    Tab tab;
    if (dontAsk) {
        tab.noMoreAsking(2);
    } else {
        tab.script.expect("FormToch", [button](QDialog& dialog) {
            Gesture::type(dialog, "Edit10", "4");
            Gesture::click(dialog, button);
        });
    }
    tab.solve({{1, 2}, {-2, FreeExp}});
    QCOMPARE(tab.script.shownNames(), dialogs);
    QCOMPARE(tab.lines(), expected);
}

void TestAlgebraicSolver::secondSolveReplacesTheList() {
    Tab tab;
    tab.noMoreAsking(5);
    // Without random colours the second graph would come in the first one's colour and be refused,
    // as usedColourIsRefusedAndTheSearchGoesOn shows.
    tab.randomTicked = true;
    tab.solve({{1, 2}, {-4, FreeExp}});
    // Five digits are an upper limit and not a fixed width: whole roots are listed without
    // trailing zeros.
    QCOMPARE(tab.lines(), (QStringList{"2", "-2"}));
    tab.solve({{1, 3}, {-2, FreeExp}});
    QCOMPARE(tab.lines(), QStringList{"1,25992"});
    QCOMPARE(tab.korni.size(), QSize(245, 116));
    // One label for the root and one that isn't a root label. A label left over from the first
    // solve would raise the count.
    QCOMPARE(tab.korni.findChildren<QLabel*>().size(), 2);
    QVERIFY(!tab.workspace.RootsCleared);
}

void TestAlgebraicSolver::noRootsIsReportedTwiceAndKeepsTheOldList() {
    Tab tab;
    tab.noMoreAsking(3);
    tab.randomTicked = true;
    tab.solve({{1, 2}, {-2, FreeExp}});
    tab.solve({{1, 2}, {1, FreeExp}});
    // Both the search and the refinement report the missing roots, hence the same message twice.
    QCOMPARE(tab.script.shownNames(), (QStringList{"FormError2", "FormError2"}));
    // The graph of x² + 1 is still recorded, but with the marker in place of a count. Record 1
    // keeps its 2 roots, and the visible list still belongs to it.
    QCOMPARE(tab.workspace.History.Records.at(2).RootCount, PlotRecord::NoRootsMarker);
    QCOMPARE(tab.workspace.History.Records.at(1).RootCount, 2);
    QCOMPARE(tab.lines(), (QStringList{"1,414", "-1,414"}));
}

// The refused plot leaves the equation as the last plot normalised it, and the
// search finds the graph that has the refused colour.
void TestAlgebraicSolver::usedColourIsRefusedAndTheSearchGoesOn() {
    Tab tab;
    tab.noMoreAsking(3);
    tab.solve({{1, 2}, {-2, FreeExp}});
    // Random colours are off and none is chosen, so this graph asks for the colour the first one
    // already has.
    tab.solve({{1, 3}, {-2, FreeExp}});
    QCOMPARE(tab.script.shownNames(), QStringList{"FormErrorColor"});
    QCOMPARE(tab.workspace.History.GraphCount, 1);
    // The roots are those of x² − 2. The cube root of 2 would show as 1,26, so its absence proves
    // that the refused equation was not the one searched.
    QCOMPARE(tab.lines(), (QStringList{"1,414", "-1,414"}));
}

void TestAlgebraicSolver::randomColourGivesEveryGraphItsOwn() {
    Tab tab;
    tab.noMoreAsking(3);
    tab.randomTicked = true;
    tab.solve({{1, 2}, {-2, FreeExp}});
    tab.solve({{1, 3}, {-2, FreeExp}});
    QVERIFY(tab.script.shownNames().isEmpty());
    const ColorRef first = tab.workspace.History.Records.at(1).Color;
    const ColorRef second = tab.workspace.History.Records.at(2).Color;
    QVERIFY(first != second);
    for (ColorRef color : {first, second}) {
        // Checked after the second solve, so the first graph must still have pixels in its own
        // colour once the second is drawn.
        QVERIFY(color != Colors::Red);
        QVERIFY(tab.field.countOf(color) > 0);
    }
    // The cube root of 2 is 1,25992…, which rounds to 1,260 at three digits and is listed without
    // the zero.
    QCOMPARE(tab.lines(), QStringList{"1,26"});
}

void TestAlgebraicSolver::clearingEmptiesTheWorkspace() {
    Tab tab;
    tab.noMoreAsking(3);
    tab.solve({{1, 2}, {-2, FreeExp}});
    tab.solver.N2NewPoleClick();
    QCOMPARE(tab.korni.rootLabelCount(), 0);
    QCOMPARE(tab.korni.size(), QSize(245, 116));
    QCOMPARE(tab.workspace.History.GraphCount, 0);
    // The colour of the emptied record goes back to 0 as well, so it no longer counts as used.
    QCOMPARE(tab.workspace.History.Records.at(1).Color, ColorRef(0));
    QCOMPARE(tab.workspace.History.Records.at(1).RootCount, 0);
    QCOMPARE(tab.field.countOf(Colors::Red), 0);
    QVERIFY(tab.workspace.RootsCleared);
    // Clearing leaves the two intervals found for x² − 2 in place. RootsCleared is what tells that
    // they no longer count, and the roots button below reports no roots in spite of them.
    QCOMPARE(tab.workspace.Intervals.IntervalCount, 2);
    tab.solver.ButtonKorniClick();
    QCOMPARE(tab.script.shownNames(), QStringList{"FormError2"});

    // The equation is still given, and red may be used again.
    tab.script.clearShown();
    // Solves without a new commit, which works only if clearing has kept the equation.
    tab.solver.ButtonChislClick();
    QVERIFY(tab.script.shownNames().isEmpty());
    QCOMPARE(tab.lines(), (QStringList{"1,414", "-1,414"}));
    QVERIFY(!tab.workspace.RootsCleared);
}

void TestAlgebraicSolver::rePlottedEquationKeepsItsRoots() {
    Tab tab;
    tab.noMoreAsking(3);
    tab.randomTicked = true;
    tab.solve({{1, 2}, {-2, FreeExp}});
    tab.solve({{2, 1}, {-1, FreeExp}});
    const int pixelsBefore = tab.field.countOf(tab.workspace.History.Records.at(1).Color);
    tab.solve({{1, 2}, {-2, FreeExp}});
    QVERIFY(tab.script.shownNames().isEmpty());
    QCOMPARE(tab.lines(), (QStringList{"1,414", "-1,414"}));
    // A repeated equation adds no third record, and its roots are listed from the graph already
    // there.
    QCOMPARE(tab.workspace.History.GraphCount, 2);
    QCOMPARE(tab.workspace.History.Records.at(1).RootCount, 2);
    QCOMPARE(tab.field.countOf(tab.workspace.History.Records.at(1).Color), pixelsBefore);
    // No pixel has the workspace's current colour, so the repeated solve drew nothing with it.
    QCOMPARE(tab.field.countOf(tab.workspace.GraphColor), 0);
}

void TestAlgebraicSolver::chosenColourSurvivesARePlot() {
    Tab tab;
    tab.noMoreAsking(3);
    tab.solve({{1, 2}, {-2, FreeExp}});
    // Stands in for the colour dialog's OK, which stores a colour together with its chosen flag.
    tab.workspace.GraphColor = Blue;
    tab.workspace.GraphColorChosen = true;
    tab.solve({{1, 2}, {-2, FreeExp}});
    // The repeated equation draws nothing, so Blue stays unused and is free for x³ − 2, the next
    // new graph.
    QCOMPARE(tab.workspace.GraphColor, Blue);
    QCOMPARE(tab.lines(), (QStringList{"1,414", "-1,414"}));
    tab.solve({{1, 3}, {-2, FreeExp}});
    QCOMPARE(tab.workspace.History.Records.at(2).Color, Blue);
    QCOMPARE(tab.lines(), QStringList{"1,26"});
    QVERIFY(tab.script.shownNames().isEmpty());
}

void TestAlgebraicSolver::graphBeyondTheTableIsRefused() {
    Tab tab;
    tab.noMoreAsking(3);
    AlgebraicWorkspace& ws = tab.workspace;
    for (int k = 1; k <= PlotHistory::Capacity; ++k) {
        // Each record gets a colour of its own through k, so the refusal can't come from a colour
        // clash.
        ws.History.Records.at(k).Color = rgbColor(k, 2, 3);
        ws.History.Records.at(k).RootCount = 1;
        ws.History.Records.at(k).Roots.at(1) = k;
    }
    // The count and the last plot's number are set along with the records; otherwise the history
    // would still look empty to the solver.
    ws.History.GraphCount = PlotHistory::Capacity;
    ws.LastPlotRecord = PlotHistory::Capacity;
    tab.randomTicked = true;
    tab.solve({{1, 2}, {-2, FreeExp}});

    // Nothing drawn, no run on the axis row: the roots are listed all the
    // same, left to right.
    QCOMPARE(tab.script.shownNames(), QStringList{"MessageBox"});
    // The text is compared too, because the name MessageBox alone doesn't tell which notice was
    // shown.
    QCOMPARE(tab.script.shown().front().text, AlgebraicSolver::historyFullText());
    QCOMPARE(tab.lines(), (QStringList{"-1,414", "1,414"}));
    QCOMPARE(ws.History.GraphCount, PlotHistory::Capacity);
    // The last record still holds the single root 100 given by the loop, so the refused graph has
    // not overwritten it.
    QCOMPARE(ws.History.Records.at(PlotHistory::Capacity).RootCount, 1);
    QCOMPARE(ws.History.Records.at(PlotHistory::Capacity).Roots.at(1), 100.0);
}

// Through the real solve: "no roots" exactly when there is no root, whatever
// runs the search found; the list in the runs' order; the record holds the list.
void TestAlgebraicSolver::listHoldsEveryRootInView_data() {
    QTest::addColumn<QList<RawTerm>>("terms");
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<QStringList>("lines");

    // The two roots are far apart, and each has its own run. The list follows the runs, which puts
    // the positive root first.
    QTest::newRow("x² − 2: two runs, +√D first")
        << QList<RawTerm>{{1, 2}, {-2, FreeExp}} << QStringList{} << QStringList{"1,41", "-1,41"};
    // Multiplied out this is x³ + 0,99x² − 5,02x + 3,03. Two digits are just enough to keep 1 and
    // 1,01 apart in the list.
    QTest::newRow("(x − 1)(x − 1,01)(x + 3): a close pair in one run")
        << QList<RawTerm>{{1, 3}, {0.99, 2}, {-5.02, 1}, {3.03, FreeExp}} << QStringList{}
        << QStringList{"-3", "1", "1,01"};
    // The roots are (400 ± 200) / 20000, so 0,03 and 0,01. Between them the curve only dips to −1
    // at x = 0,02, and the list still has to hold both, left to right.
    QTest::newRow("10000x² − 400x + 3: no run, two roots, no message")
        << QList<RawTerm>{{10000, 2}, {-400, 1}, {3, FreeExp}} << QStringList{}
        << QStringList{"0,01", "0,03"};
    // The curve never falls below 0,1, near enough to the axis to give a run but with no root
    // behind it. A run alone must not count as a root.
    QTest::newRow("x⁴ + 0,1: a run without a root, the message twice")
        << QList<RawTerm>{{1, 4}, {0.1, FreeExp}} << QStringList{"FormError2", "FormError2"}
        << QStringList{};
    // The root 12 exists but lies outside the visible part of the axis, so it is reported like a
    // missing one.
    QTest::newRow("x − 12: beyond the field")
        << QList<RawTerm>{{1, 1}, {-12, FreeExp}} << QStringList{"FormError2", "FormError2"}
        << QStringList{};
}

void TestAlgebraicSolver::listHoldsEveryRootInView() {
    QFETCH(QList<RawTerm>, terms);
    QFETCH(QStringList, dialogs);
    QFETCH(QStringList, lines);
    Tab tab;
    tab.noMoreAsking(2);
    tab.solve(terms);
    QCOMPARE(tab.script.shownNames(), dialogs);
    QCOMPARE(tab.lines(), lines);
    const PlotRecord& record = tab.workspace.History.Records.at(1);
    if (lines.isEmpty()) {
        // The marker differs from the 0 of a cleared record, so a solved equation without roots
        // can be told from an empty place in the table.
        QCOMPARE(record.RootCount, PlotRecord::NoRootsMarker);
    } else {
        QCOMPARE(record.RootCount, lines.size());
        for (int k = 1; k <= lines.size(); ++k) {
            // The record holds the rounded value, the same as the text: 1,41 for √2 at two digits.
            // The records count from 1 and the lines from 0, hence k - 1.
            QCOMPARE(record.Roots.at(k), Numbers::strToFloat(lines[k - 1]));
        }
    }
    QCOMPARE(tab.solver.hasRootsToShow(), !lines.isEmpty());
}

// x·(x² − 1)…(x² − 10²) has 21 roots in view, each on its line, and the
// dialog stays on the 768 px high screen.
void TestAlgebraicSolver::aLongListStaysOnTheScreen() {
    Tab tab;
    // The roots are whole numbers, so no decimal places are needed to tell them apart.
    tab.noMoreAsking(0);
    tab.solve(WholeRootsToTen);
    QCOMPARE(tab.korni.rootLabelCount(), 21);
    QCOMPARE(tab.lines().front(), QStringLiteral("-10"));
    QCOMPARE(tab.lines().back(), QStringLiteral("10"));
    QCOMPARE(tab.workspace.History.Records.at(1).RootCount, 21);
    QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(tab.korni.geometry()));
}

// The graph now on top lists again every root its solve listed, the close
// pair in one run among them.
void TestAlgebraicSolver::undoListsTheRootsOfTheGraphNowOnTop() {
    Tab tab;
    tab.noMoreAsking(2);
    tab.randomTicked = true;
    tab.solve({{1, 3}, {0.99, 2}, {-5.02, 1}, {3.03, FreeExp}});
    // Kept as text before the second solve replaces the labels, to be compared with what undo
    // brings back.
    const QStringList cubic = tab.lines();
    tab.solve({{1, 2}, {-2, FreeExp}});
    QCOMPARE(tab.lines(), (QStringList{"1,41", "-1,41"}));
    tab.solver.NUndoClick();
    QCOMPARE(tab.lines(), cubic);
    // Pins down the saved list itself; without it two equally wrong lists would pass the
    // comparison above.
    QCOMPARE(cubic, (QStringList{"-3", "1", "1,01"}));
    QVERIFY(tab.solver.hasRootsToShow());
    QVERIFY(tab.script.shownNames().isEmpty());
}

// x − x: the search and the refinement each tell the identity in place of
// "no roots", and so does the roots button.
void TestAlgebraicSolver::identityIsToldOnSolvingAndOnTheRootsButton() {
    Tab tab;
    tab.noMoreAsking(2);
    // Two terms of the same power cancel, so the left side is zero for any x and there is no
    // finite list of roots.
    tab.solve({{1, 1}, {-1, 1}});
    QCOMPARE(tab.script.shownNames(), (QStringList{"MessageBox", "MessageBox"}));
    for (const DialogScript::Shown& shown : tab.script.shown()) {
        QCOMPARE(shown.title, SolverActions::rootsCaption());
        QCOMPARE(shown.text, SolverActions::identityText());
    }
    tab.solver.ButtonKorniClick();
    // The count goes from 2 to 3: the roots button adds one notice of its own and opens no list.
    QCOMPARE(tab.script.shownNames().size(), 3);
    QCOMPARE(tab.script.shown().back().text, SolverActions::identityText());
}

// (x^0,37 − 1)³ written out: the triple root by balls, listed once.
void TestAlgebraicSolver::multipleRootIsListedOnce() {
    Tab tab;
    tab.noMoreAsking(3);
    // With t = x^0,37 this is t³ − 3t² + 3t − 1, zero only at x = 1. The curve is very flat there,
    // about 5e-8 at x = 1,01, and closer to 1 the terms cancel below the rounding of a double, so
    // its computed sign is no guide. A root found twice would add a second "1" to the list.
    tab.solve({{1, 1.11}, {-3, 0.74}, {3, 0.37}, {-1, FreeExp}});
    QVERIFY(tab.script.shownNames().isEmpty());
    QCOMPARE(tab.lines(), QStringList{"1"});
}

// The test class with its Q_OBJECT lives in this .cpp and not in a header, so the moc output has
// to be included by hand below.
KURVINEL_TEST_MAIN(TestAlgebraicSolver)
#include "tst_algebraicsolver.moc"
