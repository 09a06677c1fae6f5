#pragma once

#include "roots/certified/powersum.h"
#include "roots/certified/rootsverdict.h"

#include <vector>

// Every real root of an algebraic equation in a closed range of x, each once
// (a multiple root once), left to right, each the exact root of the equation
// as typed rounded to the asked places (and to 15 significant digits where
// that is coarser), halves to even, as the double whose text is that
// rounding. Places run from 0 to 15; others are taken as the nearest.
// The terms are exact, exponent 0 a constant, terms of equal exponents added
// exactly; so are the ends of the range.
// Whole exponents (negative ones too; x = 0 is then no root) are solved
// exactly as a polynomial; fractional ones (x >= 0 only) as a polynomial in
// t = x^(1/L) while that stays small, otherwise by certified ball isolation.
// An equation whose terms in x all cancel is an identity when its constant
// is 0 too and has no root otherwise; one without a term in x, or a range
// with right < left, has no roots listed. The verdict says whether every
// root was found (see BallIsolator for the work allowed).
class CertifiedAlgebraicRoots {
public:
    struct Found {
        std::vector<double> roots;
        RootsVerdict verdict = RootsVerdict::AllFound;
    };

    static Found solve(const PowerSum& equation, const Fraction& left, const Fraction& right,
                       int places);
};
