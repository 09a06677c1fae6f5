#include "algebra/model/rootintervals.h"
#include "algebra/model/rootrefinement.h"
#include "fuzz/entries/exactformchecks.h"
#include "fuzz/entries/fuzzcheck.h"
#include "fuzz/entries/fuzzentries.h"
#include "fuzz/entries/fuzzinput.h"
#include "fuzz/entries/listedrounding.h"
#include "fuzz/entries/referencefunction.h"
#include "fuzz/entries/stretchchecks.h"
#include "fuzz/entries/typedcases.h"
#include "records/axisscale.h"
#include "roots/certified/certifiedalgebraicroots.h"
#include "roots/certified/certifiedtrigroots.h"
#include "roots/exact/algebraicexactforms.h"
#include "roots/exact/segmentend.h"
#include "roots/exact/trigexactforms.h"
#include "roots/exact/triggeneralsolution.h"
#include "trig/model/trigequationsum.h"
#include "trig/model/trigrootcaption.h"
#include "trig/model/trigsolve.h"

#include <flint/fmpz.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <optional>

namespace {

using StretchChecks::Stretch;

// The places asked, a few beyond the precision dialog's 0 … 15 too, which
// the solvers take as the nearest.
constexpr int LeastPlaces = -2;
constexpr int PlacesChoices = 20;
// The places the window "Ответ" is given: those of the precision dialog.
constexpr int LeastShownPlaces = 0;
constexpr int MostShownPlaces = 15;
// One more than the ticks on each half of the algebraic field's x axis.
constexpr int FieldTickCount = 12;
constexpr int SmallScales = 1000;
// Roots closer than this share of their size may be one root to the ball
// isolation (its cluster rule), with room to spare.
constexpr slong ClusterBits = 36;
// The isolation tells a root from 0, or from a halfway point, no finer than
// 2^-320 of max(1, |x|): where a caption takes the root as that point, x and
// the root's 15 significant digits may lie this far off.
constexpr slong ResolutionBits = 318;
// The largest common denominator and span of exponents that the algebraic
// solve still takes as a polynomial (in x^(1/L)), isolated exactly.
constexpr long ExactDegree = 64;
// Points the input adds to those the checks look at, and their resolution.
constexpr int MostExtraPoints = 4;
constexpr int PointSteps = 1 << 16;
// A segment lists no more roots in the window "Ответ".
constexpr std::size_t MaxSegmentRoots = 100;
constexpr long ReachHalves = 7;

int placesOf(FuzzInput& input) {
    return LeastPlaces + input.choice(PlacesChoices);
}

int shownPlaces(int places) {
    return std::clamp(places, LeastShownPlaces, MostShownPlaces);
}

// Units per tick as the scale dialog takes them: mostly 1, else any whole positive number.
double scaleOf(FuzzInput& input) {
    constexpr int Kinds = 3;
    switch (input.choice(Kinds)) {
    case 0:
        return 1;
    case 1:
        return 1 + input.choice(SmallScales);
    default:
        return 1.0 + input.choice(INT_MAX);
    }
}

std::vector<Dyadic> extraPoints(FuzzInput& input, const Stretch& range) {
    std::vector<Dyadic> points(static_cast<std::size_t>(input.choice(MostExtraPoints + 1)));
    for (Dyadic& point : points) {
        point = StretchChecks::pointIn(range, input.choice(PointSteps), PointSteps - 1);
    }
    return points;
}

Stretch around(const ListedRounding& rounding, const arb_t factor) {
    Fraction lo;
    Fraction hi;
    fmpq_sub(lo.get(), rounding.shown.get(), rounding.halfUnit.get());
    fmpq_add(hi.get(), rounding.shown.get(), rounding.halfUnit.get());
    return StretchChecks::between(lo, hi, factor);
}

// Whether the algebraic solve isolates this equation by balls rather than
// as a polynomial (see CertifiedAlgebraicRoots).
bool byBalls(const PowerSum& equation) {
    std::map<Fraction, Fraction> byExponent;
    for (const PowerSum::Term& term : equation.terms) {
        Fraction& sum = byExponent[term.exponent];
        fmpq_add(sum.get(), sum.get(), term.coefficient.get());
    }
    fmpz_t common;
    fmpz_init_set_ui(common, 1);
    std::vector<Fraction> exponents{Fraction()};
    for (const auto& [exponent, coefficient] : byExponent) {
        if (coefficient.sign() != 0) {
            fmpz_lcm(common, common, fmpq_denref(exponent.get()));
            exponents.push_back(exponent);
        }
    }
    const auto [lowest, highest] = std::minmax_element(exponents.begin(), exponents.end());
    Fraction span;
    fmpq_sub(span.get(), highest->get(), lowest->get());
    fmpq_mul_fmpz(span.get(), span.get(), common);
    const bool balls = fmpz_cmp_si(common, ExactDegree) > 0 || Fraction(ExactDegree) < span;
    fmpz_clear(common);
    return balls;
}

ArbBall one() {
    ArbBall unit;
    arb_one(unit.get());
    return unit;
}

ArbBall pi() {
    constexpr slong PiPrecision = 512;
    ArbBall value;
    arb_const_pi(value.get(), PiPrecision);
    return value;
}

// The algebraic roots of a range: left to right, each text the rounding at the places.
StretchChecks::Listing algebraicListing(const CertifiedAlgebraicRoots::Found& found,
                                        const Stretch& range, int places, bool balls) {
    StretchChecks::Listing listing{range, {}, found.verdict, false, {}, {}};
    FuzzCheck::require(std::is_sorted(found.roots.begin(), found.roots.end()),
                       "the roots come left to right");
    for (const double root : found.roots) {
        const auto rounding = ListedRounding::of(root, places);
        FuzzCheck::require(rounding.has_value(), "a root's text reads back as the root");
        FuzzCheck::require(rounding->endsInPlace, "a root's text ends at the asked place");
        listing.roots.push_back(around(*rounding, one().get()));
        listing.covered.push_back(balls ? StretchChecks::widened(listing.roots.back(), ClusterBits)
                                        : listing.roots.back());
    }
    return listing;
}

std::vector<Stretch> stretchesOf(const std::vector<double>& listed,
                                 const std::vector<double>& found,
                                 const std::vector<Stretch>& stretches) {
    std::vector<Stretch> result;
    for (const double root : listed) {
        const auto at = std::find(found.begin(), found.end(), root);
        FuzzCheck::require(at != found.end(), "the list holds the roots found");
        result.push_back(stretches[static_cast<std::size_t>(at - found.begin())]);
    }
    return result;
}

void solveAlgebraicRange(FuzzInput& input, const PowerSum& typed, const ReferenceFunction& f,
                         const Fraction& left, const Fraction& right, int places, bool exact) {
    CertifiedAlgebraicRoots::Found found =
        CertifiedAlgebraicRoots::solve(typed, left, right, places);
    if (right < left) {
        FuzzCheck::require(found.roots.empty(), "a range backwards has no roots");
        return;
    }
    if (found.roots.size() > MaxSegmentRoots) {
        found.roots.resize(MaxSegmentRoots);
    }
    const Stretch range = StretchChecks::between(left, right, one().get());
    StretchChecks::Listing listing = algebraicListing(found, range, places, byBalls(typed));
    listing.full = found.roots.size() == MaxSegmentRoots;
    listing.extraPoints = extraPoints(input, range);
    StretchChecks::check(f, listing);
    if (exact) {
        ExactFormChecks::algebraic(
            f, AlgebraicExactForms::of(typed, found.roots, shownPlaces(places), left, right),
            found.roots, listing.roots, range);
    }
}

void solveAlgebraic(FuzzInput& input) {
    const int places = placesOf(input);
    AxisScale scale;
    scale.TickCountX = FieldTickCount;
    scale.ScaleX = scaleOf(input);
    AlgebraicEquation equation;
    if (!TypedCases::algebraic(input, equation)) {
        return;
    }
    const bool exact = input.flag();
    const ReferenceFunction f(equation.Typed);
    const RootRefinement::ViewRange view = RootRefinement::viewRange(scale);
    const Fraction left = Fraction::exactly(view.left);
    const Fraction right = Fraction::exactly(view.right);
    const CertifiedAlgebraicRoots::Found found =
        RootRefinement::certifiedRoots(equation, view, places);
    for (const double root : found.roots) {
        FuzzCheck::require(view.left <= root && root <= view.right, "a listed root lies in view");
    }
    const Stretch range = StretchChecks::between(left, right, one().get());
    StretchChecks::Listing listing =
        algebraicListing(found, range, places, byBalls(equation.Typed));
    const std::vector<double> listed =
        RootRefinement::listOrder(found.roots, equation, RootIntervals{}, places);
    FuzzCheck::require(
        listed.size() ==
            std::min(found.roots.size(), static_cast<std::size_t>(RootRefinement::ListCapacity)),
        "the list holds the roots found up to its capacity");
    const std::vector<Stretch> listedStretches = stretchesOf(listed, found.roots, listing.roots);
    listing.extraPoints = extraPoints(input, range);
    StretchChecks::check(f, listing);
    if (exact) {
        ExactFormChecks::algebraic(
            f, AlgebraicExactForms::of(equation.Typed, listed, shownPlaces(places), left, right),
            listed, listedStretches, range);
    }
    // A solve that spent its whole budget is not followed by more (the input stays short).
    if (found.verdict != RootsVerdict::SomeUnsettled && input.flag()) {
        const auto from =
            SegmentEnd::read(TypedCases::segmentEnd(input, false).toStdString(), false);
        const auto to = SegmentEnd::read(TypedCases::segmentEnd(input, false).toStdString(), false);
        if (from && to) {
            solveAlgebraicRange(input, equation.Typed, f, *from, *to, places, exact);
        }
    }
}

// The caption as a rounding: its number before p ("p" and "-p" are ±1 and,
// like "0", written from the 15 significant digits).
std::optional<ListedRounding> captionRounding(const CertifiedTrigRoot& root, int places) {
    QString caption = TrigRootCaption::of(root);
    if (caption == QStringLiteral("0")) {
        return ListedRounding::ofText(caption, std::nullopt);
    }
    if (!caption.endsWith(QLatin1Char('p'))) {
        return std::nullopt;
    }
    caption.chop(1);
    if (caption.isEmpty() || caption == QStringLiteral("-")) {
        return ListedRounding::ofText(caption + QLatin1Char('1'), std::nullopt);
    }
    return ListedRounding::ofText(caption, places);
}

Stretch common(const Stretch& a, const Stretch& b) {
    return {std::max(a.lo, b.lo), std::min(a.hi, b.hi)};
}

// The trigonometric roots of a range: left to right, at most as many as the
// list holds, each caption and its multiples of π the rounding of one root,
// and its x the double of that root.
StretchChecks::Listing trigListing(FuzzInput& input, const CertifiedTrigRoots::Found& found,
                                   const Fraction& fromPi, const Fraction& toPi, int places) {
    const ArbBall piBall = pi();
    const Stretch range = StretchChecks::between(fromPi, toPi, piBall.get());
    StretchChecks::Listing listing{range, {}, found.verdict, false, {}, {}};
    FuzzCheck::require(found.roots.size() <= static_cast<std::size_t>(CertifiedTrigRoots::MaxRoots),
                       "no more roots than the list holds");
    listing.full = found.roots.size() == static_cast<std::size_t>(CertifiedTrigRoots::MaxRoots);
    for (std::size_t k = 0; k < found.roots.size(); ++k) {
        const CertifiedTrigRoot& root = found.roots[k];
        FuzzCheck::require(k == 0 || found.roots[k - 1].x < root.x,
                           "the roots come left to right, each once");
        const auto byPlaces = ListedRounding::of(root.piMultiple, places);
        const auto full = ListedRounding::of(root.fullPiMultiple, std::nullopt);
        const auto caption = captionRounding(root, places);
        FuzzCheck::require(byPlaces && full && caption, "a root's multiples of π read back");
        FuzzCheck::require(byPlaces->endsInPlace && full->endsInPlace && caption->endsInPlace,
                           "a root's multiples of π end at their places");
        // The 15 significant digits, and the caption 0, p or -p read from them,
        // round a root known to the isolation's resolution.
        const Stretch stretch =
            common(common(around(*byPlaces, piBall.get()),
                          StretchChecks::widened(around(*full, piBall.get()), ResolutionBits)),
                   StretchChecks::widened(around(*caption, piBall.get()), ResolutionBits));
        FuzzCheck::require(stretch.lo <= stretch.hi, "a root's captions round one number");
        const Stretch nearX = StretchChecks::widened(
            {Dyadic(std::nextafter(std::nextafter(root.x, -INFINITY), -INFINITY)),
             Dyadic(std::nextafter(std::nextafter(root.x, INFINITY), INFINITY))},
            ResolutionBits);
        FuzzCheck::require(nearX.lo <= stretch.hi && stretch.lo <= nearX.hi,
                           "a root's x is the double of the root its captions round");
        listing.roots.push_back(stretch);
        listing.covered.push_back(StretchChecks::widened(stretch, ClusterBits));
    }
    listing.extraPoints = extraPoints(input, range);
    return listing;
}

void solveTrig(FuzzInput& input) {
    const int places = placesOf(input);
    TrigEquation equation;
    if (!TypedCases::trig(input, equation)) {
        return;
    }
    // The answer gives no exact forms where the solve rounded an exponent.
    const bool exact = input.flag() && !TrigEquationSum::roundingChanges(equation);
    const TrigSum& typed = equation.Typed;
    const ReferenceFunction f(typed);
    const CertifiedTrigRoots::Found found = TrigSolve::certifiedRoots(typed, places);
    const Fraction reach(ReachHalves, 2);
    Fraction fromReach;
    fmpq_neg(fromReach.get(), reach.get());
    const StretchChecks::Listing listing = trigListing(input, found, fromReach, reach, places);
    StretchChecks::check(f, listing);
    if (exact) {
        ExactFormChecks::trig(f, TrigExactForms::of(typed, found.roots), listing.roots);
    }
    // A solve that spent its whole budget is not followed by more (the input stays short).
    if (found.verdict == RootsVerdict::SomeUnsettled) {
        return;
    }
    if (exact && input.flag()) {
        ExactFormChecks::general(f, TrigGeneralSolution::of(typed), listing);
    }
    if (input.flag()) {
        const auto from = SegmentEnd::read(TypedCases::segmentEnd(input, true).toStdString(), true);
        const auto to = SegmentEnd::read(TypedCases::segmentEnd(input, true).toStdString(), true);
        if (!from || !to) {
            return;
        }
        const CertifiedTrigRoots::Found onSegment =
            CertifiedTrigRoots::solve(typed, places, *from, *to);
        if (*to < *from) {
            FuzzCheck::require(onSegment.roots.empty(), "a range backwards has no roots");
            return;
        }
        const StretchChecks::Listing segment = trigListing(input, onSegment, *from, *to, places);
        StretchChecks::check(f, segment);
        if (exact) {
            ExactFormChecks::trig(f, TrigExactForms::of(typed, onSegment.roots), segment.roots);
        }
    }
}

} // namespace

int kurvinelFuzzSolve(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    if (input.flag()) {
        solveTrig(input);
    } else {
        solveAlgebraic(input);
    }
    return 0;
}
