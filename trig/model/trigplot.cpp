#include "trig/model/trigplot.h"

#include "platform/numbers.h"
#include "trig/model/trigvalue.h"

#include <cmath>
#include <numbers>

namespace {

// Far beyond the image either way, and still far inside the integers: a point
// of a graph running off to infinity is drawn this far out, which the canvas
// clips without cost.
constexpr double RowReach = 1e9;

} // namespace

double TrigPlot::xOfOffset(int offset, const AxisScale& scale) {
    return offset * std::numbers::pi * scale.ScaleX / PixelsPerPi;
}

int TrigPlot::rowOffset(double y, const AxisScale& scale) {
    const double scaled = Numbers::roundHalfEven(scale.TickSpacingY * y);
    const double offset = Numbers::roundHalfEven(scaled / scale.ScaleY);
    // fmax also turns a value that is no number into a row far out.
    return static_cast<int>(std::fmin(std::fmax(offset, -RowReach), RowReach));
}

void TrigPlot::draw(TrigEquation& equation, CoordinateField& field, const AxisScale& scale) {
    Canvas& canvas = field.canvas();
    const int reach = scale.TickCountX * scale.TickSpacingX;
    bool previousDefined = false;
    for (int offset = -reach; offset <= reach; ++offset) {
        const TrigPoint point = TrigValue(equation, xOfOffset(offset, scale));
        if (point.PointUndefined) {
            previousDefined = false;
            continue;
        }
        const int column = field.cx() + offset;
        const int row = field.cy() - rowOffset(point.Value, scale);
        if (previousDefined) {
            canvas.lineTo(column, row);
        }
        canvas.moveTo(column, row);
        previousDefined = true;
    }
}
