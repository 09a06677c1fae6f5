#pragma once

#include <array>

// The stretches of the x axis where the search found the graph on the axis
// row, left to right, each between two ticks in x units (multiples of the
// whole ScaleX; both ends equal when the graph covers the axis at a tick).
// Beside each interval it keeps the stretch of x that its run of pixels stands
// for, one column wider on each side, where the refinement looks for a root
// the interval's own ends do not bracket. It holds 20 intervals; the search
// records no more. Tables are numbered from 1.
struct RootIntervals {
    static constexpr int Capacity = 20;

    int IntervalCount = 0;
    std::array<long long, Capacity> LeftEnds{};
    std::array<long long, Capacity> RightEnds{};
    std::array<double, Capacity> RunFrom{};
    std::array<double, Capacity> RunTo{};

    long long& leftEnd(int k) { return LeftEnds.at(k - 1); }
    long long leftEnd(int k) const { return LeftEnds.at(k - 1); }
    long long& rightEnd(int k) { return RightEnds.at(k - 1); }
    long long rightEnd(int k) const { return RightEnds.at(k - 1); }
    double& runFrom(int k) { return RunFrom.at(k - 1); }
    double runFrom(int k) const { return RunFrom.at(k - 1); }
    double& runTo(int k) { return RunTo.at(k - 1); }
    double runTo(int k) const { return RunTo.at(k - 1); }
    bool isFull() const { return IntervalCount >= Capacity; }
};
