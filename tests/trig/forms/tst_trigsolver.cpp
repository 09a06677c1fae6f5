#include "messages/messagedialogs.h"
#include "platform/widgets/gesturelabel.h"
#include "settings/tformtoch.h"
#include "tests/support/dialogscript.h"
#include "tests/support/fieldfixture.h"
#include "tests/support/gestures.h"
#include "tests/support/testmain.h"
#include "tests/trig/model/trigterms.h"
#include "trig/forms/tformkor1.h"
#include "trig/forms/trigsolver.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace {

using E = TrigEquation;
using namespace TrigTerms;
constexpr ColorRef Teal = rgbColor(20, 150, 150);
constexpr ColorRef Olive = rgbColor(120, 120, 20);
constexpr ColorRef Plum = rgbColor(140, 40, 140);

const Terms SinX{Term{}, Empty};

// The trigonometric tab as the main window wires it: the precision dialog
// behind askPrecision, the random-colour box behind a flag.
struct Tab {
    ModalRunner runner;
    DialogScript script{runner};
    MessageDialogs messages{runner};
    TrigField field;
    std::unique_ptr<TrigWorkspace> workspace = std::make_unique<TrigWorkspace>();
    ProgramSettings settings;
    TFormkor1 kor1;
    TFormToch toch{settings, runner, messages};
    bool randomTicked = false;
    TrigSolver solver{runner,
                      messages,
                      *workspace,
                      field.field,
                      field.scale,
                      settings,
                      kor1,
                      [this] { return randomTicked; },
                      [this] { runner.run(toch); }};

    void choose(ColorRef color) {
        workspace->TrigColorChosen = true;
        workspace->TrigGraphColor = color;
    }
    void solve(const Terms& terms, double freeTerm = 0.0) {
        write(workspace->Equation, terms, freeTerm);
        solver.PDJXPButton1Click();
    }
    QStringList captions() const {
        QStringList texts;
        for (int r = 1; r <= kor1.rootLabelCount(); ++r) {
            texts << kor1.rootLabel(r).caption();
        }
        return texts;
    }
};

const QStringList SinXRoots{"-3p", "-2p", "-p", "0", "p", "2p", "3p"};

} // namespace

class TestTrigSolver : public QObject {
    Q_OBJECT
private slots:
    void withoutEquationOnlyReports();
    void solveListsTheRootsAndTheButtonShowsThem();
    void usedColourIsRefusedAlsoAfterClearing();
    void solveWithoutRootsEmptiesTheList();
    void precisionIsAskedOnEverySolve();
    void randomColourWhenTheBoxIsTicked();
    void fiftyFirstGraphIsDrawnWithoutItsColourOnRecord();
    void aFieldFullOfGraphsWaitsForClearing();
};

void TestTrigSolver::withoutEquationOnlyReports() {
    Tab tab;
    tab.script.expect("FormError5");
    tab.solver.PDJXPButton1Click();
    QCOMPARE(tab.script.shownNames(), QStringList{"FormError5"});
    QCOMPARE(tab.script.shown().front().text, QStringLiteral("Внимание! Не задано уравнение"));
    QCOMPARE(tab.workspace->PlotHistory.TrigGraphCount, 0);
    QCOMPARE(tab.field.countOf(Colors::Red), 0);
    QVERIFY(tab.script.finished());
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
    QCOMPARE(tab.kor1.width(), 244 + 68);
    QCOMPARE(tab.kor1.findChild<QPushButton*>("ButtonOK")->x(), 80 + 34);
    QCOMPARE(tab.kor1.findChild<QLabel*>("Label2")->x(), 48 + 34);

    QStringList seen;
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
    const QImage drawn = tab.field.field.image().copy();

    tab.script.expect("FormErrorColor");
    tab.solve({Term{.kind = E::Cos}, Empty});
    QCOMPARE(tab.script.shownNames().back(), QStringLiteral("FormErrorColor"));
    QCOMPARE(tab.field.field.image(), drawn);
    QCOMPARE(tab.workspace->PlotHistory.TrigGraphCount, 1);
    QCOMPARE(tab.captions(), SinXRoots);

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
    const QSize rest = tab.kor1.size();
    const int restLeft = tab.kor1.x();
    tab.choose(Teal);
    answerPrecision(tab.script, "3");
    tab.solve(SinX);
    QCOMPARE(tab.kor1.width(), rest.width() + 68);

    tab.choose(Olive);
    answerPrecision(tab.script, "3");
    tab.script.expect("FormError2");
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
    QCOMPARE(tab.kor1.x(), restLeft - 34);
    QCOMPARE(tab.kor1.findChild<QPushButton*>("ButtonOK")->x(), 80 + 34);
    QVERIFY(tab.script.finished());
}

void TestTrigSolver::precisionIsAskedOnEverySolve() {
    Tab tab;
    tab.settings.DontAskPrecision = true;
    // Cancel leaves the places at 0: 0,25 pi is written 0p and 0,75 pi 1p.
    tab.script.expect("FormToch", [](QDialog& dialog) { Gesture::click(dialog, "ButtonOtmena"); });
    tab.solve({Term{.coefficient = 2.0, .power = 2.0}, Empty}, -1.0);
    QCOMPARE(tab.captions(), (QStringList{"-3p", "-3p", "-2p", "-2p", "-1p", "-1p", "0p", "0p",
                                          "1p", "1p", "2p", "2p", "3p", "3p"}));

    tab.choose(Teal);
    answerPrecision(tab.script, "2");
    tab.solve({Term{.coefficient = 2.0, .power = 2.0}, Empty}, -1.0);
    QCOMPARE(tab.script.shownNames(), (QStringList{"FormToch", "FormToch"}));
    QCOMPARE(tab.captions().mid(6, 2), (QStringList{"-0,25p", "0,25p"}));
    QVERIFY(tab.script.finished());
}

void TestTrigSolver::randomColourWhenTheBoxIsTicked() {
    Tab tab;
    tab.randomTicked = true;
    answerPrecision(tab.script, "3");
    tab.solve(SinX);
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
    QVERIFY(!tab.workspace->PlotHistory.hasColor(Teal));
    QCOMPARE(tab.workspace->PlotHistory.latestColor(), Teal);
    QVERIFY(tab.script.finished());
}

// The field keeps its graphs for taking them back one by one; a graph beyond
// them waits until "Тригоном.| Очистить" has emptied the field.
void TestTrigSolver::aFieldFullOfGraphsWaitsForClearing() {
    Tab tab;
    for (int k = 1; k <= TrigFieldGraphs::Capacity; ++k) {
        TrigFieldGraphs::Graph graph;
        graph.Color = rgbColor(k, 0, 0);
        tab.workspace->FieldGraphs.append(graph);
    }
    const QImage before = tab.field.field.image().copy();
    tab.choose(Teal);
    tab.script.expect("MessageBox");
    tab.solve(SinX);
    QCOMPARE(tab.script.shownNames(), QStringList{"MessageBox"});
    QCOMPARE(tab.script.shown().back().text, TrigSolver::fieldFullText());
    QCOMPARE(tab.field.field.image(), before);
    QCOMPARE(tab.workspace->PlotHistory.TrigGraphCount, 0);

    tab.solver.N3Click();
    QCOMPARE(tab.workspace->FieldGraphs.count(), 0);
    answerPrecision(tab.script, "3");
    tab.solve(SinX);
    QVERIFY(tab.field.countOf(Teal) > 0);
    QCOMPARE(tab.captions(), SinXRoots);
    QCOMPARE(tab.workspace->FieldGraphs.count(), 1);
    QVERIFY(tab.script.finished());
}

KURVINEL_TEST_MAIN(TestTrigSolver)
#include "tst_trigsolver.moc"
