/*
 * Checks a solver's list of roots against a function evaluated separately in ball arithmetic, so
 * that rounding widens an enclosure instead of deciding a result. check first judges each listed
 * stretch on its own, then the verdict picks a test over the whole range: no sampled value may be
 * shown off 0 for an identity, and sign changes between samples must be accounted for when all
 * roots are said to be found. Both tests sample through pointsOf, and the sign test relies on its
 * ascending order.
 */
#include "fuzz/entries/stretchchecks.h"

#include "fuzz/entries/fuzzcheck.h"

#include <algorithm>

namespace {

constexpr slong Precision = 256;
// The even spread of points looked at in the range.
constexpr int SpreadPoints = 64;
// How often a stretch is halved before it counts as clear of 0 nowhere.
constexpr int ClearanceDepth = 6;
// Points at 2^-k either side of 0, k a multiple of this up to the most: a
// root near a pole or the end of a power's domain at 0 shows there.
constexpr int NearZeroStep = 3;
constexpr int NearZeroMost = 60;
// The pieces between two points, each with a value, that make f continuous there.
constexpr int ContinuityPieces = 32;

using StretchChecks::Stretch;

// The ball's radius is rounded up, so it may reach slightly past the ends; lo must not exceed hi.
void ballOf(arb_t ball, const Dyadic& lo, const Dyadic& hi) {
    arb_set_interval_arf(ball, lo.get(), hi.get(), Precision);
}

} // namespace

Dyadic StretchChecks::pointIn(const Stretch& stretch, int step, int steps) {
    const Dyadic& lo = stretch.lo;
    const Dyadic& hi = stretch.hi;
    // lo + (hi − lo)·step / steps, rounded to a point inside.
    arf_t width;
    arf_init(width);
    arf_sub(width, hi.get(), lo.get(), Precision, ARF_RND_DOWN);
    arf_mul_si(width, width, step, Precision, ARF_RND_DOWN);
    arf_div_si(width, width, steps, Precision, ARF_RND_DOWN);
    Dyadic point;
    arf_add(point.get(), lo.get(), width, Precision, ARF_RND_DOWN);
    arf_clear(width);
    // ARF_RND_DOWN rounds towards 0, which moves a negative sum to the right, so the clamp keeps
    // the point inside. It needs lo <= hi.
    return std::clamp(point, lo, hi);
}

namespace {

Dyadic pointBetween(const Dyadic& lo, const Dyadic& hi, int step, int steps) {
    return StretchChecks::pointIn({lo, hi}, step, steps);
}

// f is clear of 0 all over [lo, hi]: every piece of it, after a few halvings, shows it.
bool clearAllOver(const ReferenceFunction& f, const Dyadic& lo, const Dyadic& hi, int depth) {
    ArbBall ball;
    ballOf(ball.get(), lo, hi);
    if (f.clearOfZero(ball.get())) {
        return true;
    }
    // False means that clearness was not shown, not that a root exists. Six halvings allow up to
    // 2^6 = 64 end pieces, whose smaller balls give tighter enclosures; a single point cannot be
    // halved further.
    if (depth == 0 || hi == lo) {
        return false;
    }
    const Dyadic middle = Dyadic::midpoint(lo, hi);
    return clearAllOver(f, lo, middle, depth - 1) && clearAllOver(f, middle, hi, depth - 1);
}

// f has a value all over [lo, hi], so it is continuous there.
bool continuous(const ReferenceFunction& f, const Dyadic& lo, const Dyadic& hi) {
    ArbBall ball;
    for (int piece = 0; piece < ContinuityPieces; ++piece) {
        // Each piece starts at the very point where the one before it ended, so no gap is left
        // unchecked.
        const Dyadic from = pointBetween(lo, hi, piece, ContinuityPieces);
        const Dyadic to = pointBetween(lo, hi, piece + 1, ContinuityPieces);
        ballOf(ball.get(), from, to);
        if (!f.over(ball.get(), Precision).defined) {
            return false;
        }
    }
    return true;
}

bool meets(const Stretch& stretch, const Dyadic& lo, const Dyadic& hi) {
    return stretch.lo <= hi && lo <= stretch.hi;
}

std::vector<Dyadic> pointsOf(const StretchChecks::Listing& listing) {
    std::vector<Dyadic> points;
    for (int step = 0; step <= SpreadPoints; ++step) {
        points.push_back(pointBetween(listing.range.lo, listing.range.hi, step, SpreadPoints));
    }
    const auto inRange = [&](const Dyadic& x) {
        return listing.range.lo <= x && x <= listing.range.hi;
    };
    // Just beyond each stretch, by its own width: a root left out beside a listed one shows there.
    for (const Stretch& root : listing.roots) {
        // A root at 2 … 2.5 has width 0.5 and so adds the points 1.5 and 3.
        arf_t width;
        arf_init(width);
        arf_sub(width, root.hi.get(), root.lo.get(), Precision, ARF_RND_UP);
        Dyadic left;
        Dyadic right;
        arf_sub(left.get(), root.lo.get(), width, Precision, ARF_RND_DOWN);
        arf_add(right.get(), root.hi.get(), width, Precision, ARF_RND_UP);
        arf_clear(width);
        for (const Dyadic& x : {left, right}) {
            if (inRange(x)) {
                points.push_back(x);
            }
        }
    }
    for (int k = 0; k <= NearZeroMost; k += NearZeroStep) {
        for (const int sign : {-1, 1}) {
            Dyadic x;
            arf_set_si_2exp_si(x.get(), sign, -k);
            if (inRange(x)) {
                points.push_back(x);
            }
        }
    }
    for (const Dyadic& x : listing.extraPoints) {
        if (inRange(x)) {
            points.push_back(x);
        }
    }
    // std::unique drops only neighbouring repeats, so the sort has to come first.
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

void checkIdentity(const ReferenceFunction& f, const StretchChecks::Listing& listing) {
    FuzzCheck::require(listing.roots.empty(), "an identity lists no roots");
    ArbBall ball;
    for (const Dyadic& x : pointsOf(listing)) {
        arb_set_arf(ball.get(), x.get());
        FuzzCheck::require(!f.clearOfZero(ball.get()), "an identity is 0 wherever it has a value");
    }
}

void checkComplete(const ReferenceFunction& f, const StretchChecks::Listing& listing) {
    struct Signed {
        Dyadic x;
        int sign;
    };
    std::vector<Signed> signs;
    ArbBall ball;
    for (const Dyadic& x : pointsOf(listing)) {
        arb_set_arf(ball.get(), x.get());
        // Points without a settled sign are dropped, so a pair compared below may span several
        // sample points.
        if (const int sign = f.signAt(ball.get()); sign != 0) {
            signs.push_back({x, sign});
        }
    }
    for (std::size_t k = 1; k < signs.size(); ++k) {
        const Dyadic& lo = signs[k - 1].x;
        const Dyadic& hi = signs[k].x;
        if (signs[k - 1].sign == signs[k].sign) {
            continue;
        }
        // Roots are listed left to right and the pairs move right, so once a pair ends past the
        // last root of a full list, every later pair does too.
        if (listing.full && !listing.roots.empty() && listing.roots.back().hi < hi) {
            break;
        }
        // The search goes through covered and not roots, so the caller has to put the listed
        // roots' stretches there as well.
        const bool listed =
            std::any_of(listing.covered.begin(), listing.covered.end(),
                        [&](const Stretch& stretch) { return meets(stretch, lo, hi); });
        // A sign can also flip across a pole, as 1/x does from -1 to 1, so the change counts only
        // where f is continuous. This comes last because it can take 32 evaluations.
        if (!listed && continuous(f, lo, hi)) {
            FuzzCheck::require(false, "a change of sign in the range is a listed root");
        }
    }
}

} // namespace

// Taking the outer bound of each product keeps the rounding errors inside the stretch. A negative
// factor would swap the ends, so it must not be passed.
Stretch StretchChecks::between(const Fraction& lo, const Fraction& hi, const arb_t factor) {
    ArbBall end;
    Stretch stretch;
    arb_set_fmpq(end.get(), lo.get(), Precision);
    arb_mul(end.get(), end.get(), factor, Precision);
    arb_get_lbound_arf(stretch.lo.get(), end.get(), Precision);
    arb_set_fmpq(end.get(), hi.get(), Precision);
    arb_mul(end.get(), end.get(), factor, Precision);
    arb_get_ubound_arf(stretch.hi.get(), end.get(), Precision);
    return stretch;
}

Stretch StretchChecks::widened(const Stretch& stretch, slong shareBits) {
    arf_t reach;
    arf_init(reach);
    // Starting at 1 keeps the reach from vanishing near 0. For -8 … 2 with shareBits 3 the reach
    // is 8 / 2^3 = 1, giving -9 … 3.
    arf_set_si(reach, 1);
    for (const Dyadic* end : {&stretch.lo, &stretch.hi}) {
        if (arf_cmpabs(end->get(), reach) > 0) {
            arf_abs(reach, end->get());
        }
    }
    arf_mul_2exp_si(reach, reach, -shareBits);
    Stretch result;
    arf_sub(result.lo.get(), stretch.lo.get(), reach, Precision, ARF_RND_FLOOR);
    arf_add(result.hi.get(), stretch.hi.get(), reach, Precision, ARF_RND_CEIL);
    arf_clear(reach);
    return result;
}

void StretchChecks::check(const ReferenceFunction& f, const Listing& listing) {
    for (const Stretch& root : listing.roots) {
        // The order of the ends is checked first because the balls built in clearAllOver depend on
        // it.
        FuzzCheck::require(root.lo <= root.hi, "a listed root's stretch is no empty one");
        FuzzCheck::require(meets(root, listing.range.lo, listing.range.hi),
                           "a listed root lies in the range");
        FuzzCheck::require(!clearAllOver(f, root.lo, root.hi, ClearanceDepth),
                           "a listed root is a root of the equation");
    }
    if (listing.verdict == RootsVerdict::Identity) {
        checkIdentity(f, listing);
    } else if (listing.verdict == RootsVerdict::AllFound) {
        checkComplete(f, listing);
    }
}
