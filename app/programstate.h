#pragma once

#include "algebra/model/algebraicworkspace.h"
#include "records/axisscale.h"
#include "records/programsettings.h"
#include "records/userscale.h"
#include "trig/model/trigworkspace.h"

// Every program-wide record, created once in main and handed to each window
// by reference. Tests build a fresh one.
struct ProgramState {
    ProgramSettings settings;
    UserScale userScale;
    AxisScale algebraicScale;
    AxisScale trigScale;
    AlgebraicWorkspace algebra;
    TrigWorkspace trig;
    // The field the colour dialog serves: 1 the algebraic field, 2 the
    // trigonometric one; 0 until a colour button was pressed.
    int ColorTarget = 0;
};
