/*
 * Turns the brackets found on the axis row into the workspace's intervals. The old count is
 * dropped first, so an early return leaves no intervals behind. The field's origin and scale are
 * stored with the new ones, because xOfColumn needs them to turn a run's columns into x.
 */
#include "algebra/model/rootsearch.h"

#include "roots/tickbracketsearch.h"

#include <cmath>

namespace {

long long tickValue(const AxisScale& scale, int tickFromOrigin) {
    // Tick 3 at a scale of 2 gives 6, and tick -3 gives -6.
    return std::llround(tickFromOrigin * scale.ScaleX);
}

} // namespace

int RootSearch::search(AlgebraicWorkspace& workspace, const CoordinateField& field,
                       const AxisScale& scale) {
    RootIntervals& intervals = workspace.Intervals;
    intervals.IntervalCount = 0;
    const ColorRef color = workspace.searchColor();
    // A spacing of 0 would also make xOfColumn divide by 0.
    if (workspace.History.recordWithColor(color) == 0 || scale.TickSpacingX <= 0) {
        return 0;
    }

    intervals.OriginColumn = field.cx();
    intervals.TickSpacingX = scale.TickSpacingX;
    intervals.ScaleX = scale.ScaleX;

    const auto brackets = TickBracketSearch::search(field, scale, CoordinateField::XAxisLeft,
                                                    field.xAxisRight(), color);
    for (const TickBracket& bracket : brackets) {
        // Further brackets, which lie beyond the table's last place, are dropped.
        if (intervals.isFull()) {
            break;
        }
        const int k = ++intervals.IntervalCount;
        intervals.LeftEnds.at(k) = tickValue(scale, bracket.LeftTick);
        intervals.RightEnds.at(k) = tickValue(scale, bracket.RightTick);
        intervals.RunFirst.at(k) = bracket.Run.First;
        intervals.RunLast.at(k) = bracket.Run.Last;
    }
    return intervals.IntervalCount;
}
