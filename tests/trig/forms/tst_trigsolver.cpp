/*
 * Works TrigSolver through its button handlers, with the dialogs answered by a script, and checks
 * the messages, the drawn field, the root list and the exact answer. Tab::solve writes an equation
 * into the workspace and presses the solve button; a solve that goes through asks the precision,
 * draws the graph, notes its colour and fills the root labels of kor1. The roots and answer
 * buttons then work from that result. Dialog answers are scripted before the call that opens the
 * dialog, since the call returns after it has closed. A colour on record is refused, so a test
 * that solves again chooses another first.
 */
#include "messages/messagedialogs.h"
#include "platform/widgets/gesturelabel.h"
#include "roots/forms/tformotvet.h"
#include "settings/tformtoch.h"
#include "tests/support/dialogscript.h"
#include "tests/support/fieldfixture.h"
#include "tests/support/gestures.h"
#include "tests/support/testmain.h"
#include "tests/trig/model/trigterms.h"
#include "trig/forms/tformkor1.h"
#include "trig/forms/trigsolver.h"

#include <QAction>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <memory>

namespace {

using E = TrigEquation;
using namespace TrigTerms;
// Three colours different from each other and from the red a solve uses when none is chosen, for
// tests that draw more than one graph.
constexpr ColorRef Teal = rgbColor(20, 150, 150);
constexpr ColorRef Olive = rgbColor(120, 120, 20);
constexpr ColorRef Plum = rgbColor(140, 40, 140);

// A default Term stands for sin x with coefficient 1. The second place is filled with Empty
// because an equation here has two terms.
const Terms SinX{Term{}, Empty};
// 2sin² x − 3sin x (+ 1).
const Terms Exam{Term{.coefficient = 2, .power = 2}, Term{.coefficient = -3}};

// The texts of the labels named prefix1, prefix2 … in turn.
QStringList labelTexts(const QDialog& dialog, const QString& prefix) {
    QStringList texts;
    for (int k = 1;; ++k) {
        const auto* label = dialog.findChild<QLabel*>(prefix + QString::number(k));
        if (label == nullptr) {
            return texts;
        }
        texts << label->text();
    }
}

// The trigonometric tab as the main window wires it: the precision dialog
// behind askPrecision, the random-colour box behind a flag.
struct Tab {
    // Members are built in the order they stand in and destroyed in reverse. The runner comes
    // first because the script, the messages, the precision dialog and the solver take it; the
    // solver comes last because it is given nearly everything above it. The two lambdas hold this,
    // so a Tab must stay where it was made.
    ModalRunner runner;
    DialogScript script{runner};
    MessageDialogs messages{runner};
    TrigField field;
    std::unique_ptr<TrigWorkspace> workspace = std::make_unique<TrigWorkspace>();
    ProgramSettings settings;
    TFormkor1 kor1;
    TFormOtvet otvet;
    TFormToch toch{settings, runner, messages};
    bool randomTicked = false;
    TrigSolver solver{runner,
                      messages,
                      *workspace,
                      field.field,
                      field.scale,
                      settings,
                      kor1,
                      otvet,
                      [this] { return randomTicked; },
                      [this] { runner.run(toch); }};

    // The flag has to be set with the colour: tests that leave both alone get a red graph.
    void choose(ColorRef color) {
        workspace->TrigColorChosen = true;
        workspace->TrigGraphColor = color;
    }
    // Overwrites the equation in the workspace and solves it at once. The handler returns after
    // the dialogs it opened are closed, so the caller can check the outcome on the next line.
    void solve(const Terms& terms, double freeTerm = 0.0) {
        write(workspace->Equation, terms, freeTerm);
        solver.PDJXPButton1Click();
    }
    // Root labels are numbered from 1 to rootLabelCount(), left to right as the roots grow.
    QStringList captions() const {
        QStringList texts;
        for (int r = 1; r <= kor1.rootLabelCount(); ++r) {
            texts << kor1.rootLabel(r).caption();
        }
        return texts;
    }
};

// The roots kπ of sin x in the range solved, which runs from -3,5π to 3,5π; p stands for π. Whole
// multiples show no decimals even at three places.
const QStringList SinXRoots{"-3p", "-2p", "-p", "0", "p", "2p", "3p"};

} // namespace

// Needed for the Terms column of listHoldsEveryRootInRange.
Q_DECLARE_METATYPE(Terms)

class TestTrigSolver : public QObject {
    Q_OBJECT
private slots:
    void withoutEquationOnlyReports();
    void solveListsTheRootsAndTheButtonShowsThem();
    void answerGivesTheExamAnswer();
    void answerOpensFromTheMenuAndCtrlO();
    void answerAfterRoundingGivesNoExactForm();
    void answerSaysWhenASegmentIsNotSettled();
    void usedColourIsRefusedAlsoAfterClearing();
    void solveWithoutRootsEmptiesTheList();
    void precisionIsAskedOnEverySolve();
    void randomColourWhenTheBoxIsTicked();
    void fiftyFirstGraphIsDrawnWithoutItsColourOnRecord();
    void aFieldFullOfGraphsWaitsForClearing();
    void listHoldsEveryRootInRange_data();
    void listHoldsEveryRootInRange();
    void undoListsTheRootsOfTheGraphNowOnTop();
    void multipleRootsAreListedOnce();
    void identityIsToldOnSolvingAndOnTheRootsButton();
    void unsettledStretchIsToldOnSolvingAndOnTheRootsButton();
};

void TestTrigSolver::withoutEquationOnlyReports() {
    Tab tab;
    tab.script.expect("FormError5");
    // Nothing has written an equation into the workspace. The handler must stop before the
    // precision question, so the script expects no FormToch.
    tab.solver.PDJXPButton1Click();
    QCOMPARE(tab.script.shownNames(), QStringList{"FormError5"});
    QCOMPARE(tab.script.shown().front().text, QStringLiteral("Внимание! Не задано уравнение"));
    QCOMPARE(tab.workspace->PlotHistory.TrigGraphCount, 0);
    QCOMPARE(tab.field.countOf(Colors::Red), 0);
    QVERIFY(tab.script.finished());
}

void TestTrigSolver::answerGivesTheExamAnswer() {
    Tab tab;
    answerPrecision(tab.script, "3");
    // With the free term 1 this is (2sin x − 1)(sin x − 1) = 0, so sin x is 1/2 or 1, which gives
    // the three families checked below.
    tab.solve(Exam, 1);
    QStringList roots;
    QStringList families;
    QStringList segment;
    QString spoken;
    // The click on ButtonOtvet opens FormOtvet while this handler is still running, and the next
    // step of the script answers it. ButtonOK closes the root list after the answer has been
    // closed.
    tab.script.expect("Formkor1", [](QDialog& dialog) {
        Gesture::click(dialog, "ButtonOtvet");
        Gesture::click(dialog, "ButtonOK");
    });
    // The texts are copied out while the dialog is open and compared after it has closed. A
    // QCOMPARE in here would return from the handler alone and leave the dialog's OK unpressed.
    tab.script.expect("FormOtvet", [&](QDialog& dialog) {
        roots = labelTexts(dialog, "AnswerRoot");
        families = labelTexts(dialog, "AnswerFamily");
        // The ends are multiples of π: the segment is [−7π/2; −2π]. It keeps −7π/2, which lies on
        // its end, and −19π/6, about −3,17π; the next root, −11π/6, is about −1,83π and falls
        // outside.
        Gesture::type(dialog, "EditOt", "-7/2");
        Gesture::type(dialog, "EditDo", "-2");
        // Return in the right-hand box must find the segment's roots just as ButtonSegment does.
        QTest::keyClick(dialog.findChild<QLineEdit*>("EditDo"), Qt::Key_Return);
        segment = labelTexts(dialog, "SegmentRoot");
        if (const auto* label = dialog.findChild<QLabel*>("SegmentRoot2")) {
            spoken = label->accessibleName();
        }
        Gesture::click(dialog, "ButtonOK");
    });
    tab.solver.ButtonKor1Click();
    QVERIFY(tab.script.finished());
    QCOMPARE(roots,
             (QStringList{"x = −7π/2", "x = −19π/6", "x = −11π/6", "x = −3π/2", "x = −7π/6",
                          "x = π/6", "x = π/2", "x = 5π/6", "x = 13π/6", "x = 5π/2", "x = 17π/6"}));
    QCOMPARE(families, (QStringList{"x = π/6 + 2πk", "x = π/2 + 2πk", "x = 5π/6 + 2πk"}));
    QCOMPARE(segment, (QStringList{"x = −7π/2", "x = −19π/6"}));
    // The accessible name spells the root out in words, minus sign and fraction included, for a
    // screen reader.
    QCOMPARE(spoken, QStringLiteral("x = минус 19 пи на 6"));
    QVERIFY(tab.solver.printedAnswer().contains("x = −19π/6"));
}

void TestTrigSolver::answerOpensFromTheMenuAndCtrlO() {
    Tab tab;
    answerPrecision(tab.script, "3");
    tab.solve(SinX);
    QStringList menu;
    // Pairs each action's text with its shortcut, so the comparison below fixes the entries, their
    // keys and their order.
    tab.script.expect("Formkor1", [&menu](QDialog& dialog) {
        for (const QAction* action : dialog.actions()) {
            menu << action->text() + " " + action->shortcut().toString();
        }
        Gesture::trigger(dialog, "NAnswer");
        Gesture::click(dialog, "ButtonOK");
    });
    tab.script.expect("FormOtvet");
    tab.solver.ButtonKor1Click();
    QVERIFY(tab.script.finished());
    QCOMPARE(menu, (QStringList{"Копировать корни Ctrl+C", "Ответ... Ctrl+O"}));
}

void TestTrigSolver::answerAfterRoundingGivesNoExactForm() {
    Tab tab;
    answerPrecision(tab.script, "3");
    // sin^1,234 x = 1/2: the solve takes the power 1,23.
    tab.solve({Term{.power = 1.234}, Empty}, -0.5);
    QStringList roots;
    QString warning;
    tab.script.expect("FormOtvet", [&](QDialog& dialog) {
        roots = labelTexts(dialog, "AnswerRoot");
        if (const auto* label = dialog.findChild<QLabel*>("LabelWarning")) {
            warning = label->text();
        }
        Gesture::click(dialog, "ButtonOK");
    });
    tab.solver.ButtonOtvetClick();
    QVERIFY(warning.contains("округлены до двух знаков"));
    // Without this check the loop below would pass on an empty list.
    QVERIFY(!roots.isEmpty());
    for (const QString& root : roots) {
        QVERIFY2(root.startsWith("x ≈ "), qPrintable(root));
    }
}

void TestTrigSolver::answerSaysWhenASegmentIsNotSettled() {
    Tab tab;
    answerPrecision(tab.script, "3");
    // The solve reports the unsettled roots itself, after the precision question, so its message
    // has to be scripted before the answer dialog.
    tab.script.expect("MessageBox");
    // sin(x^50) = 0: its roots crowd beyond the work allowed.
    tab.solve({Term{.argument = {Item{.exponent = 50}}}, Empty});
    QString message;
    QString general;
    QString listNote;
    tab.script.expect("FormOtvet", [&](QDialog& dialog) {
        // A label that is not found leaves its string empty, and the comparison after the dialog
        // fails instead of a null pointer being read.
        if (const auto* label = dialog.findChild<QLabel*>("LabelRootsNote")) {
            listNote = label->text();
        }
        if (const auto* label = dialog.findChild<QLabel*>("LabelGeneral")) {
            general = label->text();
        }
        Gesture::type(dialog, "EditOt", "1");
        Gesture::type(dialog, "EditDo", "2");
        Gesture::click(dialog, "ButtonSegment");
        if (const auto* label = dialog.findChild<QLabel*>("SegmentMessage")) {
            message = label->text();
        }
        Gesture::click(dialog, "ButtonOK");
    });
    tab.solver.ButtonOtvetClick();
    QVERIFY(tab.script.finished());
    QCOMPARE(message, QStringLiteral("Не все корни удалось найти: показаны найденные."));
    QCOMPARE(listNote, message);
    QVERIFY(general.contains("не линеен"));
}

void TestTrigSolver::solveListsTheRootsAndTheButtonShowsThem() {
    Tab tab;
    answerPrecision(tab.script, "3");
    tab.solve(SinX);
    QCOMPARE(tab.script.shownNames(), QStringList{"FormToch"});
    QCOMPARE(tab.settings.PrecisionDigits, 3);
    QCOMPARE(tab.workspace->PlotHistory.latestColor(), Colors::Red);
    QVERIFY(tab.field.countOf(Colors::Red) > 0);
    QCOMPARE(tab.workspace->Roots.TrigRootCount, 7);
    QCOMPARE(tab.captions(), SinXRoots);
    // Seven roots widen the list by 68 px. The button and the label move by half of that, 34,
    // which keeps them centred.
    QCOMPARE(tab.kor1.width(), 244 + 68);
    QCOMPARE(tab.kor1.findChild<QPushButton*>("ButtonOK")->x(), 80 + 34);
    QCOMPARE(tab.kor1.findChild<QLabel*>("Label2")->x(), 48 + 34);

    QStringList seen;
    // Reads the labels that the user would see, in contrast to captions(), which asks the dialog
    // for its roots whether it is shown or not.
    tab.script.expect("Formkor1", [&seen](QDialog& dialog) {
        for (const GestureLabel* label : dialog.findChildren<GestureLabel*>()) {
            if (label->isVisible()) {
                seen << label->caption();
            }
        }
        Gesture::click(dialog, "ButtonOK");
    });
    tab.solver.ButtonKor1Click();
    QCOMPARE(seen, SinXRoots);
    QCOMPARE(tab.script.shownNames().back(), QStringLiteral("Formkor1"));
    // Showing the list changes nothing in it.
    QCOMPARE(tab.captions(), SinXRoots);
    QVERIFY(tab.script.finished());
}

void TestTrigSolver::usedColourIsRefusedAlsoAfterClearing() {
    Tab tab;
    answerPrecision(tab.script, "3");
    tab.solve(SinX);
    // A deep copy: the comparison needs the pixels as they were before the refused solve.
    const QImage drawn = tab.field.field.image().copy();

    tab.script.expect("FormErrorColor");
    // Another equation in the same red. It is refused before the precision question, and the
    // field, the count and the root list stay those of sin x.
    tab.solve({Term{.kind = E::Cos}, Empty});
    QCOMPARE(tab.script.shownNames().back(), QStringLiteral("FormErrorColor"));
    QCOMPARE(tab.field.field.image(), drawn);
    QCOMPARE(tab.workspace->PlotHistory.TrigGraphCount, 1);
    QCOMPARE(tab.captions(), SinXRoots);

    // Empties the drawing but not the colour history, so red is still taken although no red pixel
    // is left.
    tab.field.rebuild();
    tab.script.expect("FormErrorColor");
    tab.solve(SinX);
    QCOMPARE(tab.script.shownNames(),
             (QStringList{"FormToch", "FormErrorColor", "FormErrorColor"}));
    QCOMPARE(tab.field.countOf(Colors::Red), 0);
    QCOMPARE(tab.workspace->PlotHistory.TrigGraphCount, 1);
    QVERIFY(tab.script.finished());
}

void TestTrigSolver::solveWithoutRootsEmptiesTheList() {
    Tab tab;
    // The size and place before any solve, to compare with after the list has grown and shrunk
    // again.
    const QSize rest = tab.kor1.size();
    const int restLeft = tab.kor1.x();
    tab.choose(Teal);
    answerPrecision(tab.script, "3");
    tab.solve(SinX);
    QCOMPARE(tab.kor1.width(), rest.width() + 68);

    tab.choose(Olive);
    answerPrecision(tab.script, "3");
    tab.script.expect("FormError2");
    // 0,02 sin x is at most 0,02, so the left side never gets above −0,001: the graph passes close
    // under the axis without meeting it.
    tab.solve({Term{.coefficient = 0.02}, Empty}, -0.021);
    QCOMPARE(tab.script.shownNames().back(), QStringLiteral("FormError2"));
    QCOMPARE(tab.script.shown().back().text, QStringLiteral("В данном уравнении корней нет"));
    QCOMPARE(tab.workspace->Roots.TrigRootCount, 0);
    QVERIFY(tab.captions().isEmpty());
    QCOMPARE(tab.kor1.size(), rest);
    QCOMPARE(tab.kor1.x(), restLeft);
    // The graph was drawn before the message.
    QVERIFY(tab.field.countOf(Olive) > 0);

    // A third solve starts from the dialog at rest: nothing is undone twice.
    tab.choose(Plum);
    answerPrecision(tab.script, "3");
    tab.solve(SinX);
    QCOMPARE(tab.captions(), SinXRoots);
    QCOMPARE(tab.kor1.width(), rest.width() + 68);
    // Growing by 68 px moves the left edge 34 px to the left, so the dialog stays centred. A rest
    // position undone twice would put it elsewhere.
    QCOMPARE(tab.kor1.x(), restLeft - 34);
    QCOMPARE(tab.kor1.findChild<QPushButton*>("ButtonOK")->x(), 80 + 34);
    QVERIFY(tab.script.finished());
}

void TestTrigSolver::precisionIsAskedOnEverySolve() {
    Tab tab;
    // The solve has to ask in spite of this setting.
    tab.settings.DontAskPrecision = true;
    // Cancel leaves the places at 0: 0,25 pi is written 0p and 0,75 pi 1p.
    tab.script.expect("FormToch", [](QDialog& dialog) { Gesture::click(dialog, "ButtonOtmena"); });
    tab.solve({Term{.coefficient = 2.0, .power = 2.0}, Empty}, -1.0);
    // The roots are the odd multiples of π/4, seven on each side of 0. Rounded to whole numbers,
    // neighbours fall together, as 0,75 and 1,25 both give 1p, yet each root keeps its own entry;
    // −0,25 is written 0p without a sign.
    QCOMPARE(tab.captions(), (QStringList{"-3p", "-3p", "-2p", "-2p", "-1p", "-1p", "0p", "0p",
                                          "1p", "1p", "2p", "2p", "3p", "3p"}));

    tab.choose(Teal);
    answerPrecision(tab.script, "2");
    tab.solve({Term{.coefficient = 2.0, .power = 2.0}, Empty}, -1.0);
    QCOMPARE(tab.script.shownNames(), (QStringList{"FormToch", "FormToch"}));
    // The entries at 6 and 7 are the two roots next to 0, which now differ.
    QCOMPARE(tab.captions().mid(6, 2), (QStringList{"-0,25p", "0,25p"}));
    QVERIFY(tab.script.finished());
}

void TestTrigSolver::randomColourWhenTheBoxIsTicked() {
    Tab tab;
    tab.randomTicked = true;
    answerPrecision(tab.script, "3");
    tab.solve(SinX);
    // The colour drawn differs from run to run, so the test reads it back from the workspace and
    // checks the range of its components.
    const ColorRef color = tab.workspace->TrigGraphColor;
    QCOMPARE(tab.workspace->PlotHistory.latestColor(), color);
    for (const int component : {redOf(color), greenOf(color), blueOf(color)}) {
        QVERIFY(component >= 10 && component <= 199);
    }
    QCOMPARE(tab.field.countOf(Colors::Red), 0);
    QVERIFY(tab.field.countOf(color) > 0);
    QCOMPARE(tab.captions(), SinXRoots);
}

void TestTrigSolver::fiftyFirstGraphIsDrawnWithoutItsColourOnRecord() {
    Tab tab;
    // Fills the history with distinct colours, none of them Teal, so that the next solve finds no
    // free slot and no clash of colour.
    for (int k = 1; k <= TrigPlotHistory::GraphSlots; ++k) {
        tab.workspace->PlotHistory.append(rgbColor(k, 0, 0));
    }
    tab.choose(Teal);
    answerPrecision(tab.script, "3");
    tab.solve(SinX);
    QCOMPARE(tab.script.shownNames(), QStringList{"FormToch"});
    QVERIFY(tab.field.countOf(Teal) > 0);
    QCOMPARE(tab.captions(), SinXRoots);
    QCOMPARE(tab.workspace->PlotHistory.TrigGraphCount, TrigPlotHistory::GraphSlots);
    // A full history cannot store the colour, so it would not be refused later, but latestColor()
    // still gives the colour of the graph just drawn.
    QVERIFY(!tab.workspace->PlotHistory.hasColor(Teal));
    QCOMPARE(tab.workspace->PlotHistory.latestColor(), Teal);
    QVERIFY(tab.script.finished());
}

// The field keeps its graphs for taking them back one by one; a graph beyond
// them waits until "Тригоном.| Очистить" has emptied the field.
void TestTrigSolver::aFieldFullOfGraphsWaitsForClearing() {
    Tab tab;
    // Fills the graphs kept for undo but leaves the colour history empty, so the refusal can come
    // only from the full field.
    for (int k = 1; k <= TrigFieldGraphs::Capacity; ++k) {
        TrigFieldGraphs::Graph graph;
        graph.Color = rgbColor(k, 0, 0);
        tab.workspace->FieldGraphs.append(graph);
    }
    const QImage before = tab.field.field.image().copy();
    tab.choose(Teal);
    tab.script.expect("MessageBox");
    tab.solve(SinX);
    // The message comes before the precision question, and nothing is drawn or recorded. That is
    // why Teal can be used again below.
    QCOMPARE(tab.script.shownNames(), QStringList{"MessageBox"});
    QCOMPARE(tab.script.shown().back().text, TrigSolver::fieldFullText());
    QCOMPARE(tab.field.field.image(), before);
    QCOMPARE(tab.workspace->PlotHistory.TrigGraphCount, 0);

    // After clearing, the field holds no graph, and the same solve goes through as the first one.
    tab.solver.N3Click();
    QCOMPARE(tab.workspace->FieldGraphs.count(), 0);
    answerPrecision(tab.script, "3");
    tab.solve(SinX);
    QVERIFY(tab.field.countOf(Teal) > 0);
    QCOMPARE(tab.captions(), SinXRoots);
    QCOMPARE(tab.workspace->FieldGraphs.count(), 1);
    QVERIFY(tab.script.finished());
}

// Through the real solve: "no roots" exactly when there is no root, whatever
// runs the scan found; at most a hundred roots from the left, all on the screen.
void TestTrigSolver::listHoldsEveryRootInRange_data() {
    QTest::addColumn<Terms>("terms");
    QTest::addColumn<double>("freeTerm");
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<int>("roots");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    // sin x = ±0,01 gives roots about 0,0032π on either side of each kπ, so the seven values of k
    // from −3 to 3 give 14.
    QTest::newRow("sin² x − 0,0001: two roots in every run")
        << Terms{Term{.power = 2.0}, Empty} << -0.0001 << QStringList{"FormToch"} << 14 << "-3,003p"
        << "3,003p";
    // arctg 100 is about 0,497π, and the roots repeat every π. From −2,503π to 3,497π there are
    // seven; the one before, −3,503π, lies just outside the range.
    QTest::newRow("tg x − 100: no run ends on a root, no message")
        << Terms{Term{.kind = E::Tg}, Empty} << -100.0 << QStringList{"FormToch"} << 7 << "-2,503p"
        << "3,497p";
    // The left side misses 0 by 0,0000000005 at its highest, near enough for the scan to find
    // runs, but none of them holds a root. Hence the message.
    QTest::newRow("sin x − 1,0000000005: runs, but no root")
        << SinX << -1.0000000005 << QStringList{"FormToch", "FormError2"} << 0 << ""
        << "";
    // The roots are kπ/20 for k from −70 to 70, which is 141. The hundredth from the left has k =
    // 29, so the list ends at 1,45π.
    QTest::newRow("sin 20x: the first hundred of 141 roots")
        << Terms{Term{.argument = {Item{20.0, 1.0}}}, Empty} << 0.0 << QStringList{"FormToch"}
        << 100 << "-3,5p"
        << "1,45p";
}

void TestTrigSolver::listHoldsEveryRootInRange() {
    QFETCH(Terms, terms);
    QFETCH(double, freeTerm);
    QFETCH(QStringList, dialogs);
    QFETCH(int, roots);
    QFETCH(QString, first);
    QFETCH(QString, last);
    Tab tab;
    answerPrecision(tab.script, "3");
    // The precision answer is scripted above, so this expectation comes second, in the order the
    // solve opens the two dialogs.
    if (dialogs.contains("FormError2")) {
        tab.script.expect("FormError2");
    }
    tab.solve(terms, freeTerm);
    QCOMPARE(tab.script.shownNames(), dialogs);
    QCOMPARE(tab.workspace->Roots.TrigRootCount, roots);
    QCOMPARE(tab.kor1.rootLabelCount(), roots);
    // An empty list has no first or last caption to read; the count checked above already covers
    // that case.
    if (roots > 0) {
        QCOMPARE(tab.captions().front(), first);
        QCOMPARE(tab.captions().back(), last);
    }
    // Even a hundred roots must leave the list dialog wholly on the screen.
    QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(tab.kor1.geometry()));
    QVERIFY(tab.script.finished());
}

// The graph now on top lists again every root its solve listed, both roots
// of each run near the axis among them, at the places it was solved at.
void TestTrigSolver::undoListsTheRootsOfTheGraphNowOnTop() {
    Tab tab;
    tab.choose(Teal);
    answerPrecision(tab.script, "3");
    tab.solve(Terms{Term{.power = 2.0}, Empty}, -0.0001);
    const QStringList squared = tab.captions();
    tab.choose(Olive);
    answerPrecision(tab.script, "1");
    tab.solve(SinX, -0.5);
    // The roots of sin x = 1/2 at one place: π/6, about 0,167π, is written 0,2p and 5π/6 is
    // written 0,8p.
    QCOMPARE(tab.captions(),
             (QStringList{"-3,2p", "-1,8p", "-1,2p", "0,2p", "0,8p", "2,2p", "2,8p"}));
    tab.solver.NUndoClick();
    // The older graph comes back with its three places although the last answer was 1, and without
    // another precision question, as none is scripted.
    QCOMPARE(tab.captions(), squared);
    QCOMPARE(squared.size(), 14);
    QCOMPARE(squared.front(), QStringLiteral("-3,003p"));
    QCOMPARE(tab.workspace->Roots.TrigRootCount, 14);
    QVERIFY(tab.script.finished());
}

// sin 2x − 2 sin x: simple roots at odd kπ, triple ones at even kπ, each
// listed once, without a message.
void TestTrigSolver::multipleRootsAreListedOnce() {
    Tab tab;
    answerPrecision(tab.script, "3");
    // The left side is 2 sin x (cos x − 1). Near 0 it behaves like −x³, while at π the bracket is
    // −2 and the root is simple.
    tab.solve({Term{.argument = {{2.0, 1.0}}}, Term{.coefficient = -2.0}});
    QCOMPARE(tab.script.shownNames(), QStringList{"FormToch"});
    QCOMPARE(tab.captions(), SinXRoots);
}

void TestTrigSolver::identityIsToldOnSolvingAndOnTheRootsButton() {
    Tab tab;
    answerPrecision(tab.script, "3");
    // sin x − sin x: 0 wherever x is.
    tab.solve({Term{}, Term{.coefficient = -1.0}});
    // The message has no entry in the script, but shownNames() lists it all the same.
    QCOMPARE(tab.script.shownNames(), (QStringList{"FormToch", "MessageBox"}));
    QCOMPARE(tab.script.shown().back().title, SolverActions::rootsCaption());
    QCOMPARE(tab.script.shown().back().text, SolverActions::identityText());
    // With x free there is no list to give, yet the graph is drawn, as a line along the axis.
    QVERIFY(tab.captions().isEmpty());
    QVERIFY(tab.field.countOf(Colors::Red) > 0);

    // The button tells the identity again before it opens the list, so index 2 below is the
    // button's message and index 1 the solve's.
    tab.solver.ButtonKor1Click();
    QCOMPARE(tab.script.shownNames(),
             (QStringList{"FormToch", "MessageBox", "MessageBox", "Formkor1"}));
    QCOMPARE(tab.script.shown()[2].text, SolverActions::identityText());
}

void TestTrigSolver::unsettledStretchIsToldOnSolvingAndOnTheRootsButton() {
    Tab tab;
    answerPrecision(tab.script, "3");
    // sin(x^50): more roots near ±11 than any working precision tells apart.
    tab.solve({Term{.argument = {{1.0, 50.0}}}, Empty});
    QCOMPARE(tab.script.shownNames(), (QStringList{"FormToch", "MessageBox"}));
    QCOMPARE(tab.script.shown().back().title, SolverActions::rootsCaption());
    QCOMPARE(tab.script.shown().back().text, SolverActions::unsettledText());

    // The unsettled case keeps to the same order: message first, then the list.
    tab.solver.ButtonKor1Click();
    QCOMPARE(tab.script.shownNames(),
             (QStringList{"FormToch", "MessageBox", "MessageBox", "Formkor1"}));
    QCOMPARE(tab.script.shown()[2].text, SolverActions::unsettledText());
}

KURVINEL_TEST_MAIN(TestTrigSolver)
#include "tst_trigsolver.moc"
