#pragma once

#include "algebra/model/algebraicworkspace.h"
#include "records/axisscale.h"
#include "records/graphcolorchoice.h"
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
    // The field the colour dialog serves; None until a colour button was pressed.
    FieldTarget ColorTarget = FieldTarget::None;
};
