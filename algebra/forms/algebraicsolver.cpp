/*
 * Carries the algebraic tab from a plotted graph to listed roots and on to the answer window. The
 * search solves at the current precision and leaves its result for the refinement, which may solve
 * again at other places, fills the roots dialog, writes the roots to the graph's record and keeps
 * a listing. The answer window works from that listing alone. Clearing the field and undoing a
 * graph have to bring the dialog, the listing and the recorded places back into step with the
 * history.
 */
#include "algebra/forms/algebraicsolver.h"

#include "algebra/model/algebraicequationtext.h"
#include "algebra/model/algebraicplot.h"
#include "algebra/model/plotundo.h"
#include "algebra/model/rootrefinement.h"
#include "algebra/model/rootsearch.h"
#include "field/fieldrebuild.h"
#include "roots/forms/certifiedwork.h"
#include "roots/forms/tformotvet.h"

#include <utility>

namespace {

// Finer than any listed rounding: no form is matched to a listed root.
constexpr int NoPlacesKnown = 30;

} // namespace

AlgebraicSolver::AlgebraicSolver(ModalRunner& runner, MessageDialogs& messages,
                                 AlgebraicWorkspace& workspace, CoordinateField& field,
                                 AxisScale& scale, ProgramSettings& settings,
                                 const UserScale& userScale, TFormKorni& formKorni,
                                 TFormOtvet& formOtvet, std::function<bool()> randomColorTicked,
                                 std::function<void()> askPrecision)
    : SolverActions(runner, messages, std::move(randomColorTicked), std::move(askPrecision)),
      workspace_(workspace), field_(field), scale_(scale), settings_(settings),
      userScale_(userScale), formKorni_(formKorni), formOtvet_(formOtvet) {
    // The action holds this solver's address, so the solver must stay in place for as long as the
    // roots dialog can call it.
    formKorni_.setAnswerAction([this] { ButtonOtvetClick(); });
}

// The printed answer belongs to the listing it was opened for, so replacing or dropping the
// listing empties it.
void AlgebraicSolver::keepListing(std::optional<AlgebraicAnswer> listing) {
    listing_ = std::move(listing);
    printedAnswer_.clear();
}

AlgebraicAnswer AlgebraicSolver::listingOf(const PlotRecord& record, int k) const {
    AlgebraicAnswer listing;
    // The record keeps the graph's doubles alone: a form is proven for them.
    for (int term = 1; term <= record.TermCount; ++term) {
        listing.equation.terms.push_back({Fraction::exactly(record.Coefficients.at(term)),
                                          Fraction::exactly(record.Exponents.at(term))});
    }
    listing.equationText = AlgebraicEquationText::of(record);
    // The marker stands for a graph without roots and is not a count, so it must not reach
    // first(); the listing's roots then stay empty.
    if (record.RootCount != PlotRecord::NoRootsMarker) {
        const auto roots = record.Roots.first(record.RootCount);
        listing.roots.assign(roots.begin(), roots.end());
    }
    // Without the places on record, no rounding is known to match: decimals only.
    const auto places = recordPlaces_.find(k);
    listing.places = places != recordPlaces_.end() ? places->second : NoPlacesKnown;
    listing.verdict = record.Verdict;
    const RootRefinement::ViewRange view = RootRefinement::viewRange(scale_);
    listing.left = Fraction::exactly(view.left);
    listing.right = Fraction::exactly(view.right);
    return listing;
}

void AlgebraicSolver::ButtonOtvetClick() {
    if (!listing_) {
        messages_.show(Message::Error2);
        return;
    }
    // The sheet is built from a local copy, which stays the same whatever happens to listing_
    // during the work.
    const AlgebraicAnswer listing = *listing_;
    formOtvet_.setSheet(
        CertifiedWork::compute(runner_, [this, &listing] { return listing.sheet(runner_); }));
    runner_.run(formOtvet_);
    // Taken after run returns, so the print gets the window's lines as they stand at the end.
    printedAnswer_ = formOtvet_.lines();
}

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

CertifiedAlgebraicRoots::Found AlgebraicSolver::certifiedRoots(int places) const {
    // Read in place: nothing changes the equation while the solve runs.
    const AlgebraicEquation& equation = workspace_.Equation;
    // The view is worked out before the work starts and captured by value, so the solve does not
    // read the scale.
    const RootRefinement::ViewRange view = RootRefinement::viewRange(scale_);
    return CertifiedWork::compute(runner_, [&equation, view, places] {
        return RootRefinement::certifiedRoots(equation, view, places);
    });
}

AlgebraicSolver::Found AlgebraicSolver::rootsAt(int places, std::optional<Found> found) const {
    // Earlier roots are reused only at exactly the same places. Roots found at 4 places are not
    // rounded down to serve a request for 2; that request solves again.
    if (found && found->places == places) {
        return std::move(*found);
    }
    CertifiedAlgebraicRoots::Found solved = certifiedRoots(places);
    return Found{places, std::move(solved.roots), solved.verdict};
}

void AlgebraicSolver::ButtonPoisClick() {
    workspace_.RootsRestored = false;
    RootSearch::search(workspace_, field_, scale_);
    // Kept for ButtonChisClick, which then need not repeat the solve if the precision is
    // unchanged.
    found_ = rootsAt(settings_.PrecisionDigits, std::nullopt);
    if (found_->roots.empty()) {
        showNoRoots(found_->verdict);
    }
}

void AlgebraicSolver::ButtonChisClick() {
    // How many roots there are does not depend on the places.
    Found found = rootsAt(settings_.PrecisionDigits, std::exchange(found_, std::nullopt));
    const RootRefinement::ViewRange view = RootRefinement::viewRange(scale_);
    workspace_.ListedVerdict = found.verdict;
    if (found.roots.empty()) {
        // A listing is kept even without roots, with its verdict and range. The answer window can
        // thus open for it, while a missing listing leads to the Error2 message.
        keepListing(AlgebraicAnswer{workspace_.Equation.Typed,
                                    AlgebraicEquationText::of(workspace_.Equation),
                                    {},
                                    found.places,
                                    found.verdict,
                                    Fraction::exactly(view.left),
                                    Fraction::exactly(view.right)});
        workspace_.ListedRootCount = 0;
        RootRefinement::markNoRoots(workspace_, found.verdict);
        showNoRoots(found.verdict);
        return;
    }
    formKorni_.ResetRootsList();
    formKorni_.setEquationText(AlgebraicEquationText::of(workspace_.Equation));
    if (!settings_.DontAskPrecision) {
        askPrecision();
    }
    workspace_.RootsCleared = false;
    // The precision dialog may have changed the setting. Roots found at 2 places pass straight
    // through if it is still 2, and are solved anew if it is now 4.
    found = rootsAt(settings_.PrecisionDigits, std::move(found));
    // This moves the roots out of found; below, only its places and verdict are still read. The
    // ordered list goes alike to the dialog, the record and the listing, so the three agree on the
    // order.
    const std::vector<double> roots = RootRefinement::listOrder(
        std::move(found.roots), workspace_.Equation, workspace_.Intervals, found.places);
    showRoots(RootRefinement::rootTexts(roots));
    workspace_.ListedRootCount = static_cast<int>(roots.size());
    // Zero means that no record on the field belongs to this equation; the places are then not
    // noted.
    if (const int record = RootRefinement::solvedRecord(workspace_); record != 0) {
        recordPlaces_[record] = found.places;
    }
    RootRefinement::recordRoots(workspace_, roots, found.verdict);
    keepListing(AlgebraicAnswer{
        workspace_.Equation.Typed, AlgebraicEquationText::of(workspace_.Equation), roots,
        found.places, found.verdict, Fraction::exactly(view.left), Fraction::exactly(view.right)});
    showVerdict(found.verdict);
}

void AlgebraicSolver::ButtonChislClick() {
    // The order matters: the search works on the graph just plotted, and the refinement takes over
    // the roots the search leaves in found_.
    ButtonGraClick();
    ButtonPoisClick();
    ButtonChisClick();
}

bool AlgebraicSolver::hasRootsToShow() const {
    // RootsCleared overrules the other two, since clearing the field leaves the old
    // ListedRootCount as it was.
    return (workspace_.ListedRootCount != 0 || workspace_.RootsRestored) &&
           !workspace_.RootsCleared;
}

void AlgebraicSolver::ButtonKorniClick() {
    // After a clearing, ListedVerdict still speaks of the earlier equation, so a plain AllFound
    // takes its place.
    const RootsVerdict verdict =
        workspace_.RootsCleared ? RootsVerdict::AllFound : workspace_.ListedVerdict;
    if (hasRootsToShow()) {
        showVerdict(verdict);
        runner_.run(formKorni_);
    } else {
        showNoRoots(verdict);
    }
}

void AlgebraicSolver::N2NewPoleClick() {
    workspace_.RootsCleared = true;
    workspace_.RootsRestored = false;
    formKorni_.ResetRootsList();
    formKorni_.setEquationText({});
    // Without a listing the answer button reports Error2 until the next refinement. The recorded
    // places go together with the history, or they would be taken for those of new graphs with the
    // same numbers.
    keepListing(std::nullopt);
    recordPlaces_.clear();
    workspace_.History.clear();
    // No graph is left for the search to look for.
    workspace_.LastPlotRecord = 0;
    workspace_.LastPlotDuplicate = false;
    FieldRebuild::rebuildAlgebraic(field_, scale_, settings_, userScale_);
}

bool AlgebraicSolver::canUndo() const {
    return PlotUndo::canUndo(workspace_);
}

void AlgebraicSolver::NUndoClick() {
    if (!canUndo()) {
        return;
    }
    // Has to come before the undo: GraphCount still names the graph being taken back, and its
    // places must not pass to a later graph under that number.
    recordPlaces_.erase(workspace_.History.GraphCount);
    const int top = PlotUndo::undoLastGraph(workspace_, field_, scale_, settings_, userScale_);
    // Zero means that no graph is left, so there is no record to list from.
    if (top == 0) {
        formKorni_.ResetRootsList();
        formKorni_.setEquationText({});
        keepListing(std::nullopt);
        return;
    }
    const PlotRecord& record = workspace_.History.Records.at(top);
    formKorni_.setEquationText(AlgebraicEquationText::of(record));
    showRoots(RootRefinement::recordedTexts(record));
    // Made after the undo, so the range of the listing comes from the scale as the undo leaves it.
    keepListing(listingOf(record, top));
}

void AlgebraicSolver::showRoots(const QStringList& texts) {
    formKorni_.ResetRootsList();
    for (const QString& text : texts) {
        formKorni_.AddRoot(text);
    }
    // Fitting comes last, when the dialog holds its full list.
    formKorni_.FitRootsDialog();
}
