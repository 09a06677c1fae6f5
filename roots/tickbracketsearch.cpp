/*
 * Turns each run of the graph's colour on the axis row into a pair of tick numbers, by counting
 * the ticks up to the run's last column.
 */
#include "roots/tickbracketsearch.h"

#include "roots/axisrowscan.h"
#include "roots/tickgrid.h"

std::vector<TickBracket> TickBracketSearch::search(const CoordinateField& field,
                                                   const AxisScale& scale, int fromColumn,
                                                   int toColumn, ColorRef color) {
    std::vector<TickBracket> brackets;
    // TickGrid divides by the spacing, so zero must not reach it.
    if (scale.TickSpacingX <= 0) {
        return brackets;
    }
    const Canvas& canvas = field.canvas();
    const int row = field.cy();
    const int firstTick = field.cx() - (scale.TickCountX - 1) * scale.TickSpacingX;
    const TickGrid ticks(firstTick, scale.TickSpacingX, fromColumn);
    for (const ColorRun& run : AxisRowScan::runs(canvas, row, fromColumn, toColumn, color)) {
        const int passed = ticks.ticksUpTo(run.Last);
        // With the origin at 100, spacing 20 and TickCountX 5, the first tick is at 20. For a walk
        // starting there, a run ending at 105 has passed 5 ticks, giving tick 0.
        const int tick = passed - scale.TickCountX;
        const bool onTick = passed >= 1 && canvas.pixel(ticks.lastTickUpTo(run.Last), row) == color;
        brackets.push_back({tick, onTick ? tick : tick + 1, run});
    }
    return brackets;
}
