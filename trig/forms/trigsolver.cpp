#include "trig/forms/trigsolver.h"

#include "trig/forms/tformkor1.h"
#include "trig/model/trigsolve.h"

TrigSolver::TrigSolver(ModalRunner& runner, MessageDialogs& messages, TrigWorkspace& workspace,
                       CoordinateField& field, const AxisScale& scale,
                       const ProgramSettings& settings, TFormkor1& rootsDialog,
                       std::function<bool()> randomColor, std::function<void()> askPrecision)
    : SolverActions(runner, messages, std::move(randomColor), std::move(askPrecision)),
      workspace_(workspace), field_(field), scale_(scale), settings_(settings),
      rootsDialog_(rootsDialog) {}

void TrigSolver::PDJXPButton1Click() {
    if (refuses(
            TrigSolve::begin(workspace_, field_, randomColor(GraphColorDraw::Order::RedFirst)))) {
        return;
    }
    askPrecision();
    rootsDialog_.ResetRootsList();
    if (TrigSolve::drawAndFindRoots(workspace_, field_, scale_) == 0) {
        messages_.show(Message::Error2);
        return;
    }
    const TrigRoots& roots = workspace_.Roots;
    for (int r = 1; r <= roots.TrigRootCount; ++r) {
        rootsDialog_.AddRoot(roots.Root.at(r), settings_.PrecisionDigits);
    }
    rootsDialog_.FitRootsDialog();
}

void TrigSolver::ButtonKor1Click() {
    runner_.run(rootsDialog_);
}

void TrigSolver::showHistoryFull() {
    runner_.showMessageBox(QMessageBox::Information, QStringLiteral("Внимание!"),
                           QStringLiteral("На тригонометрическом поле уже построено %1 графиков: "
                                          "больше графиков построить нельзя")
                               .arg(TrigPlotHistory::GraphSlots));
}
