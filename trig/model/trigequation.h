#pragma once

#include "platform/onebasedgrid.h"
#include "platform/onebasedtable.h"
#include "roots/certified/trigsum.h"

// The current trigonometric equation
//   T_1 + ... + T_K + FreeTerm = 0,  K = ExtraTermCount + 2,
//   T_i = TermCoefficient_i * F_i(A_i(x)) ^ FunctionPower_i,
//   A_i = sum of ArgumentCoefficient_ij * x ^ ArgumentExponent_ij,
// with terms alone or in runs under a modulus. The input dialog's OK writes it,
// the plot reads it (and rounds fractional exponents in place). All tables
// are numbered from 1; FreeTerm lives in TermCoefficient slot K + 1. Beside
// the doubles the OK keeps the equation exactly, which the certified solve reads.
struct TrigEquation {
    static constexpr int TermSlots = 100;
    static constexpr int PowerSlots = 20;
    static constexpr int ModulusSlots = 50;
    static constexpr int ArgumentSlots = 100;
    // FunctionPower is the smallest per-term table, so it bounds the equation.
    static constexpr int MaxTerms = PowerSlots;
    static constexpr int MaxExtraTerms = MaxTerms - 2;

    // FunctionKind codes.
    static constexpr int Sin = 1;
    static constexpr int Cos = 2;
    static constexpr int Tg = 3;
    static constexpr int Ctg = 4;

    // ModulusSign codes: no mark, a mark with "-" before it, a mark with "+"
    // or nothing before it.
    static constexpr int NoModulus = 0;
    static constexpr int ModulusMinus = 10;
    static constexpr int ModulusPlus = 11;
    // ModulusJoined code of a term inside the same modulus as the term before.
    static constexpr int Joined = 10;

    // The added terms that the last successful commit wrote. The dialog keeps
    // its own live count; adding or removing terms there changes nothing here
    // until the next OK, so the solver always solves what was committed.
    int ExtraTermCount = 0;
    OneBasedTable<double, TermSlots> TermCoefficient;
    OneBasedTable<int, TermSlots> FunctionKind;
    OneBasedTable<double, PowerSlots> FunctionPower;
    OneBasedTable<int, TermSlots> ArgumentCount;
    OneBasedGrid<double, TermSlots, ArgumentSlots> ArgumentCoefficient;
    OneBasedGrid<double, TermSlots, ArgumentSlots> ArgumentExponent;
    OneBasedTable<int, ModulusSlots> ModulusSign;
    OneBasedTable<int, ModulusSlots> ModulusJoined;
    bool EquationReady = false;
    // A solve of this commit rounded one of its fractional exponents to two
    // places: the equation drawn and solved is not the one typed.
    bool ExponentsRounded = false;
    // The committed equation exactly: every box's text the rational it
    // writes, each exponent as the plot draws it (a fractional one rounded to
    // two places), the modulus marks as runs.
    TrigSum Typed;

    int termCount() const { return ExtraTermCount + 2; }

    // The free term, in the slot right after the last committed term.
    double freeTerm() const { return TermCoefficient.at(termCount() + 1); }
    void setFreeTerm(double value) { TermCoefficient.at(termCount() + 1) = value; }

    // Whether the term lies inside the same modulus as the term before it; the
    // slot after the last term counts as not joined whatever it holds.
    bool isJoined(int term) const;

    // What a commit does first for each term: sign, coefficient, power and
    // joined state to 0, argument entries cleared and counted afresh from 0.
    // The function kind is kept.
    void resetTerm(int term);
    // Stores the next argument item of the term; false, with nothing stored,
    // when the term already holds ArgumentSlots items.
    bool appendArgumentItem(int term, double coefficient, double exponent);
};
