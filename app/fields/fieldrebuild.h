#pragma once

#include "app/fields/axisscale.h"
#include "app/fields/coordinatefield.h"
#include "settings/programsettings.h"
#include "settings/userscale.h"

// Drawing a field from scratch: background, axes with arrows, letters, origin
// and ticks with their labels; the field's scale is recomputed on the way.
namespace FieldRebuild {

// Frame and ticks of the algebraic field (the algebraic rebuild).
void rebuildAlgebraic(CoordinateField& field, AxisScale& scale, const ProgramSettings& settings,
                      const UserScale& userScale);
// Frame and ticks of the trigonometric field (the trigonometric rebuild).
void rebuildTrig(CoordinateField& field, AxisScale& scale);

} // namespace FieldRebuild
