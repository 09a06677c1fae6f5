#include "trig/model/periodtool.h"

#include "platform/numbers.h"
#include "roots/axisrowscan.h"
#include "trig/model/trigaxisscan.h"

#include <algorithm>

namespace {

// Whether some pixel of the field still has the graph's colour.
bool graphOnPicture(const CoordinateField& field, ColorRef color) {
    for (int y = 0; y < field.height(); ++y) {
        for (int x = 0; x < field.width(); ++x) {
            if (field.canvas().pixel(x, y) == color) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

PeriodOutcome PeriodTool::measure(const QString& first, const QString& second,
                                  TrigWorkspace& workspace, const CoordinateField& field) {
    if (first.isEmpty() || second.isEmpty()) {
        return PeriodOutcome::EmptyBox;
    }
    const int k1 = Numbers::strToInt(first);
    const int k2 = Numbers::strToInt(second);
    if (k1 <= 0 || k2 <= 0) {
        return PeriodOutcome::BadNumbers;
    }
    const TrigRoots& roots = workspace.Roots;
    if (roots.TrigRootCount == 0) {
        return PeriodOutcome::NoRoots;
    }
    // The first number must leave room for a second root after it.
    if (k1 >= roots.TrigRootCount || k2 > roots.TrigRootCount) {
        return PeriodOutcome::FewerRoots;
    }
    if (k1 >= k2) {
        return PeriodOutcome::WrongOrder;
    }
    // Without a graph on the field no root of the list can be on the picture.
    if (!workspace.PlotHistory.LatestColor) {
        return PeriodOutcome::FewerRoots;
    }
    // The runs of the latest graph's colour over the stretch the solve scanned.
    const ColorRef color = workspace.PlotHistory.latestColor();
    const auto runs =
        AxisRowScan::runs(field.canvas(), field.cy(), field.cx() - TrigAxisScan::HalfWidth,
                          field.cx() + TrigAxisScan::HalfWidth, color);
    const auto onPicture = [&](int r) {
        if (roots.RunEnd.at(r)) {
            const int column = roots.Column.at(r);
            return std::any_of(runs.begin(), runs.end(),
                               [column](const ColorRun& run) { return run.Last == column; });
        }
        return graphOnPicture(field, color);
    };
    const int firstColumn = roots.Column.at(k1);
    const int secondColumn = roots.Column.at(k2);
    if (!onPicture(k1) || !onPicture(k2)) {
        return PeriodOutcome::FewerRoots;
    }
    TrigToolState& tools = workspace.Tools;
    tools.PeriodFirstColumn = firstColumn;
    tools.PeriodSecondColumn = secondColumn;
    tools.MeasuredPixels = secondColumn - firstColumn;
    return PeriodOutcome::Measured;
}
