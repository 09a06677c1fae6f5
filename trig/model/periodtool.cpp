#include "trig/model/periodtool.h"

#include "platform/numbers.h"
#include "roots/axisrowscan.h"
#include "trig/model/trigaxisscan.h"

#include <algorithm>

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
    const auto runs = AxisRowScan::runs(
        field.canvas(), field.cy(), field.cx() - TrigAxisScan::HalfWidth,
        field.cx() + TrigAxisScan::HalfWidth, workspace.PlotHistory.latestColor());
    const auto onPicture = [&runs](int column) {
        return std::any_of(runs.begin(), runs.end(),
                           [column](const ColorRun& run) { return run.Last == column; });
    };
    const int firstColumn = roots.RunLast.at(k1);
    const int secondColumn = roots.RunLast.at(k2);
    if (!onPicture(firstColumn) || !onPicture(secondColumn)) {
        return PeriodOutcome::FewerRoots;
    }
    TrigToolState& tools = workspace.Tools;
    tools.PeriodFirstColumn = firstColumn;
    tools.PeriodSecondColumn = secondColumn;
    tools.MeasuredPixels = secondColumn - firstColumn;
    return PeriodOutcome::Measured;
}
