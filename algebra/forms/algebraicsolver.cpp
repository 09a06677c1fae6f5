#include "algebra/forms/algebraicsolver.h"

#include "algebra/model/algebraicplot.h"
#include "algebra/model/rootrefinement.h"
#include "algebra/model/rootsearch.h"
#include "field/fieldrebuild.h"

AlgebraicSolver::AlgebraicSolver(ModalRunner& runner, MessageDialogs& messages,
                                 AlgebraicWorkspace& workspace, CoordinateField& field,
                                 AxisScale& scale, ProgramSettings& settings,
                                 const UserScale& userScale, TFormKorni& formKorni,
                                 std::function<bool()> randomColorTicked,
                                 std::function<void()> askPrecision)
    : SolverActions(runner, messages, std::move(randomColorTicked), std::move(askPrecision)),
      workspace_(workspace), field_(field), scale_(scale), settings_(settings),
      userScale_(userScale), formKorni_(formKorni) {}

QString AlgebraicSolver::historyFullText() {
    return QStringLiteral("На поле уже %1 графиков, больше построить нельзя. Очистите поле: "
                          "«Поле» → «Алгеб.| Очистить».")
        .arg(PlotHistory::Capacity);
}

void AlgebraicSolver::ButtonGraClick() {
    refuses(AlgebraicPlot::plot(workspace_, field_, scale_,
                                randomColor(GraphColorDraw::Order::BlueFirst)));
}

void AlgebraicSolver::showHistoryFull() {
    runner_.showError(historyFullText());
}

void AlgebraicSolver::ButtonPoisClick() {
    if (RootSearch::search(workspace_, field_, scale_) == 0) {
        messages_.show(Message::Error2);
    }
}

void AlgebraicSolver::ButtonChisClick() {
    if (workspace_.Intervals.IntervalCount == 0) {
        RootRefinement::markNoRoots(workspace_);
        messages_.show(Message::Error2);
        return;
    }
    formKorni_.removeRootLabels();
    if (!settings_.DontAskPrecision) {
        askPrecision();
    }
    workspace_.RootsCleared = false;
    const QStringList texts = RootRefinement::rootTexts(workspace_.Equation, workspace_.Intervals,
                                                        settings_.PrecisionDigits);
    for (const QString& text : texts) {
        formKorni_.addRootLabel(text);
    }
    RootRefinement::recordRoots(workspace_, texts);
}

void AlgebraicSolver::ButtonChislClick() {
    ButtonGraClick();
    ButtonPoisClick();
    ButtonChisClick();
}

bool AlgebraicSolver::hasRootsToShow() const {
    return workspace_.Intervals.IntervalCount != 0 && !workspace_.RootsCleared;
}

void AlgebraicSolver::ButtonKorniClick() {
    if (hasRootsToShow()) {
        runner_.run(formKorni_);
    } else {
        messages_.show(Message::Error2);
    }
}

void AlgebraicSolver::N2NewPoleClick() {
    workspace_.RootsCleared = true;
    formKorni_.removeRootLabels();
    workspace_.History.clear();
    // No graph is left for the search to look for.
    workspace_.LastPlotRecord = 0;
    workspace_.LastPlotDuplicate = false;
    FieldRebuild::rebuildAlgebraic(field_, scale_, settings_, userScale_);
}
