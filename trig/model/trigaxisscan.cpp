#include "trig/model/trigaxisscan.h"

#include "roots/axisrowscan.h"
#include "roots/tickgrid.h"

int TrigAxisScan::scan(const CoordinateField& field, const AxisScale& scale, ColorRef color,
                       TrigRootBrackets& brackets) {
    brackets.BracketCount = 0;
    const Canvas& canvas = field.canvas();
    const int row = field.cy();
    const int walkStart = field.cx() - HalfWidth;
    const int firstTick = field.cx() - (scale.TickCountX - 1) * scale.TickSpacingX;
    const TickGrid ticks(firstTick, scale.TickSpacingX, walkStart);
    const auto runs = AxisRowScan::runs(canvas, row, walkStart, field.cx() + HalfWidth, color);
    for (const ColorRun& run : runs) {
        if (brackets.isFull()) {
            break;
        }
        const int passed = ticks.ticksUpTo(run.Last);
        // The signed number of the last tick passed, counted from the origin.
        const int tick = passed - scale.TickCountX;
        const bool onTick = passed >= 1 && canvas.pixel(ticks.lastTickUpTo(run.Last), row) == color;
        const int k = ++brackets.BracketCount;
        brackets.RootLeft.at(k) = tick * scale.ScaleX;
        brackets.RootRight.at(k) = (onTick ? tick : tick + 1) * scale.ScaleX;
        brackets.RunFirst.at(k) = run.First;
        brackets.RunLast.at(k) = run.Last;
    }
    return brackets.BracketCount;
}
