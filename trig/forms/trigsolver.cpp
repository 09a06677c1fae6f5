#include "trig/forms/trigsolver.h"

#include "messages/messagedialogs.h"
#include "platform/widgets/modalrunner.h"
#include "roots/graphcolordraw.h"
#include "trig/forms/tformkor1.h"
#include "trig/model/trigsolve.h"

#include <optional>

TrigSolver::TrigSolver(ModalRunner& runner, MessageDialogs& messages, TrigWorkspace& workspace,
                       CoordinateField& field, const AxisScale& scale,
                       const ProgramSettings& settings, TFormkor1& rootsDialog,
                       std::function<bool()> randomColor, std::function<void()> askPrecision)
    : runner_(runner), messages_(messages), workspace_(workspace), field_(field), scale_(scale),
      settings_(settings), rootsDialog_(rootsDialog), randomColor_(std::move(randomColor)),
      askPrecision_(std::move(askPrecision)) {}

void TrigSolver::PDJXPButton1Click() {
    const std::optional<ColorRef> drawn =
        randomColor_() ? std::optional(GraphColorDraw::fromClock(GraphColorDraw::Order::RedFirst))
                       : std::nullopt;
    const TrigSolveStart start = TrigSolve::begin(workspace_, field_, drawn);
    if (start != TrigSolveStart::Ready) {
        showRefusal(start);
        return;
    }
    askPrecision_();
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

void TrigSolver::showRefusal(TrigSolveStart start) {
    switch (start) {
    case TrigSolveStart::NoEquation:
        messages_.show(Message::Error5);
        break;
    case TrigSolveStart::ColorUsed:
        messages_.show(Message::ErrorColor);
        break;
    case TrigSolveStart::HistoryFull:
        runner_.showMessageBox(
            QMessageBox::Information, QStringLiteral("Внимание!"),
            QStringLiteral("На тригонометрическом поле уже построено %1 графиков: больше "
                           "графиков построить нельзя")
                .arg(TrigPlotHistory::GraphSlots));
        break;
    case TrigSolveStart::Ready:
        break;
    }
}
