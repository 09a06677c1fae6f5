#pragma once

// How one plot of the algebraic equation ended.
enum class PlotOutcome {
    NoEquation,  // no equation confirmed since the last full rebuild: nothing done
    ColorUsed,   // a graph on record has the colour: nothing done
    HistoryFull, // the table of graphs is full: normalised, nothing drawn or recorded
    Duplicate,   // the equation is already on record: normalised, nothing drawn or recorded
    Drawn,       // recorded and drawn
};
