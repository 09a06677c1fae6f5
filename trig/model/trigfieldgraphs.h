#pragma once

#include "platform/color.h"
#include "roots/certified/trigsum.h"
#include "trig/model/trigroots.h"
#include "trig/model/trigtrace.h"

#include <QString>

#include <vector>

// The graphs on the trigonometric field since it was last cleared, in drawing
// order, numbered from 1, each with what it takes to draw it again and to list
// its roots again: its colour, the points it drew, its equation in one line as
// drawn and exactly, and its roots, rounded at the places they were listed at.
// Unlike TrigPlotHistory, whose colours stay refused for the whole run, it
// forgets a graph taken back, and "Тригоном.| Очистить" empties it. It holds
// 100 graphs.
class TrigFieldGraphs {
public:
    static constexpr int Capacity = 100;

    struct Graph {
        ColorRef Color = 0;
        TrigTrace Trace;
        QString EquationText;
        TrigRoots Roots;
        // The equation solved, exactly, and whether its solve rounded a
        // fractional exponent of the one typed: what the window "Ответ" reads.
        TrigSum Equation;
        bool ExponentsRounded = false;
    };

    int count() const { return static_cast<int>(graphs_.size()); }
    bool isFull() const { return count() >= Capacity; }
    // Graph k, from 1; refused with std::out_of_range beyond the graphs kept.
    Graph& at(int k) { return graphs_.at(index(k)); }
    const Graph& at(int k) const { return graphs_.at(index(k)); }

    // Keeps the next graph; false, with nothing kept, when the record is full.
    bool append(Graph graph);
    // Forgets the latest graph; nothing while none is kept.
    void removeLatest();
    void clear() { graphs_.clear(); }

private:
    // Graph 0 maps to SIZE_MAX, so that it is refused like any past the end.
    static std::size_t index(int k) { return static_cast<std::size_t>(k) - 1; }

    std::vector<Graph> graphs_;
};
