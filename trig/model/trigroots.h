#pragma once

#include "platform/onebasedtable.h"
#include "roots/certified/certifiedtrigroot.h"
#include "roots/certified/certifiedtrigroots.h"
#include "roots/certified/rootsverdict.h"

// The roots of the last solve as the roots list shows them, left to right:
// every root of the equation with −3,5π ≤ x ≤ 3,5π, and beside each the
// column of the field the period tool measures it at. A root that a run of
// the graph's colour on the axis row holds alone is measured at that run's
// last column (RunEnd), as the picture shows it; a root that shares its run
// or lies in none at its own column.
struct TrigRoots {
    // As many as the certified solve gives.
    static constexpr int Capacity = CertifiedTrigRoots::MaxRoots;

    int TrigRootCount = 0;
    OneBasedTable<CertifiedTrigRoot, Capacity> Root;
    OneBasedTable<int, Capacity> Column;
    OneBasedTable<bool, Capacity> RunEnd;
    // Whether these are all the roots in the range, or the equation is an identity.
    RootsVerdict Verdict = RootsVerdict::AllFound;

    bool isFull() const { return TrigRootCount >= Capacity; }
};
