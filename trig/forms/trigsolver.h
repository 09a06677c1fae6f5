#pragma once

#include "field/coordinatefield.h"
#include "records/axisscale.h"
#include "records/programsettings.h"
#include "trig/model/trigsolvestart.h"
#include "trig/model/trigworkspace.h"

#include <functional>

class MessageDialogs;
class ModalRunner;
class TFormkor1;

// The trigonometric tab's "Решить уравнение" and "Корни уравнения": reads
// the tab's random-colour box, runs the solve and turns its outcomes into the
// dialogs: the refusals, the precision dialog on every solve, "no roots", and
// the roots list.
class TrigSolver {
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
    void showRefusal(TrigSolveStart start);

    ModalRunner& runner_;
    MessageDialogs& messages_;
    TrigWorkspace& workspace_;
    CoordinateField& field_;
    const AxisScale& scale_;
    const ProgramSettings& settings_;
    TFormkor1& rootsDialog_;
    std::function<bool()> randomColor_;
    std::function<void()> askPrecision_;
};
