#pragma once

#include "algebra/forms/tformkorni.h"
#include "algebra/model/algebraicworkspace.h"
#include "field/coordinatefield.h"
#include "messages/messagedialogs.h"
#include "platform/widgets/modalrunner.h"
#include "records/axisscale.h"
#include "records/programsettings.h"
#include "records/userscale.h"
#include "roots/forms/solveractions.h"

#include <QString>

#include <functional>

// The algebraic tab's solver actions: the plot, the search and the refinement
// of "Решить уравнение", the roots button and "Алгеб.| Очистить". Each runs
// its algorithm and shows the dialogs its outcome calls for.
class AlgebraicSolver : public SolverActions {
public:
    // randomColorTicked: whether the tab's random-colour box is ticked now.
    // askPrecision: shows the precision dialog.
    AlgebraicSolver(ModalRunner& runner, MessageDialogs& messages, AlgebraicWorkspace& workspace,
                    CoordinateField& field, AxisScale& scale, ProgramSettings& settings,
                    const UserScale& userScale, TFormKorni& formKorni,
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

private:
    void showHistoryFull() override;

    AlgebraicWorkspace& workspace_;
    CoordinateField& field_;
    AxisScale& scale_;
    ProgramSettings& settings_;
    const UserScale& userScale_;
    TFormKorni& formKorni_;
};
