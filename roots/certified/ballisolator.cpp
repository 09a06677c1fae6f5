/*
 * Finds roots in two passes. collectPieces splits the range depth first, settles pieces by the
 * enclosures of f and f', and puts aside the narrow ones it cannot settle; resolveRun then judges
 * each unbroken run of those from the signs at its outer ends. Both passes charge one evaluation
 * counter, which isolate resets at its start. Bracket ends are exact dyadic numbers, so
 * neighbouring pieces can be matched by plain equality.
 */
#include "roots/certified/ballisolator.h"

#include "roots/certified/arbball.h"

#include <algorithm>

namespace {

constexpr slong StartPrecision = 64;
// Pieces narrower than this share of max(1, |x|) are no longer split.
constexpr slong PieceBits = 40;

// 2^-bits of max(1, |lo|, |hi|).
Dyadic shareOfSize(const Dyadic& lo, const Dyadic& hi, slong bits) {
    Dyadic scale;
    arf_abs(scale.get(), lo.get());
    if (arf_cmpabs(hi.get(), lo.get()) > 0) {
        arf_abs(scale.get(), hi.get());
    }
    // The floor of 1 makes the share absolute near 0, so that splitting towards a root at 0 still
    // ends: [-6, 3] gives 6 * 2^-bits, but [0, 0.25] gives 2^-bits.
    if (arf_cmp_si(scale.get(), 1) < 0) {
        arf_one(scale.get());
    }
    arf_mul_2exp_si(scale.get(), scale.get(), -bits);
    return scale;
}

bool narrowEnough(const Dyadic& lo, const Dyadic& hi, slong bits) {
    Dyadic width;
    arf_sub(width.get(), hi.get(), lo.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
    return width < shareOfSize(lo, hi, bits);
}

// Enough bits to tell apart points of a bracket of this width around x.
slong precisionFor(const Dyadic& lo, const Dyadic& hi) {
    Dyadic width;
    arf_sub(width.get(), hi.get(), lo.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
    if (arf_is_zero(width.get())) {
        return BallIsolator::MaxPrecision;
    }
    // For [4, 4 + 2^-10] the magnitude is 3, as 4 < 2^3, and the resolution 9, as the width is
    // below 2^-9; that makes 64 + 3 + 9 = 76 bits.
    const slong magnitude = std::max<slong>(
        0, std::max(arf_abs_bound_lt_2exp_si(lo.get()), arf_abs_bound_lt_2exp_si(hi.get())));
    const slong resolution = -arf_abs_bound_lt_2exp_si(width.get());
    return std::clamp<slong>(StartPrecision + magnitude + resolution, StartPrecision,
                             BallIsolator::MaxPrecision);
}

// The ball of the numbers lo..hi, exactly where Arb's radius can hold the
// half-width (a few bits, as bisection of a short range gives), so that a
// piece starting at 0 does not reach below it.
void setPiece(arb_t x, const Dyadic& lo, const Dyadic& hi) {
    Dyadic half;
    arf_sub(half.get(), hi.get(), lo.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
    arf_mul_2exp_si(half.get(), half.get(), -1);
    fmpz_t mantissa;
    fmpz_t exponent;
    fmpz_init(mantissa);
    fmpz_init(exponent);
    arf_get_fmpz_2exp(mantissa, exponent, half.get());
    // For [0, 0.75] the half-width is 3 * 2^-3, whose mantissa fits, so midpoint and radius are
    // both exactly 0.375. The other branch still encloses the range, but its rounding may reach
    // past the ends.
    if (fmpz_bits(mantissa) <= MAG_BITS && fmpz_fits_si(exponent)) {
        arf_add(arb_midref(x), lo.get(), half.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
        mag_set_ui_2exp_si(arb_radref(x), fmpz_get_ui(mantissa), fmpz_get_si(exponent));
    } else {
        arb_set_interval_arf(x, lo.get(), hi.get(), BallIsolator::MaxPrecision);
    }
    fmpz_clear(mantissa);
    fmpz_clear(exponent);
}

// 0 means undecided as well as zero: a ball that merely contains 0 gives it too.
int signOf(const arb_t value) {
    return arb_is_positive(value) ? 1 : (arb_is_negative(value) ? -1 : 0);
}

} // namespace

// Turns the budget from work units into evaluations, at least one: 1000 units at cost 40 allow 25.
// The function is held by reference and must outlive the isolator.
BallIsolator::BallIsolator(const BallFunction& function, long workBudget)
    : function_(function), evaluationBudget_(std::max(1L, workBudget / function.cost())) {}

// The evaluation that just reaches the budget still passes. Counting goes on beyond it, and
// spend(0) asks without charging.
bool BallIsolator::spend(long count) const {
    evaluations_ += count;
    return evaluations_ <= evaluationBudget_;
}

std::optional<int> BallIsolator::signAt(const Dyadic& x, bool ofSlope) const {
    ArbBall point;
    arb_set_arf(point.get(), x.get());
    ArbBall value;
    ArbBall slope;
    for (slong precision = StartPrecision; precision <= MaxPrecision; precision *= 2) {
        // The answer is ignored on purpose: a sign once begun is finished even over budget, and
        // the calling loops stop at their next spend.
        spend(1);
        if (function_.enclose(value.get(), ofSlope ? slope.get() : nullptr, point.get(),
                              precision) != BallFunction::Domain::Everywhere) {
            return std::nullopt;
        }
        const int sign = signOf(ofSlope ? slope.get() : value.get());
        if (sign != 0) {
            return sign;
        }
    }
    return 0;
}

// Neighbouring pieces share an end, so a root at 0.5 can turn up from both [0, 0.5] and [0.5, 1];
// the exact comparison keeps it from being listed twice.
void BallIsolator::addPoint(const Dyadic& x, std::vector<Bracket>& roots) const {
    const bool known = std::any_of(roots.begin(), roots.end(), [&](const Bracket& root) {
        return root.kind == Kind::Point && root.lo == x;
    });
    if (!known) {
        roots.push_back({x, x, Kind::Point, 0});
    }
}

void BallIsolator::collectPieces(const Dyadic& lo, const Dyadic& hi, std::size_t maxRoots,
                                 std::vector<Bracket>& roots, std::vector<Piece>& pieces) const {
    std::vector<Piece> stack{{lo, hi, true}};
    ArbBall x;
    ArbBall value;
    ArbBall slope;
    // Pieces are taken from the left, so every root left of the next piece
    // has been found.
    while (!stack.empty() && roots.size() < maxRoots && spend(1)) {
        const Piece piece = stack.back();
        stack.pop_back();
        setPiece(x.get(), piece.lo, piece.hi);
        // Narrow pieces get more bits, so that rounding does not hide where
        // terms cancel.
        const BallFunction::Domain domain =
            function_.enclose(value.get(), slope.get(), x.get(), precisionFor(piece.lo, piece.hi));
        if (domain == BallFunction::Domain::Nowhere) {
            continue;
        }
        const bool defined = domain == BallFunction::Domain::Everywhere;
        // This question costs an evaluation of its own. With the budget gone it is not asked, and
        // the piece is split or put aside as usual.
        if (!defined && spend(1) &&
            function_.rootlessAroundPoles(x.get(), precisionFor(piece.lo, piece.hi))) {
            continue;
        }
        if (defined && !arb_contains_zero(value.get())) {
            continue;
        }
        if (defined && !arb_contains_zero(slope.get())) {
            // Monotone: at most one root, shown by the signs at the ends.
            const auto left = signAt(piece.lo, false);
            const auto right = signAt(piece.hi, false);
            // Zeros are tested before the signs are compared, because 0 beside 1 would otherwise
            // pass for a sign change. One end is enough, as a monotone piece has at most one root.
            if (left && *left == 0) {
                addPoint(piece.lo, roots);
            } else if (right && *right == 0) {
                addPoint(piece.hi, roots);
            } else if (left && right && *left != *right) {
                roots.push_back({piece.lo, piece.hi, Kind::Crossing, *left});
            }
            continue;
        }
        if (narrowEnough(piece.lo, piece.hi, PieceBits)) {
            // Pieces arrive here from left to right, which isolate relies on to join neighbours.
            // The flag is kept because an undefined piece must break a run.
            pieces.push_back({piece.lo, piece.hi, defined});
            continue;
        }
        const Dyadic middle = Dyadic::midpoint(piece.lo, piece.hi);
        // The right half goes on the stack first so that the left one is taken next. The flag of a
        // stacked piece is not read; it is worked out anew when the piece is enclosed.
        stack.push_back({middle, piece.hi, true});
        stack.push_back({piece.lo, middle, true});
    }
}

void BallIsolator::resolveRun(const Dyadic& lo, const Dyadic& hi,
                              std::vector<Bracket>& roots) const {
    const auto left = signAt(lo, false);
    const auto right = signAt(hi, false);
    if (!left || !right) {
        return;
    }
    if (*left == 0 || *right == 0) {
        if (*left == 0) {
            addPoint(lo, roots);
        }
        if (*right == 0) {
            addPoint(hi, roots);
        }
        return;
    }
    // A run with opposite signs gives one crossing bracket, spanning all of its pieces.
    if (*left != *right) {
        roots.push_back({lo, hi, Kind::Crossing, *left});
        return;
    }
    // No sign change: a touching root only where f' changes sign and f at
    // that point cannot be told from 0.
    const auto slopeLeft = signAt(lo, true);
    const auto slopeRight = signAt(hi, true);
    // The slope at lo must have a definite sign, because refine chooses its half by comparing with
    // signAtLo. Slopes of -1 and 1, as around 0 for x * x, mark a minimum.
    if (!slopeLeft || !slopeRight || *slopeLeft == 0 || *slopeLeft == *slopeRight) {
        return;
    }
    // Narrowed on f' down to the highest precision; enclosing keeps the last
    // bracket that surely holds the point where f' vanishes, also when the
    // last halving could only end on a point near it.
    Bracket touching{lo, hi, Kind::Touching, *slopeLeft};
    Bracket enclosing = touching;
    // From a width near 2^-40 at |x| up to 1 this takes some 344 halvings, each charged; a
    // candidate is dropped when the budget runs out midway.
    while (touching.kind != Kind::Point && !narrowEnough(touching.lo, touching.hi, MaxPrecision)) {
        if (!spend(1)) {
            return;
        }
        enclosing = touching;
        refine(touching);
    }
    if (touching.kind != Kind::Point) {
        enclosing = touching;
    }
    ArbBall x;
    setPiece(x.get(), enclosing.lo, enclosing.hi);
    ArbBall value;
    // The slope alone does not prove a touch: a minimum 2^-100 above 0 also changes the sign of
    // f', and is turned down here once the enclosure excludes 0.
    if (function_.enclose(value.get(), nullptr, x.get(), MaxPrecision) ==
            BallFunction::Domain::Everywhere &&
        arb_contains_zero(value.get())) {
        roots.push_back(touching);
    }
}

std::vector<BallIsolator::Bracket> BallIsolator::isolate(const Dyadic& lo, const Dyadic& hi,
                                                         std::size_t maxRoots) const {
    evaluations_ = 0;
    std::vector<Bracket> roots;
    std::vector<Piece> pieces;
    collectPieces(lo, hi, maxRoots, roots, pieces);
    // Runs of neighbouring undecided pieces where f has a value throughout.
    for (std::size_t first = 0; first < pieces.size() && spend(0);) {
        if (!pieces[first].defined) {
            ++first;
            continue;
        }
        std::size_t last = first;
        // Unequal ends mean that the piece between was settled in the first pass, so the run must
        // not reach across it.
        while (last + 1 < pieces.size() && pieces[last + 1].defined &&
               pieces[last + 1].lo == pieces[last].hi) {
            ++last;
        }
        resolveRun(pieces[first].lo, pieces[last].hi, roots);
        first = last + 1;
    }
    // The second pass appends its roots after those of the first, whatever their place in the
    // range.
    std::sort(roots.begin(), roots.end(),
              [](const Bracket& a, const Bracket& b) { return a.lo < b.lo; });
    return roots;
}

bool BallIsolator::isExhausted(const Bracket& bracket) {
    return bracket.kind == Kind::Point || narrowEnough(bracket.lo, bracket.hi, ExhaustedBits);
}

// The kind is copied unchanged, so the span of a point has two different ends: a point at 0 gives
// -2^-320 to 2^-320.
BallIsolator::Bracket BallIsolator::exhaustionSpan(const Bracket& bracket) {
    const Dyadic margin = shareOfSize(bracket.lo, bracket.hi, ExhaustedBits);
    Bracket span = bracket;
    arf_sub(span.lo.get(), bracket.lo.get(), margin.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
    arf_add(span.hi.get(), bracket.hi.get(), margin.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
    return span;
}

bool BallIsolator::refine(Bracket& bracket) const {
    if (bracket.kind == Kind::Point) {
        return false;
    }
    const bool ofSlope = bracket.kind == Kind::Touching;
    const Dyadic middle = Dyadic::midpoint(bracket.lo, bracket.hi);
    ArbBall point;
    arb_set_arf(point.get(), middle.get());
    ArbBall value;
    ArbBall slope;
    int sign = 0;
    for (slong precision = precisionFor(bracket.lo, bracket.hi);; precision *= 2) {
        // The cap makes the last round run at exactly MaxPrecision, which the exit test below
        // needs: a start at 76 bits goes on to 152, 304 and 384.
        precision = std::min(precision, MaxPrecision);
        const bool defined =
            function_.enclose(value.get(), ofSlope ? slope.get() : nullptr, point.get(),
                              precision) == BallFunction::Domain::Everywhere;
        sign = defined ? signOf(ofSlope ? slope.get() : value.get()) : 0;
        if (sign != 0 || precision == MaxPrecision) {
            break;
        }
    }
    if (sign == 0) {
        bracket.lo = middle;
        bracket.hi = middle;
        bracket.kind = Kind::Point;
    } else if (sign == bracket.signAtLo) {
        bracket.lo = middle;
    } else {
        bracket.hi = middle;
    }
    return true;
}
