#pragma once

#include "platform/color.h"
#include "platform/onebasedtable.h"
#include "roots/certified/rootsverdict.h"

// One algebraic graph on record: its colour, its terms (the compact terms in
// order and, when the free term is not 0, a last term with exponent 0 holding
// it) and the roots its solve listed, as rounded for the list. Tables are
// numbered from 1.
struct PlotRecord {
    static constexpr int TermCapacity = 50;
    static constexpr int RootCapacity = 50;
    // RootCount of a graph whose solve found no interval.
    static constexpr int NoRootsMarker = 1000000;

    ColorRef Color = 0;
    int RootCount = 0;
    OneBasedTable<double, TermCapacity> Coefficients;
    int TermCount = 0;
    OneBasedTable<double, TermCapacity> Exponents;
    int ExponentCount = 0;
    OneBasedTable<double, RootCapacity> Roots;
    // Whether those roots are all in view, or the equation is an identity.
    RootsVerdict Verdict = RootsVerdict::AllFound;

    // A last stored exponent of 0 marks the free term; the x terms come before it.
    bool hasFreeTerm() const { return TermCount >= 1 && Exponents.at(TermCount) == 0; }
    int xTermCount() const { return hasFreeTerm() ? TermCount - 1 : TermCount; }
    double freeTerm() const { return hasFreeTerm() ? Coefficients.at(TermCount) : 0.0; }
};
