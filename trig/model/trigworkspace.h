#pragma once

#include "platform/color.h"
#include "trig/model/trigequation.h"
#include "trig/model/trigfieldgraphs.h"
#include "trig/model/trigplothistory.h"
#include "trig/model/trigrootbrackets.h"
#include "trig/model/trigroots.h"
#include "trig/model/trigtoolstate.h"
#include "trig/model/trigtrace.h"

// Everything the trigonometric tab keeps for the whole run: the committed
// equation, the colours of the graphs drawn and the graphs on the field, the
// colour of the next graph, and what the last solve found on the axis row
// (the period tool reads it). The program's
// state object owns one; forms and algorithms get it by reference.
struct TrigWorkspace {
    // What the colour dialog's start-up pass leaves for the next graph.
    static constexpr ColorRef StartColor = rgbColor(10, 10, 10);

    TrigEquation Equation;
    TrigPlotHistory PlotHistory;
    // What "Отменить последний график" draws again.
    TrigFieldGraphs FieldGraphs;
    ColorRef TrigGraphColor = StartColor;
    // Set by the colour dialog's OK for this field; until then graphs are red.
    bool TrigColorChosen = false;

    // Rewritten by every solve that gets past its colour test: the points
    // drawn, what the scan found, the roots listed.
    TrigTrace LastTrace;
    TrigRootBrackets Brackets;
    TrigRoots Roots;

    // The period and distance tools' clicks and measurements.
    TrigToolState Tools;
};
