/*
 * Takes the newest graph off the record, rebuilds the field without it and sets the workspace
 * flags for the roots of the graph now on top. The record has to shrink before the redraw, which
 * walks whatever is left in it.
 */
#include "algebra/model/plotundo.h"

#include "algebra/model/graphpainter.h"
#include "field/fieldrebuild.h"

bool PlotUndo::canUndo(const AlgebraicWorkspace& workspace) {
    return workspace.History.GraphCount >= 1;
}

int PlotUndo::undoLastGraph(AlgebraicWorkspace& workspace, CoordinateField& field, AxisScale& scale,
                            const ProgramSettings& settings, const UserScale& userScale) {
    if (!canUndo(workspace)) {
        return 0;
    }
    PlotHistory& history = workspace.History;
    history.removeLatest();
    // The graph the last plot drew or met on record may be gone: the search
    // looks for the next graph's colour again.
    workspace.LastPlotRecord = 0;
    workspace.LastPlotDuplicate = false;

    // Read before the rebuild, which sets the width to 1.
    const int penWidth = field.canvas().penWidth();
    FieldRebuild::rebuildAlgebraic(field, scale, settings, userScale);
    field.canvas().setPenWidth(penWidth);
    GraphPainter::drawStoredGraphs(field, scale, history);

    const int top = history.GraphCount;
    // An unsolved graph has a RootCount of 0 and one solved without roots holds the marker
    // 1000000, so both are ruled out.
    const bool listed = top >= 1 && history.Records.at(top).RootCount >= 1 &&
                        history.Records.at(top).RootCount != PlotRecord::NoRootsMarker;
    workspace.RootsCleared = !listed;
    workspace.RootsRestored = listed;
    workspace.ListedVerdict = top >= 1 ? history.Records.at(top).Verdict : RootsVerdict::AllFound;
    return top;
}
