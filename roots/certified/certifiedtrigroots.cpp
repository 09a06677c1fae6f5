/*
 * Finds the roots of a trigonometric sum over a range given in multiples of π and rounds each for
 * display. The exact ends become balls around the true ends, the isolator brackets roots over a
 * slightly wider binary range, and each bracket that the true range holds is narrowed into a
 * double and two multiples of π. The verdict starts as the isolator's and is lowered if two roots
 * fall on one double.
 */
#include "roots/certified/certifiedtrigroots.h"

#include "roots/certified/arbball.h"
#include "roots/certified/ballisolator.h"
#include "roots/certified/bracketrange.h"
#include "roots/certified/bracketrounding.h"
#include "roots/certified/decimalrounding.h"
#include "roots/certified/trigsumballfunction.h"

#include <algorithm>
#include <cmath>

namespace {

// The work of one isolation, in ball multiplications.
constexpr long WorkBudget = 10000000;
constexpr slong ReachPrecision = BallIsolator::MaxPrecision + 64;

// The range fromPi·π … toPi·π.
BracketRange piRange(const Fraction& fromPi, const Fraction& toPi) {
    // π is irrational, so each end is a ball enclosing it: 7/2 gives 7·π, then that divided by 2.
    ArbBall pi;
    arb_const_pi(pi.get(), ReachPrecision);
    ArbBall lo;
    arb_mul_fmpz(lo.get(), pi.get(), fmpq_numref(fromPi.get()), ReachPrecision);
    arb_div_fmpz(lo.get(), lo.get(), fmpq_denref(fromPi.get()), ReachPrecision);
    ArbBall hi;
    arb_mul_fmpz(hi.get(), pi.get(), fmpq_numref(toPi.get()), ReachPrecision);
    arb_div_fmpz(hi.get(), hi.get(), fmpq_denref(toPi.get()), ReachPrecision);
    return BracketRange(lo.get(), hi.get());
}

} // namespace

CertifiedTrigRoots::Found CertifiedTrigRoots::solve(const TrigSum& equation, int places) {
    constexpr long ReachHalves = 7;
    // Keeps the whole-number halves in step with Reach: 7 = 2 · 3.5, so the ends are exactly -7/2
    // and 7/2.
    static_assert(ReachHalves == 2 * Reach);
    return solve(equation, places, Fraction(-ReachHalves, 2), Fraction(ReachHalves, 2));
}

CertifiedTrigRoots::Found CertifiedTrigRoots::solve(const TrigSum& equation, int places,
                                                    const Fraction& fromPi, const Fraction& toPi) {
    Found found;
    const bool anyTerm =
        std::any_of(equation.terms.begin(), equation.terms.end(),
                    [](const TrigSum::Term& term) { return term.coefficient.sign() != 0; });
    if (!anyTerm || toPi < fromPi) {
        return found;
    }
    const TrigSumBallFunction function(equation);
    const BallIsolator isolator(function, WorkBudget);
    const BracketRange range = piRange(fromPi, toPi);
    const DecimalRounding byPlaces(places);
    const DecimalRounding bySignificance = DecimalRounding::significantDigits();
    // BracketRounding keeps references, so the isolator and both roundings must be named locals
    // that outlive it.
    const BracketRounding caption(isolator, byPlaces);
    const BracketRounding fullCaption(isolator, bySignificance);
    // One more than the list holds: a root may lie between the binary end
    // and the range's true end.
    BallIsolator::Isolation isolation =
        isolator.isolate(range.outerLo(), range.outerHi(), {MaxRoots + 1, range.innerLo()});
    found.verdict = isolation.verdict;
    std::vector<CertifiedTrigRoot>& roots = found.roots;
    for (BallIsolator::Bracket& bracket : isolation.roots) {
        // Counts accepted roots, not brackets, so one rejected below uses up no place in the list.
        if (static_cast<int>(roots.size()) == MaxRoots) {
            break;
        }
        if (!range.holds(bracket, isolator)) {
            continue;
        }
        CertifiedTrigRoot root;
        root.x = caption.nearestDouble(bracket);
        // Roots come left to right, so comparing with the last one kept is enough.
        if (!roots.empty() && roots.back().x == root.x) {
            // Roots closer than doubles go: the list cannot tell them apart.
            found.verdict = RootsVerdict::SomeUnsettled;
            continue;
        }
        root.piMultiple = caption.piMultiple(bracket);
        root.fullPiMultiple = fullCaption.piMultiple(bracket);
        roots.push_back(root);
    }
    return found;
}
