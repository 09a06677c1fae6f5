#include "roots/certified/certifiedtrigroots.h"

#include "roots/certified/arbball.h"
#include "roots/certified/ballisolator.h"
#include "roots/certified/bracketrounding.h"
#include "roots/certified/decimalrounding.h"
#include "roots/certified/dyadic.h"
#include "roots/certified/trigsumballfunction.h"

#include <algorithm>
#include <cmath>

namespace {

// The work of one isolation, in ball multiplications.
constexpr long WorkBudget = 4000000;
constexpr slong ReachPrecision = BallIsolator::MaxPrecision + 64;

bool isFinite(const TrigSum& equation) {
    if (!std::isfinite(equation.freeTerm)) {
        return false;
    }
    return std::all_of(equation.terms.begin(), equation.terms.end(), [](const TrigSum::Term& t) {
        return std::isfinite(t.coefficient) && std::isfinite(t.power) &&
               std::all_of(
                   t.argument.begin(), t.argument.end(), [](const TrigSum::ArgumentItem& item) {
                       return std::isfinite(item.coefficient) && std::isfinite(item.exponent);
                   });
    });
}

// The end of the range, Reach·π, enclosed between two binary fractions.
struct ReachEnds {
    Dyadic below;
    Dyadic above;

    ReachEnds() {
        ArbBall reach;
        arb_const_pi(reach.get(), ReachPrecision);
        ArbBall multiple;
        arb_set_d(multiple.get(), CertifiedTrigRoots::Reach);
        arb_mul(reach.get(), reach.get(), multiple.get(), ReachPrecision);
        arb_get_lbound_arf(below.get(), reach.get(), ReachPrecision);
        arb_get_ubound_arf(above.get(), reach.get(), ReachPrecision);
    }
};

Dyadic negated(const Dyadic& x) {
    Dyadic result;
    arf_neg(result.get(), x.get());
    return result;
}

// Whether the bracketed root lies in [-3,5π, 3,5π]: narrowed until it is on
// one side of either end. A root that stays on an end once the bracket is
// exhausted is taken to be the end itself, which belongs to the range.
bool withinReach(BallIsolator::Bracket& bracket, const BallIsolator& isolator,
                 const ReachEnds& reach) {
    const Dyadic lowBelow = negated(reach.above);
    const Dyadic lowAbove = negated(reach.below);
    while (true) {
        if (lowAbove < bracket.lo && bracket.hi < reach.below) {
            return true;
        }
        if (reach.above < bracket.lo || bracket.hi < lowBelow) {
            return false;
        }
        const bool astride = (bracket.lo < lowAbove && lowBelow < bracket.hi) ||
                             (bracket.lo < reach.above && reach.below < bracket.hi);
        if (!astride || BallIsolator::isExhausted(bracket)) {
            return true;
        }
        isolator.refine(bracket);
    }
}

} // namespace

std::vector<CertifiedTrigRoot> CertifiedTrigRoots::solve(const TrigSum& equation, int places) {
    std::vector<CertifiedTrigRoot> roots;
    const bool anyTerm =
        std::any_of(equation.terms.begin(), equation.terms.end(),
                    [](const TrigSum::Term& term) { return term.coefficient != 0.0; });
    if (!anyTerm || !isFinite(equation)) {
        return roots;
    }
    const TrigSumBallFunction function(equation);
    const BallIsolator isolator(function, WorkBudget);
    const ReachEnds reach;
    const DecimalRounding byPlaces(places);
    const DecimalRounding bySignificance = DecimalRounding::significantDigits();
    const BracketRounding caption(isolator, byPlaces);
    const BracketRounding fullCaption(isolator, bySignificance);
    for (BallIsolator::Bracket& bracket : isolator.isolate(negated(reach.above), reach.above)) {
        if (static_cast<int>(roots.size()) == MaxRoots) {
            break;
        }
        if (!withinReach(bracket, isolator, reach)) {
            continue;
        }
        CertifiedTrigRoot root;
        root.piMultiple = caption.piMultiple(bracket);
        root.fullPiMultiple = fullCaption.piMultiple(bracket);
        root.x = caption.nearestDouble(bracket);
        roots.push_back(root);
    }
    return roots;
}
