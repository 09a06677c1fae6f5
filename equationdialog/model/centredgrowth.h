#pragma once

#include "equationdialog/model/centredstep.h"

// The running total of an equation dialog's changes of width. Every change
// moves the left edge back by half of it and the centred controls on by half
// of it, each half truncated toward zero on its own, so that an odd change
// and its undoing cancel out exactly.
class CentredGrowth {
public:
    // Records a change of delta px and returns how the dialog carries it out.
    CentredStep change(int delta);

    // The sums over every change recorded so far.
    int widthGain() const { return total_.width; }
    int leftShift() const { return total_.left; }
    int centredShift() const { return total_.centred; }

private:
    CentredStep total_;
};
