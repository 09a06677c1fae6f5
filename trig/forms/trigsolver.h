#pragma once

#include "field/coordinatefield.h"
#include "records/axisscale.h"
#include "records/programsettings.h"
#include "roots/forms/solveractions.h"
#include "trig/model/trigroots.h"
#include "trig/model/trigsolve.h"
#include "trig/model/trigworkspace.h"

#include <QStringList>

#include <functional>

class TFormkor1;
class TFormOtvet;

// The trigonometric tab's "Решить уравнение" and "Корни уравнения",
// "Тригоном.| Очистить" and taking the latest graph back: reads the tab's
// random-colour box, runs the solve and turns its outcomes into the dialogs:
// the refusals, the precision dialog on every solve, "no roots" when the
// equation has no root in the range whatever the scan found, and the roots
// list. The certified solve runs off the user-interface thread (CertifiedWork).
class TrigSolver : public SolverActions {
public:
    // randomColor tells whether the tab's random-colour box is ticked;
    // askPrecision shows the precision dialog.
    TrigSolver(ModalRunner& runner, MessageDialogs& messages, TrigWorkspace& workspace,
               CoordinateField& field, AxisScale& scale, const ProgramSettings& settings,
               TFormkor1& rootsDialog, TFormOtvet& formOtvet, std::function<bool()> randomColor,
               std::function<void()> askPrecision);

    // The text of the error box that refuses a graph beyond those the field keeps.
    static QString fieldFullText();

    void PDJXPButton1Click();
    void ButtonKor1Click();
    // "Тригоном.| Очистить": the trigonometric rebuild; the graphs it erased
    // cannot be taken back one by one any more.
    void N3Click();
    // "Отменить последний график" on this tab: the latest graph goes, the
    // roots list shows the roots of the graph now on top.
    void NUndoClick();
    bool canUndo() const;
    // "Ответ...": the window "Ответ" for the graph on top of the field; "no
    // roots" while the field has none.
    void ButtonOtvetClick();
    // What the last window "Ответ" of the graph now on top showed, for the
    // print; empty while it has not been opened for it.
    QStringList printedAnswer() const { return printedAnswer_; }

private:
    void showHistoryFull() override;
    // The roots dialog's list of these roots, in place of what it listed.
    void showRoots(const TrigRoots& roots);

    TrigWorkspace& workspace_;
    CoordinateField& field_;
    AxisScale& scale_;
    const ProgramSettings& settings_;
    TFormkor1& rootsDialog_;
    TFormOtvet& formOtvet_;
    QStringList printedAnswer_;
};
