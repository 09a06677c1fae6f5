/*
 * Searches the axis row around the origin for the given colour and copies the brackets found into
 * 1-based tables. Tick numbers become x values through the scale, while run columns stay in
 * pixels.
 */
#include "trig/model/trigaxisscan.h"

#include "roots/tickbracketsearch.h"

int TrigAxisScan::scan(const CoordinateField& field, const AxisScale& scale, ColorRef color,
                       TrigRootBrackets& brackets) {
    // Only the count is reset; slots beyond it keep their old values.
    brackets.BracketCount = 0;
    const auto found = TickBracketSearch::search(field, scale, field.cx() - HalfWidth,
                                                 field.cx() + HalfWidth, color);
    for (const TickBracket& bracket : found) {
        if (brackets.isFull()) {
            break;
        }
        const int k = ++brackets.BracketCount;
        brackets.RootLeft.at(k) = bracket.LeftTick * scale.ScaleX;
        brackets.RootRight.at(k) = bracket.RightTick * scale.ScaleX;
        brackets.RunFirst.at(k) = bracket.Run.First;
        brackets.RunLast.at(k) = bracket.Run.Last;
    }
    return brackets.BracketCount;
}
