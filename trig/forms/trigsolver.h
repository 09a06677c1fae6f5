#pragma once

#include "field/coordinatefield.h"
#include "records/axisscale.h"
#include "records/programsettings.h"
#include "roots/forms/solveractions.h"
#include "trig/model/trigsolvestart.h"
#include "trig/model/trigworkspace.h"

#include <functional>

class TFormkor1;

// The trigonometric tab's "Решить уравнение" and "Корни уравнения": reads
// the tab's random-colour box, runs the solve and turns its outcomes into the
// dialogs: the refusals, the precision dialog on every solve, "no roots", and
// the roots list.
class TrigSolver : public SolverActions {
public:
    // randomColor tells whether the tab's random-colour box is ticked;
    // askPrecision shows the precision dialog.
    TrigSolver(ModalRunner& runner, MessageDialogs& messages, TrigWorkspace& workspace,
               CoordinateField& field, const AxisScale& scale, const ProgramSettings& settings,
               TFormkor1& rootsDialog, std::function<bool()> randomColor,
               std::function<void()> askPrecision);

    void PDJXPButton1Click();
    void ButtonKor1Click();

private:
    void showHistoryFull() override;

    TrigWorkspace& workspace_;
    CoordinateField& field_;
    const AxisScale& scale_;
    const ProgramSettings& settings_;
    TFormkor1& rootsDialog_;
};
