/*
 * Takes the latest graph off the workspace's record, rebuilds the field and redraws the remaining
 * graphs from their stored traces, without evaluating any equation again.
 */
#include "trig/model/trigfieldundo.h"

#include "field/fieldrebuild.h"
#include "trig/model/trigplot.h"

bool TrigFieldUndo::canUndo(const TrigWorkspace& workspace) {
    return workspace.FieldGraphs.count() >= 1;
}

void TrigFieldUndo::undoLastGraph(TrigWorkspace& workspace, CoordinateField& field,
                                  AxisScale& scale) {
    if (!canUndo(workspace)) {
        return;
    }
    TrigFieldGraphs& graphs = workspace.FieldGraphs;
    graphs.removeLatest();
    FieldRebuild::rebuildTrig(field, scale);
    // Oldest first, so later graphs lie over earlier ones.
    for (int k = 1; k <= graphs.count(); ++k) {
        const TrigFieldGraphs::Graph& graph = graphs.at(k);
        field.canvas().setPenColor(graph.Color);
        TrigPlot::draw(graph.Trace, field);
    }
    if (graphs.count() == 0) {
        workspace.Roots = TrigRoots{};
        workspace.PlotHistory.LatestColor.reset();
        // Leaving here keeps the code below from asking for graph 0, which at() refuses by
        // throwing.
        return;
    }
    const TrigFieldGraphs::Graph& top = graphs.at(graphs.count());
    workspace.Roots = top.Roots;
    workspace.PlotHistory.LatestColor = top.Color;
}
