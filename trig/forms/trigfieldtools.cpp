/*
 * Turns a left press on the trigonometric field into dialogs: Ctrl runs the period dialog, Shift
 * measures a distance. With both keys held the period dialog runs first.
 */
#include "trig/forms/trigfieldtools.h"

#include "platform/widgets/gesture.h"
#include "platform/widgets/modalrunner.h"
#include "trig/forms/tformperiod.h"
#include "trig/forms/tformras.h"
#include "trig/model/distancetool.h"

TrigFieldTools::TrigFieldTools(ModalRunner& runner, TrigWorkspace& workspace,
                               const AxisScale& scale, TFormPeriod& period, TFormRas& distance)
    : runner_(runner), workspace_(workspace), scale_(scale), period_(period), distance_(distance) {}

void TrigFieldTools::ImageTrigMouseDown(const MouseGesture& gesture) {
    if (gesture.button != Qt::LeftButton) {
        return;
    }
    if (gesture.ctrl) {
        runner_.run(period_);
    }
    if (gesture.shift) {
        // Without a value this click has completed no distance, so no dialog appears.
        if (const auto pixels = DistanceTool::shiftClick(workspace_.Tools, gesture.pos.x())) {
            distance_.showAngle(*pixels, scale_);
            runner_.run(distance_);
        }
    }
}
