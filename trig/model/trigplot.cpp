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

TrigTrace TrigPlot::trace(TrigEquation& equation, const AxisScale& scale) {
    const int reach = scale.TickCountX * scale.TickSpacingX;
    TrigTrace trace;
    trace.firstOffset = -reach;
    for (int offset = -reach; offset <= reach; ++offset) {
        const TrigPoint point = TrigValue(equation, xOfOffset(offset, scale));
        trace.rows.push_back(point.PointUndefined ? std::nullopt
                                                  : std::optional(rowOffset(point.Value, scale)));
    }
    return trace;
}

void TrigPlot::draw(const TrigTrace& trace, CoordinateField& field) {
    Canvas& canvas = field.canvas();
    bool previousDefined = false;
    int offset = trace.firstOffset;
    for (const std::optional<int>& row : trace.rows) {
        const int column = field.cx() + offset++;
        if (!row) {
            previousDefined = false;
            continue;
        }
        if (previousDefined) {
            canvas.lineTo(column, field.cy() - *row);
        }
        canvas.moveTo(column, field.cy() - *row);
        previousDefined = true;
    }
}

TrigTrace TrigPlot::draw(TrigEquation& equation, CoordinateField& field, const AxisScale& scale) {
    TrigTrace points = trace(equation, scale);
    draw(points, field);
    return points;
}
