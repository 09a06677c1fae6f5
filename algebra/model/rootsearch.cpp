#include "algebra/model/rootsearch.h"

#include "roots/axisrowscan.h"
#include "roots/tickgrid.h"

#include <cmath>

namespace {

long long tickValue(const AxisScale& scale, int tickFromOrigin) {
    return std::llround(tickFromOrigin * scale.ScaleX);
}

} // namespace

int RootSearch::search(AlgebraicWorkspace& workspace, const CoordinateField& field,
                       const AxisScale& scale) {
    RootIntervals& intervals = workspace.Intervals;
    intervals.IntervalCount = 0;
    const ColorRef color = workspace.searchColor();
    if (workspace.History.recordWithColor(color) == 0 || scale.TickSpacingX <= 0) {
        return 0;
    }

    intervals.OriginColumn = field.cx();
    intervals.TickSpacingX = scale.TickSpacingX;
    intervals.ScaleX = scale.ScaleX;

    const Canvas& canvas = field.canvas();
    const int row = field.cy();
    const int firstTick = field.cx() - (scale.TickCountX - 1) * scale.TickSpacingX;
    const TickGrid ticks(firstTick, scale.TickSpacingX, WalkStart);
    const auto runs =
        AxisRowScan::runs(canvas, row, WalkStart, field.width() - WalkEndMargin, color);
    for (const ColorRun& run : runs) {
        if (intervals.isFull()) {
            break;
        }
        const int tick = ticks.ticksUpTo(run.Last);
        const bool onTick = tick >= 1 && canvas.pixel(ticks.lastTickUpTo(run.Last), row) == color;
        const int k = ++intervals.IntervalCount;
        intervals.leftEnd(k) = tickValue(scale, tick - scale.TickCountX);
        intervals.rightEnd(k) =
            tickValue(scale, onTick ? tick - scale.TickCountX : tick - scale.TickCountX + 1);
        intervals.runFirst(k) = run.First;
        intervals.runLast(k) = run.Last;
    }
    return intervals.IntervalCount;
}
