#pragma once

#include "fuzz/entries/referencefunction.h"
#include "roots/certified/dyadic.h"
#include "roots/certified/rootsverdict.h"

#include <vector>

// What a solve's list must show against the equation evaluated apart
// (ReferenceFunction), each listed root given as the stretch of x its text
// allows the exact root in.
namespace StretchChecks {

struct Stretch {
    Dyadic lo;
    Dyadic hi;
};

// The stretch lo … hi of an exact multiple of factor, rounded outward.
Stretch between(const Fraction& lo, const Fraction& hi, const arb_t factor);
// The point step / steps of the way through the stretch, rounded to a point inside.
Dyadic pointIn(const Stretch& stretch, int step, int steps);
// The stretch widened on each side by share · max(1, |x|), at least.
Stretch widened(const Stretch& stretch, slong shareBits);

// The case as the checks see it: the range solved, the stretches of the
// roots listed, left to right, and where to look besides an even spread.
struct Listing {
    Stretch range;
    std::vector<Stretch> roots;
    RootsVerdict verdict = RootsVerdict::AllFound;
    // The list stopped at its capacity: roots right of the last are not promised.
    bool full = false;
    // Stretches a root may stand for beside its own (roots closer than the
    // isolation tells apart are one root), as wide as roots or wider.
    std::vector<Stretch> covered;
    std::vector<Dyadic> extraPoints;
};

// Demands that every listed root's stretch may hold a root (f is not clear
// of 0 all over it), that an identity lists nothing and has f not clear of 0
// wherever it has a value, and, when all roots are said to be found, that no
// change of sign of f between two points in the range, with f continuous
// between them, lies outside every root listed.
void check(const ReferenceFunction& f, const Listing& listing);

} // namespace StretchChecks
