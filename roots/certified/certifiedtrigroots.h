#pragma once

#include "roots/certified/certifiedtrigroot.h"
#include "roots/certified/fraction.h"
#include "roots/certified/rootsverdict.h"
#include "roots/certified/trigsum.h"

#include <vector>

// Every real root of a trigonometric equation with -3,5π <= x <= 3,5π, each
// once (a touching root once), left to right, read exactly as typed (see
// TrigSum): found by certified ball isolation, none across a pole of tg or
// ctg or a point without a value, a touching root only where the equation's
// value there cannot be told from 0 at the highest working precision. At most
// the first MaxRoots roots from the left are given, as many as the roots list
// holds. Places run from 0 to 15; others are taken as the nearest. An
// equation whose terms all have coefficient 0, or that holds a number that is
// not finite, has no roots listed. The verdict says whether every root was
// found or the equation is an identity (see BallIsolator).
class CertifiedTrigRoots {
public:
    // The ends of the range, in multiples of π.
    static constexpr double Reach = 3.5;
    static constexpr int MaxRoots = 100;

    struct Found {
        std::vector<CertifiedTrigRoot> roots;
        RootsVerdict verdict = RootsVerdict::AllFound;
    };

    static Found solve(const TrigSum& equation, int places);
    // The same over the closed range fromPi·π … toPi·π (nothing when toPi < fromPi).
    static Found solve(const TrigSum& equation, int places, const Fraction& fromPi,
                       const Fraction& toPi);
};
