#pragma once

#include "field/coordinatefield.h"
#include "records/axisscale.h"
#include "records/programsettings.h"
#include "records/userscale.h"

// Drawing a field from scratch: background, axes with arrows, letters, origin
// and ticks with their labels; the field's scale is recomputed on the way.
namespace FieldRebuild {

// Frame and ticks of the algebraic field (the algebraic rebuild). The scales
// come from the user's scale, the labelling from the settings. Afterwards the
// canvas draws in a black pen 1 wide on a white brush, 10 pt regular black "Arial".
void rebuildAlgebraic(CoordinateField& field, AxisScale& scale, const ProgramSettings& settings,
                      const UserScale& userScale);
// Frame and ticks of the trigonometric field (the trigonometric rebuild); its
// labels do not depend on the settings. Afterwards the canvas is as after the
// algebraic rebuild, but its font is named "Symbol", so p shows as π. The
// scale is set at once; the pixels are drawn when the field is first used.
void rebuildTrig(CoordinateField& field, AxisScale& scale);

} // namespace FieldRebuild
