/*
 * Carries a solve from the typed equation to the drawn graph, the certified roots and the dialogs
 * that report them. The drawing and the listing of roots go through the shared workspace and
 * field, while the certified search runs through CertifiedWork on copies. The answer window and
 * the undo read the graph on top of FieldGraphs, and the kept answer lines are dropped whenever a
 * solve, a clearing or an undo changes that graph.
 */
#include "trig/forms/trigsolver.h"

#include "field/fieldrebuild.h"
#include "roots/forms/certifiedwork.h"
#include "roots/forms/tformotvet.h"
#include "trig/forms/tformkor1.h"
#include "trig/forms/triganswer.h"
#include "trig/model/trigequationtext.h"
#include "trig/model/trigfieldundo.h"
#include "trig/model/trigsolve.h"

TrigSolver::TrigSolver(ModalRunner& runner, MessageDialogs& messages, TrigWorkspace& workspace,
                       CoordinateField& field, AxisScale& scale, const ProgramSettings& settings,
                       TFormkor1& rootsDialog, TFormOtvet& formOtvet,
                       std::function<bool()> randomColor, std::function<void()> askPrecision)
    : SolverActions(runner, messages, std::move(randomColor), std::move(askPrecision)),
      workspace_(workspace), field_(field), scale_(scale), settings_(settings),
      rootsDialog_(rootsDialog), formOtvet_(formOtvet) {
    // The action captures this, so the dialog must not fire it once this object is gone.
    rootsDialog_.setAnswerAction([this] { ButtonOtvetClick(); });
}

void TrigSolver::ButtonOtvetClick() {
    const TrigFieldGraphs& graphs = workspace_.FieldGraphs;
    if (graphs.count() == 0) {
        messages_.show(Message::Error2);
        return;
    }
    // Graphs and roots are counted from 1, so the graph at count() is the latest one.
    const TrigFieldGraphs::Graph& top = graphs.at(graphs.count());
    TrigAnswer answer{top.Equation,      top.EquationText,    {}, settings_.PrecisionDigits,
                      top.Roots.Verdict, top.ExponentsRounded};
    for (int r = 1; r <= top.Roots.TrigRootCount; ++r) {
        answer.roots.push_back(top.Roots.Root.at(r));
    }
    // The work refers to the local answer, so compute must not return before the work is finished.
    formOtvet_.setSheet(
        CertifiedWork::compute(runner_, [this, &answer] { return answer.sheet(runner_); }));
    runner_.run(formOtvet_);
    // Kept for the print until the top graph changes.
    printedAnswer_ = formOtvet_.lines();
}

void TrigSolver::PDJXPButton1Click() {
    // A refused solve returns before the precision dialog and leaves the previous answer lines in
    // place.
    if (refuses(
            TrigSolve::begin(workspace_, field_, randomColor(GraphColorDraw::Order::RedFirst)))) {
        return;
    }
    askPrecision();
    printedAnswer_.clear();
    TrigSolve::drawAndScan(workspace_, field_, scale_);
    // The worker's own copy: the record stays the interface thread's.
    const TrigSum equation = workspace_.Equation.Typed;
    // Read after askPrecision, so that a precision just chosen there counts, and copied so that
    // the work does not read the settings.
    const int places = settings_.PrecisionDigits;
    const auto found = CertifiedWork::compute(
        runner_, [&equation, places] { return TrigSolve::certifiedRoots(equation, places); });
    const int listed = TrigSolve::listRoots(workspace_, field_, scale_, found);
    // As drawn: the plot rounds fractional exponents in the record.
    rootsDialog_.setEquationText(TrigEquationText::of(workspace_.Equation));
    showRoots(workspace_.Roots);
    // The number of listed roots decides, not the verdict: with nothing listed the message is "no
    // roots", and the verdict is only passed along.
    if (listed == 0) {
        showNoRoots(found.verdict);
    } else {
        showVerdict(found.verdict);
    }
}

void TrigSolver::showRoots(const TrigRoots& roots) {
    rootsDialog_.ResetRootsList();
    for (int r = 1; r <= roots.TrigRootCount; ++r) {
        rootsDialog_.AddRoot(roots.Root.at(r));
    }
    rootsDialog_.FitRootsDialog();
}

void TrigSolver::ButtonKor1Click() {
    const TrigRoots& roots = workspace_.Roots;
    // Repeats the message for the roots now in the workspace without solving again; the list opens
    // after either message.
    if (roots.Verdict == RootsVerdict::Identity && roots.TrigRootCount == 0) {
        showNoRoots(roots.Verdict);
    } else {
        showVerdict(roots.Verdict);
    }
    runner_.run(rootsDialog_);
}

void TrigSolver::N3Click() {
    printedAnswer_.clear();
    FieldRebuild::rebuildTrig(field_, scale_);
    // With the count back at 0, ButtonOtvetClick shows its error message instead of a sheet.
    workspace_.FieldGraphs.clear();
}

bool TrigSolver::canUndo() const {
    return TrigFieldUndo::canUndo(workspace_);
}

void TrigSolver::NUndoClick() {
    if (!canUndo()) {
        return;
    }
    TrigFieldUndo::undoLastGraph(workspace_, field_, scale_);
    // The kept lines belonged to the graph just removed.
    printedAnswer_.clear();
    const TrigFieldGraphs& graphs = workspace_.FieldGraphs;
    if (graphs.count() == 0) {
        rootsDialog_.ResetRootsList();
        rootsDialog_.setEquationText({});
        return;
    }
    // The equation text and roots come from the copy stored with the graph, so nothing is solved
    // again.
    const TrigFieldGraphs::Graph& top = graphs.at(graphs.count());
    rootsDialog_.setEquationText(top.EquationText);
    showRoots(top.Roots);
}

QString TrigSolver::fieldFullText() {
    return QStringLiteral("На тригонометрическом поле уже %1 графиков, больше построить нельзя. "
                          "Очистите поле: «Поле» → «Тригоном.| Очистить».")
        .arg(TrigFieldGraphs::Capacity);
}

void TrigSolver::showHistoryFull() {
    runner_.showError(fieldFullText());
}
