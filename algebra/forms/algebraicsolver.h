#pragma once

#include "algebra/forms/algebraicanswer.h"
#include "algebra/forms/tformkorni.h"
#include "algebra/model/algebraicworkspace.h"
#include "field/coordinatefield.h"
#include "messages/messagedialogs.h"
#include "platform/widgets/modalrunner.h"
#include "records/axisscale.h"
#include "records/programsettings.h"
#include "records/userscale.h"
#include "roots/certified/certifiedalgebraicroots.h"
#include "roots/forms/solveractions.h"

#include <QString>

#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class TFormOtvet;

// The algebraic tab's solver actions: the plot, the search and the refinement
// of "Решить уравнение", the roots button, "Алгеб.| Очистить" and taking the
// latest graph back. Each runs its algorithm and shows the dialogs its outcome
// calls for. Whether the equation has roots in view decides "В данном
// уравнении корней нет" for the search and the refinement alike, whatever runs
// of pixels the search found; the certified solve runs off the user-interface
// thread (CertifiedWork).
class AlgebraicSolver : public SolverActions {
public:
    // randomColorTicked: whether the tab's random-colour box is ticked now.
    // askPrecision: shows the precision dialog.
    AlgebraicSolver(ModalRunner& runner, MessageDialogs& messages, AlgebraicWorkspace& workspace,
                    CoordinateField& field, AxisScale& scale, ProgramSettings& settings,
                    const UserScale& userScale, TFormKorni& formKorni, TFormOtvet& formOtvet,
                    std::function<bool()> randomColorTicked, std::function<void()> askPrecision);

    // The text of the error box that refuses a graph beyond the table's capacity.
    static QString historyFullText();

    void ButtonGraClick();
    void ButtonPoisClick();
    void ButtonChisClick();
    // "Решить уравнение": plot, search and refinement, each to its end.
    void ButtonChislClick();
    void ButtonKorniClick();
    // Whether the roots button shows the roots dialog rather than "no roots".
    bool hasRootsToShow() const;
    void N2NewPoleClick();
    // "Отменить последний график" on this tab: the latest graph goes, the
    // roots list shows the roots of the graph now on top.
    void NUndoClick();
    bool canUndo() const;
    // "Ответ...": the window "Ответ" for the roots the list shows; "no roots"
    // while nothing has been solved.
    void ButtonOtvetClick();
    // What the last window "Ответ" of the roots listed now showed, for the
    // print; empty while it has not been opened for them.
    QStringList printedAnswer() const { return printedAnswer_; }

private:
    // The roots a solve found at the places it was asked for.
    struct Found {
        int places = 0;
        std::vector<double> roots;
        RootsVerdict verdict = RootsVerdict::AllFound;
    };

    void showHistoryFull() override;
    // The roots dialog's lines for these texts, in place of what it listed.
    void showRoots(const QStringList& texts);
    CertifiedAlgebraicRoots::Found certifiedRoots(int places) const;
    // The roots at the places, those found before when found at the same places.
    Found rootsAt(int places, std::optional<Found> found) const;

    AlgebraicWorkspace& workspace_;
    CoordinateField& field_;
    AxisScale& scale_;
    ProgramSettings& settings_;
    const UserScale& userScale_;
    TFormKorni& formKorni_;
    // The list's roots now shown, for the window "Ответ".
    void keepListing(std::optional<AlgebraicAnswer> listing);
    // The listing of graph k on record, from its stored terms and roots.
    AlgebraicAnswer listingOf(const PlotRecord& record, int k) const;

    TFormOtvet& formOtvet_;
    // Left by the search for the refinement that follows it.
    std::optional<Found> found_;
    std::optional<AlgebraicAnswer> listing_;
    // The places each graph's roots were listed at, by record.
    std::map<int, int> recordPlaces_;
    QStringList printedAnswer_;
};
