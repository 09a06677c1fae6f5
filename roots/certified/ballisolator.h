#pragma once

#include "roots/certified/ballfunction.h"
#include "roots/certified/dyadic.h"

#include <cstdint>
#include <optional>
#include <vector>

// Every real root of a function given by balls in a closed range, each once,
// by bisection with proofs:
// - where the enclosure of f over a piece excludes 0 the piece has no root;
// - where f' excludes 0 the piece is monotone and holds a root exactly when
//   the signs at its ends differ;
// - pieces where f has no value somewhere (poles, domain ends) hold no root
//   and no sign change is taken across them; one that the function shows
//   rootless around its poles (BallFunction::rootlessAroundPoles) is left at
//   once, the others are closed in on;
// - where neither decides, down to pieces of 2^-40 of the size of x, a run of
//   such pieces with a sign change holds a root (an odd-order one), and one
//   without holds a touching root only when f' changes sign there and f's
//   enclosure at that point contains 0 at the highest working precision.
// Each root comes as a bracket that refine() narrows without end.
class BallIsolator {
public:
    // How a bracket holds its root: f changes sign across it, f' does (a
    // touching root), or it is the root's exact point.
    enum class Kind { Crossing, Touching, Point };

    struct Bracket {
        Dyadic lo;
        Dyadic hi;
        Kind kind = Kind::Point;
        // The sign that the function bisected (f, or f' for a touching
        // root) has just right of lo.
        int signAtLo = 0;
    };

    // The highest working precision, in bits: where it cannot tell a value
    // from 0, the value counts as 0.
    static constexpr slong MaxPrecision = 384;

    // Isolation gives up the rest of the range once its evaluations have cost
    // workBudget, in the units of BallFunction::cost (a function that
    // vanishes on a whole stretch, or oscillates without end), keeping what
    // it found left of that.
    BallIsolator(const BallFunction& function, long workBudget);

    // The roots in [lo, hi], left to right; from the left, at least maxRoots
    // of them when there are as many (the search stops soon after).
    std::vector<Bracket> isolate(const Dyadic& lo, const Dyadic& hi,
                                 std::size_t maxRoots = SIZE_MAX) const;
    // Halves the bracket, or makes it a point where its midpoint cannot be
    // told from the root even at the highest working precision. False when
    // the bracket is a point already.
    bool refine(Bracket& bracket) const;
    // Whether the bracket is a point or narrower than 2^-ExhaustedBits of
    // max(1, |x|): narrower still, the working precision could not follow.
    static bool isExhausted(const Bracket& bracket);
    // Where the root of an exhausted bracket may lie: the bracket widened by
    // 2^-ExhaustedBits of max(1, |x|) on each side (a point is only where
    // the function cannot be told from 0).
    static Bracket exhaustionSpan(const Bracket& bracket);

    static constexpr slong ExhaustedBits = MaxPrecision - 64;

private:
    struct Piece {
        Dyadic lo;
        Dyadic hi;
        bool defined = true;
    };

    // The sign of f (or f') at the point x, raising the precision until it
    // shows; 0 when even MaxPrecision cannot tell it from 0, nothing where f
    // has no value.
    std::optional<int> signAt(const Dyadic& x, bool ofSlope) const;
    void collectPieces(const Dyadic& lo, const Dyadic& hi, std::size_t maxRoots,
                       std::vector<Bracket>& roots, std::vector<Piece>& pieces) const;
    void resolveRun(const Dyadic& lo, const Dyadic& hi, std::vector<Bracket>& roots) const;
    void addPoint(const Dyadic& x, std::vector<Bracket>& roots) const;

    // Counts one evaluation against the budget; false once it is spent.
    bool spend(long count) const;

    const BallFunction& function_;
    long evaluationBudget_;
    mutable long evaluations_ = 0;
};
