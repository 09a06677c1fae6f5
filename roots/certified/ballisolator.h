#pragma once

#include "roots/certified/arbseries.h"
#include "roots/certified/ballfunction.h"
#include "roots/certified/dyadic.h"
#include "roots/certified/rootsverdict.h"

#include <cstdint>
#include <optional>
#include <vector>

// Every real root of a function given by balls in a closed range, each once,
// whatever its multiplicity, by bisection with proofs. A piece P = [a, b]
// with middle c and half-width r is settled by the first rule that applies:
//  1. No value: f has a value nowhere in P: no root.
//  2. Exclusion: an enclosure of f over P excludes 0: no root. The
//     enclosures are the plain one and the Taylor forms
//     Σ_{j<m} f_j(c)·[-r, r]^j + f_m(P)·[-r, r]^m, where f_j = f^(j)/j! and
//     f_m(P) encloses it over all of P: near a root of order k they exclude
//     0 at a distance of a few r, where the plain one needs r ~ d^k.
//  3. Monotone: an enclosure of f' over P (plain or a Taylor form) excludes
//     0: one root at most, there exactly when the signs of f at a and b
//     differ, or at a or b where f cannot be told from 0.
//  4. Rolle count: f^(k)(P) excludes 0 and the signs of f, f', …, f^(k) at
//     a and at b are all known: by Fourier's theorem (Rolle's, k times) the
//     roots in P, counted with their multiplicity, are V(a) - V(b) less an
//     even number, V counting the sign changes of the sequence. 0: no root;
//     1: one simple root, bracketed by the sign change.
//  5. Partly a value (poles, ends of a power's domain): the enclosure of f
//     over the points with a value excludes 0, or the function shows P
//     rootless around its poles: no root. Otherwise P is split down to
//     2^-ExhaustedBits of its size, the precision rising with the
//     resolution; there a bounded enclosure that holds 0 is a root at the
//     domain's end (f is 0 where its domain ends, as x^0,5 at 0), an
//     unbounded one is a pole: no root is taken across it.
//  6. Cluster: P narrower than 2^-PieceBits of its size. f that cannot be
//     told from 0 at a or b makes that point the root. Otherwise only where
//     some f^(k) (k < BallFunction::MaxLength) keeps one sign over P, so
//     that P holds k roots at most, counted with multiplicity: a sign change
//     of f between a and b proves a root of odd order, listed once (roots
//     closer than that are one root), narrowed by the signs of f at middles.
//     Without one, where f' changes sign it is narrowed to where f'
//     vanishes (by interval Newton on f' where f'' keeps its sign over the
//     bracket, else by halving on the signs of f') until f over that
//     bracket is told from 0, or cannot be on a stretch narrower than the
//     last shown digit, or the precision is exhausted: f that cannot be
//     told from 0 there is a touching root (of even order), listed once;
//     f of the ends' sign there, with f' shown by rule 4 to vanish once,
//     leaves no root; f of the other sign gives two crossings, one each side.
//  7. Exhausted: a defined P narrower than 2^-ExhaustedBits still not
//     settled holds a touching root when f over it cannot be told from 0.
// "Cannot be told from 0" means a ball that holds 0 at MaxPrecision and
// that the rising precision has narrowed (so not the wide ball of sin of
// 1E300·x, which tells nothing). Otherwise P is split, which only chooses
// where the rules look next: where rule 4 counts k >= 2 roots, around the
// centre of that cluster that Newton's method on f^(k-1) estimates, into a
// piece just narrow enough for rule 6 and the rest either side (so a
// multiple root costs a few pieces, not one per halving); else P is halved.
// The range is cut into Shares stretches, each with its share of the work
// budget (what one leaves goes to the next); a stretch whose share runs out is
// left, and the isolation goes on right of it; the stretches left share what is
// left of the budget in further rounds, and what the budget leaves unsettled is
// reported. Before all this, f that cannot be told from 0 even at the highest
// precision at every sample point with a value is an identity. Each root comes
// as a bracket that refine() narrows without end: by interval Newton,
// N = m - f(m)/f'(B) widened by a small share of B, where f'(B) excludes 0 (one
// simple root in B, inside N, so the sign right of the new lo stays), else
// halving on proven signs.
class BallIsolator {
public:
    // How a bracket holds its root: f changes sign across it, or it is the
    // root's point (or a stretch narrower than the last digit shown that
    // holds it) as far as the working precision can tell.
    enum class Kind { Crossing, Point };

    struct Bracket {
        Dyadic lo;
        Dyadic hi;
        Kind kind = Kind::Point;
        // The sign of f just right of lo.
        int signAtLo = 0;
    };

    struct Isolation {
        std::vector<Bracket> roots;
        RootsVerdict verdict = RootsVerdict::AllFound;
    };

    // The highest working precision, in bits: where it cannot tell a value
    // from 0, the value counts as 0.
    static constexpr slong MaxPrecision = 384;
    static constexpr slong ExhaustedBits = MaxPrecision - 64;
    // Pieces narrower than this share of max(1, |x|) are clusters (rule 6).
    static constexpr slong PieceBits = 40;
    // Pieces beside a pole narrower than this share are left (rule 5).
    static constexpr slong PoleBits = 100;
    // The stretches that share the work.
    static constexpr int ShareBits = 5;
    static constexpr int Shares = 1 << ShareBits;

    // workBudget: the work of one isolation, in the units of
    // BallFunction::cost.
    BallIsolator(const BallFunction& function, long workBudget);

    // The roots in [lo, hi], left to right. With a limit, from the left at
    // least limit.roots of those that reach limit.from or beyond, when there
    // are as many (the search stops soon after): the range the roots are
    // listed for may start a little right of lo.
    struct Limit {
        std::size_t roots = SIZE_MAX;
        Dyadic from;
    };
    Isolation isolate(const Dyadic& lo, const Dyadic& hi) const;
    Isolation isolate(const Dyadic& lo, const Dyadic& hi, const Limit& limit) const;
    // Narrows the bracket to three quarters of its width or less: by an
    // interval Newton step where f' over a crossing bracket keeps its sign,
    // else by halving on the sign at its midpoint (at the quarter points
    // where the midpoint cannot be told from 0), or makes it a point, the
    // root somewhere in it, where none of them can be told from 0 even at
    // the highest working precision. False when the bracket is a point
    // already.
    bool refine(Bracket& bracket) const;
    // Whether the bracket is a point or narrower than 2^-ExhaustedBits of
    // max(1, |x|): narrower still, the working precision could not follow.
    static bool isExhausted(const Bracket& bracket);
    // Where the root of an exhausted bracket may lie: the bracket widened by
    // 2^-ExhaustedBits of max(1, |x|) on each side (a point is only where
    // the function cannot be told from 0).
    static Bracket exhaustionSpan(const Bracket& bracket);

private:
    struct Piece {
        Dyadic lo;
        Dyadic hi;
    };
    // The signs of f^(j)/j!, j = 0 … count - 1, at a point, the precision
    // rising until all show; nothing where f has no value there.
    using Signs = std::optional<std::vector<int>>;

    Signs signsAt(const Dyadic& x, slong count) const;
    // The sign of f^(j)/j! at a point, the precision rising from the given
    // one: 0 where even MaxPrecision cannot tell it from 0 while the rising
    // precision closes in on 0; nothing where f has no value, or where the
    // enclosure stays wide.
    std::optional<int> signAt(const Dyadic& x, slong coefficient) const;
    std::optional<int> signOfPoint(const arb_t point, slong coefficient, slong precision) const;
    // Whether f over x cannot be told from 0 at MaxPrecision, in the same sense.
    bool holdsZero(const arb_t x) const;
    bool vanishesEverywhere(const Dyadic& lo, const Dyadic& hi) const;
    // Works through a stretch's pieces from the left until its allowance is
    // spent (the pieces left stay on the stack) or no piece is needed: the
    // roots left of it make the limit.
    void work(std::vector<Piece>& stack, long allowance, const Limit& limit,
              std::vector<Bracket>& roots) const;
    // Settles the piece by the rules above, or tells that it must be split:
    // into parts where it gives them, else halved.
    bool settles(const Piece& piece, std::vector<Bracket>& roots, std::vector<Piece>& parts) const;
    // Where a piece that the Rolle count shows holding count roots (with
    // multiplicity) is split: a piece just narrow enough for the cluster rule
    // around the estimated centre of a cluster, and the rest either side.
    // Nothing where no estimate lies inside.
    void splitAroundCluster(const Piece& piece, slong count, std::vector<Piece>& parts) const;
    std::optional<Dyadic> clusterCentre(const Piece& piece, slong count) const;
    bool settlesPartly(const Piece& piece, const ArbSeries& series, const arb_t x, slong precision,
                       std::vector<Bracket>& roots) const;
    bool settlesByTaylor(const Piece& piece, const arb_t x, std::vector<Bracket>& roots) const;
    // Rule 4 for f^(from) on the piece: the roots it counts, if it can.
    std::optional<int> rolleCount(const Piece& piece, const ArbSeries& overPiece, slong from) const;
    // Rule 3; false where a sign at an end cannot be told.
    bool monotone(const Piece& piece, std::vector<Bracket>& roots) const;
    bool settlesCluster(const Piece& piece, const ArbSeries& overPiece,
                        std::vector<Bracket>& roots) const;
    // A root known as a point, or as a stretch too narrow to be told apart
    // (its span then holds it), once.
    void addPoint(const Dyadic& x, std::vector<Bracket>& roots) const;
    void addPoint(const Dyadic& lo, const Dyadic& hi, std::vector<Bracket>& roots) const;
    // An interval Newton step on a crossing bracket of f^(coefficient) (f or
    // f'); false where f^(coefficient+1) over it holds 0 or the step would
    // not halve it.
    bool newtonStep(Bracket& bracket, slong coefficient) const;
    // Halves a bracket of f^(coefficient) (f or f'), or narrows it at its
    // quarter points (see refine).
    bool halve(Bracket& bracket, slong coefficient) const;

    // Counts an evaluation of this many coefficients at this precision
    // against the budget: its cost grows with both.
    void spend(long count, slong precision) const;

    const BallFunction& function_;
    long evaluationBudget_;
    mutable long evaluations_ = 0;
};
