#pragma once

#include "records/axisscale.h"
#include "trig/model/trigworkspace.h"

class ModalRunner;
class TFormPeriod;
class TFormRas;
struct MouseGesture;

// The mouse tools of the trigonometric field: Ctrl + left click opens the
// period dialog, Shift + left click is one click of a distance pair, and both
// run for Ctrl + Shift, the period dialog first. Other clicks do nothing, so
// plain clicks between the two Shift clicks do not break a pair.
class TrigFieldTools {
public:
    TrigFieldTools(ModalRunner& runner, TrigWorkspace& workspace, const AxisScale& scale,
                   TFormPeriod& period, TFormRas& distance);

    void ImageTrigMouseDown(const MouseGesture& gesture);

private:
    ModalRunner& runner_;
    TrigWorkspace& workspace_;
    const AxisScale& scale_;
    TFormPeriod& period_;
    TFormRas& distance_;
};
