#pragma once

#include "algebra/model/algebraicequation.h"
#include "algebra/model/plothistory.h"
#include "algebra/model/rootintervals.h"
#include "platform/color.h"
#include "roots/certified/rootsverdict.h"

// Everything the algebraic tab keeps between its actions: the equation, the
// graphs on record, the intervals of the last search, the colour of the next
// graph and what the last plot that got past its checks found out. The
// program's state object owns one; every test builds a fresh one.
struct AlgebraicWorkspace {
    AlgebraicEquation Equation;
    PlotHistory History;
    RootIntervals Intervals;
    ColorRef GraphColor = Colors::Black;
    bool GraphColorChosen = false;
    bool RootsCleared = false;
    // The number of roots the last solve listed; 0 after a solve that found none.
    int ListedRootCount = 0;
    // What the last solve, or the undo that restored its list, said beside its roots.
    RootsVerdict ListedVerdict = RootsVerdict::AllFound;
    // Set when an undo has put the roots on record of the graph now on top
    // into the roots list, which then holds them whatever the last search
    // found; the next search ends it.
    bool RootsRestored = false;

    // The graph the last plot drew, or found already on record (then
    // LastPlotDuplicate is set); 0 before any, and after the table was emptied
    // or a plot was refused for a full table.
    int LastPlotRecord = 0;
    bool LastPlotDuplicate = false;

    // The colour the search looks for: that of the graph found on record when
    // the last plot met its equation there, else the colour of the last graph.
    ColorRef searchColor() const {
        if (LastPlotDuplicate && LastPlotRecord >= 1) {
            return History.Records.at(LastPlotRecord).Color;
        }
        return GraphColor;
    }
};
