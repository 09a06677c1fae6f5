#include "roots/certified/ballisolator.h"

#include "roots/certified/arbball.h"
#include "roots/certified/newtonnarrowing.h"
#include "roots/certified/piecearithmetic.h"

#include <algorithm>
#include <utility>

namespace {

using namespace PieceArithmetic;

// Pieces wider than this share of max(1, |x|) are halved without Taylor forms.
constexpr slong TaylorBits = 8;
// A stretch narrower than this share lies within the last digit shown (15
// significant digits), so a touching root there is listed with its text.
constexpr slong TouchBits = 56;
// Halvings on f' between two looks at f near an extremum.
constexpr int ExtremumSteps = 8;
// Newton steps on f^(k-1) towards the centre of a cluster of k roots, and the
// precision of that estimate (it only chooses where a piece is split).
constexpr int CentreSteps = 12;
constexpr slong CentrePrecision = 128;
// The cluster piece cut around that centre is this share of the size wide,
// just narrow enough for the cluster rule.
constexpr slong CentreBits = BallIsolator::PieceBits + 1;
// Sample points of the identity test, and how many of them must have a value.
constexpr int SamplePoints = 8;
constexpr int LeastDefinedSamples = 3;

} // namespace

BallIsolator::BallIsolator(const BallFunction& function, long workBudget)
    : function_(function), evaluationBudget_(std::max(1L, 2 * workBudget / function.cost())) {}

void BallIsolator::spend(long count, slong precision) const {
    evaluations_ += count * std::max<long>(1, precision / StartPrecision);
}

BallIsolator::Signs BallIsolator::signsAt(const Dyadic& x, slong count) const {
    ArbBall point;
    arb_set_arf(point.get(), x.get());
    ArbSeries series;
    ArbBall coefficient;
    std::vector<int> signs(static_cast<std::size_t>(count));
    for (slong precision = StartPrecision; precision <= MaxPrecision; precision *= 2) {
        spend(count, precision);
        if (function_.taylor(series, point.get(), count, precision) !=
            BallFunction::Domain::Everywhere) {
            return std::nullopt;
        }
        bool shown = true;
        for (slong j = 0; j < count; ++j) {
            series.coefficient(coefficient.get(), j);
            signs[static_cast<std::size_t>(j)] = signOf(coefficient.get());
            shown = shown && signs[static_cast<std::size_t>(j)] != 0;
        }
        if (shown) {
            break;
        }
    }
    return signs;
}

std::optional<int> BallIsolator::signAt(const Dyadic& x, slong coefficient) const {
    ArbBall point;
    arb_set_arf(point.get(), x.get());
    return signOfPoint(point.get(), coefficient, StartPrecision);
}

std::optional<int> BallIsolator::signOfPoint(const arb_t point, slong coefficient,
                                             slong precision) const {
    ArbSeries series;
    ArbBall coarse;
    ArbBall value;
    for (bool first = true;; first = false) {
        spend(coefficient + 1, precision);
        if (function_.taylor(series, point, coefficient + 1, precision) !=
            BallFunction::Domain::Everywhere) {
            return std::nullopt;
        }
        series.coefficient(value.get(), coefficient);
        if (const int sign = signOf(value.get()); sign != 0) {
            return sign;
        }
        if (first) {
            arb_set(coarse.get(), value.get());
        }
        if (precision == MaxPrecision) {
            break;
        }
        precision = std::min(2 * precision, MaxPrecision);
    }
    return converged(coarse.get(), value.get()) ? std::optional<int>(0) : std::nullopt;
}

bool BallIsolator::holdsZero(const arb_t x) const {
    ArbSeries series;
    ArbBall coarse;
    ArbBall fine;
    spend(1, StartPrecision);
    spend(1, MaxPrecision);
    if (function_.taylor(series, x, 1, StartPrecision) != BallFunction::Domain::Everywhere) {
        return false;
    }
    series.coefficient(coarse.get(), 0);
    function_.taylor(series, x, 1, MaxPrecision);
    series.coefficient(fine.get(), 0);
    return arb_contains_zero(fine.get()) && converged(coarse.get(), fine.get());
}

bool BallIsolator::vanishesEverywhere(const Dyadic& lo, const Dyadic& hi) const {
    int zeros = 0;
    Dyadic step;
    arf_sub(step.get(), hi.get(), lo.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
    arf_div_ui(step.get(), step.get(), 2 * SamplePoints, StartPrecision, ARF_RND_DOWN);
    ArbBall sample;
    ArbBall defined;
    ArbSeries series;
    for (int k = 0; k < SamplePoints; ++k) {
        arb_set_arf(sample.get(), step.get());
        arb_mul_ui(sample.get(), sample.get(), 2 * k + 1, ARF_PREC_EXACT);
        arb_add_arf(sample.get(), sample.get(), lo.get(), ARF_PREC_EXACT);
        spend(1, StartPrecision);
        if (function_.taylor(series, sample.get(), 1, StartPrecision) ==
            BallFunction::Domain::Everywhere) {
            const auto sign = signOfPoint(sample.get(), 0, StartPrecision);
            if (!sign || *sign != 0) {
                return false;
            }
            ++zeros;
        }
    }
    return zeros >= LeastDefinedSamples;
}

void BallIsolator::addPoint(const Dyadic& x, std::vector<Bracket>& roots) const {
    addPoint(x, x, roots);
}

void BallIsolator::addPoint(const Dyadic& lo, const Dyadic& hi, std::vector<Bracket>& roots) const {
    const bool known = std::any_of(roots.begin(), roots.end(), [&](const Bracket& root) {
        if (root.kind != Kind::Point) {
            return false;
        }
        const Bracket span = exhaustionSpan(root);
        return !(hi < span.lo) && !(span.hi < lo);
    });
    if (!known) {
        roots.push_back({lo, hi, Kind::Point, 0});
    }
}

bool BallIsolator::monotone(const Piece& piece, std::vector<Bracket>& roots) const {
    const auto left = signAt(piece.lo, 0);
    const auto right = signAt(piece.hi, 0);
    if (!left || !right) {
        return false;
    }
    if (*left == 0) {
        addPoint(piece.lo, roots);
    } else if (*right == 0) {
        addPoint(piece.hi, roots);
    } else if (*left != *right) {
        roots.push_back({piece.lo, piece.hi, Kind::Crossing, *left});
    }
    return true;
}

std::optional<int> BallIsolator::rolleCount(const Piece& piece, const ArbSeries& overPiece,
                                            slong from) const {
    const auto bound = boundingOrder(overPiece, from);
    if (!bound) {
        return std::nullopt;
    }
    const slong order = *bound;
    const Signs left = signsAt(piece.lo, order + 1);
    const Signs right = signsAt(piece.hi, order + 1);
    if (!left || !right) {
        return std::nullopt;
    }
    const auto first = static_cast<std::size_t>(from);
    const auto last = static_cast<std::size_t>(order);
    for (std::size_t j = first; j <= last; ++j) {
        if ((*left)[j] == 0 || (*right)[j] == 0) {
            return std::nullopt;
        }
    }
    return signChanges(*left, first, last) - signChanges(*right, first, last);
}

bool BallIsolator::settlesCluster(const Piece& piece, const ArbSeries& overPiece,
                                  std::vector<Bracket>& roots) const {
    const auto left = signAt(piece.lo, 0);
    const auto right = signAt(piece.hi, 0);
    if (!left || !right) {
        return false;
    }
    if (*left == 0 || *right == 0) {
        if (*left == 0) {
            addPoint(piece.lo, roots);
        }
        if (*right == 0) {
            addPoint(piece.hi, roots);
        }
        return true;
    }
    // Only a cluster of a few roots: some f^(k) keeps its sign over the piece.
    if (!boundingOrder(overPiece, 0)) {
        return false;
    }
    if (*left != *right) {
        roots.push_back({piece.lo, piece.hi, Kind::Crossing, *left});
        return true;
    }
    const auto slopeLeft = signAt(piece.lo, 1);
    const auto slopeRight = signAt(piece.hi, 1);
    if (!slopeLeft || !slopeRight || *slopeLeft == 0 || *slopeLeft == *slopeRight) {
        return false;
    }
    // Narrowed on f' to where it vanishes, until f over the bracket there
    // is told from 0, or cannot be on a stretch narrower than the last shown
    // digit, or the precision is exhausted.
    Bracket extremum{piece.lo, piece.hi, Kind::Crossing, *slopeLeft};
    ArbBall x;
    ArbSeries value;
    ArbBall atExtremum;
    int extremumSign = 0;
    while (true) {
        // A Newton step, which squares the width, is worth a look at f.
        for (int step = 0; step < ExtremumSteps && !isExhausted(extremum); ++step) {
            if (newtonStep(extremum, 1)) {
                break;
            }
            halve(extremum, 1);
        }
        setPiece(x.get(), extremum.lo, extremum.hi);
        const bool exhausted = isExhausted(extremum);
        if ((exhausted || narrowEnough(extremum.lo, extremum.hi, TouchBits)) &&
            holdsZero(x.get())) {
            addPoint(extremum.lo, extremum.hi, roots);
            return true;
        }
        spend(1, MaxPrecision);
        if (function_.taylor(value, x.get(), 1, MaxPrecision) != BallFunction::Domain::Everywhere) {
            return false;
        }
        value.coefficient(atExtremum.get(), 0);
        extremumSign = signOf(atExtremum.get());
        if (extremumSign != 0 || exhausted) {
            break;
        }
    }
    if (extremumSign == 0) {
        return false;
    }
    if (extremumSign != *left) {
        roots.push_back({piece.lo, extremum.lo, Kind::Crossing, *left});
        roots.push_back({extremum.hi, piece.hi, Kind::Crossing, -*left});
        return true;
    }
    const auto extrema = rolleCount(piece, overPiece, 1);
    return extrema && *extrema == 1;
}

bool BallIsolator::settlesPartly(const Piece& piece, const ArbSeries& series, const arb_t x,
                                 slong precision, std::vector<Bracket>& roots) const {
    ArbBall hull;
    series.coefficient(hull.get(), 0);
    const bool bounded = arb_is_finite(hull.get());
    if (bounded && !arb_contains_zero(hull.get())) {
        return true;
    }
    spend(2, precision);
    if (function_.rootlessAroundPoles(x, precision)) {
        return true;
    }
    if (!bounded) {
        return narrowEnough(piece.lo, piece.hi, PoleBits);
    }
    if (!narrowEnough(piece.lo, piece.hi, ExhaustedBits)) {
        return false;
    }
    addPoint(Dyadic::midpoint(piece.lo, piece.hi), roots);
    return true;
}

bool BallIsolator::settles(const Piece& piece, std::vector<Bracket>& roots,
                           std::vector<Piece>& parts) const {
    const slong precision = precisionFor(piece.lo, piece.hi);
    ArbBall x;
    setPiece(x.get(), piece.lo, piece.hi);
    ArbSeries plain;
    spend(2, precision);
    const BallFunction::Domain domain = function_.taylor(plain, x.get(), 2, precision);
    if (domain == BallFunction::Domain::Nowhere) {
        return true;
    }
    if (domain == BallFunction::Domain::Partly) {
        return settlesPartly(piece, plain, x.get(), precision, roots);
    }
    ArbBall coefficient;
    plain.coefficient(coefficient.get(), 0);
    if (!arb_contains_zero(coefficient.get())) {
        return true;
    }
    plain.coefficient(coefficient.get(), 1);
    if (arb_is_finite(coefficient.get()) && !arb_contains_zero(coefficient.get())) {
        return monotone(piece, roots);
    }
    // Higher order: Taylor forms around the middle and the Rolle count, on
    // pieces narrow enough for them to tell more than halving does.
    if (!narrowEnough(piece.lo, piece.hi, TaylorBits)) {
        return false;
    }
    ArbSeries overPiece;
    ArbSeries atMiddle;
    ArbBall middle;
    arb_set_arf(middle.get(), arb_midref(x.get()));
    spend(2 * BallFunction::MaxLength, precision);
    if (function_.taylor(overPiece, x.get(), BallFunction::MaxLength, precision) !=
            BallFunction::Domain::Everywhere ||
        function_.taylor(atMiddle, middle.get(), BallFunction::MaxLength, precision) !=
            BallFunction::Domain::Everywhere) {
        return false;
    }
    ArbBall h;
    mag_set(arb_radref(h.get()), arb_radref(x.get()));
    for (slong order = 1; order < BallFunction::MaxLength; ++order) {
        if (formExcludesZero(atMiddle, overPiece, h.get(), order, false, precision)) {
            return true;
        }
    }
    for (slong order = 2; order < BallFunction::MaxLength; ++order) {
        if (formExcludesZero(atMiddle, overPiece, h.get(), order, true, precision)) {
            return monotone(piece, roots);
        }
    }
    const auto count = rolleCount(piece, overPiece, 0);
    if (count && (*count == 0 || *count == 1)) {
        if (*count == 1) {
            roots.push_back({piece.lo, piece.hi, Kind::Crossing, signAt(piece.lo, 0).value_or(0)});
        }
        return true;
    }
    if (narrowEnough(piece.lo, piece.hi, PieceBits)) {
        if (settlesCluster(piece, overPiece, roots)) {
            return true;
        }
    } else if (count && *count > 1) {
        splitAroundCluster(piece, *count, parts);
    }
    if (!narrowEnough(piece.lo, piece.hi, ExhaustedBits)) {
        return false;
    }
    if (!holdsZero(x.get())) {
        return false;
    }
    addPoint(Dyadic::midpoint(piece.lo, piece.hi), roots);
    return true;
}

std::optional<Dyadic> BallIsolator::clusterCentre(const Piece& piece, slong count) const {
    // Newton's method on f^(count-1), which a cluster of count roots leaves
    // one simple root: x - c_(count-1) / (count · c_count), c_j = f^(j)/j!.
    ArbBall x;
    arb_set_arf(x.get(), Dyadic::midpoint(piece.lo, piece.hi).get());
    ArbSeries series;
    ArbBall value;
    ArbBall slope;
    const Dyadic tolerance = shareOfSize(piece.lo, piece.hi, CentreBits + 2);
    Dyadic step;
    for (int k = 0; k < CentreSteps; ++k) {
        spend(count + 1, CentrePrecision);
        if (function_.taylor(series, x.get(), count + 1, CentrePrecision) !=
            BallFunction::Domain::Everywhere) {
            return std::nullopt;
        }
        series.coefficient(value.get(), count - 1);
        series.coefficient(slope.get(), count);
        arb_mul_si(slope.get(), slope.get(), count, CentrePrecision);
        arb_div(value.get(), value.get(), slope.get(), CentrePrecision);
        if (!arb_is_finite(value.get())) {
            return std::nullopt;
        }
        arf_set(step.get(), arb_midref(value.get()));
        arb_set_arf(value.get(), step.get());
        arb_sub(x.get(), x.get(), value.get(), CentrePrecision);
        mag_zero(arb_radref(x.get()));
        Dyadic at;
        arf_set(at.get(), arb_midref(x.get()));
        if (!(piece.lo < at) || !(at < piece.hi)) {
            return std::nullopt;
        }
        arf_abs(step.get(), step.get());
        if (step < tolerance) {
            return at;
        }
    }
    return std::nullopt;
}

void BallIsolator::splitAroundCluster(const Piece& piece, slong count,
                                      std::vector<Piece>& parts) const {
    const auto centre = clusterCentre(piece, count);
    if (!centre) {
        return;
    }
    const Dyadic half = shareOfSize(piece.lo, piece.hi, CentreBits + 1);
    Piece cluster{*centre, *centre};
    arf_sub(cluster.lo.get(), centre->get(), half.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
    arf_add(cluster.hi.get(), centre->get(), half.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
    if (!(piece.lo < cluster.lo) || !(cluster.hi < piece.hi)) {
        return;
    }
    parts = {{piece.lo, cluster.lo}, cluster, {cluster.hi, piece.hi}};
}

void BallIsolator::work(std::vector<Piece>& stack, long allowance, const Limit& limit,
                        std::vector<Bracket>& roots) const {
    // Pieces are taken from the left, so every root left of the next piece
    // has been found. Roots are only ever added and the pieces' left ends
    // only move right, so a root once left of a piece stays counted: only
    // the roots that may still come left of a piece (those starting left of
    // where the stack's rightmost piece ends) are looked at again.
    if (stack.empty()) {
        return;
    }
    const Dyadic reach = stack.front().hi;
    std::size_t leftOfPiece = 0;
    std::vector<std::size_t> ahead;
    std::size_t seen = 0;
    while (!stack.empty()) {
        const Piece piece = stack.back();
        for (; seen < roots.size(); ++seen) {
            if (!(roots[seen].hi < limit.from) && roots[seen].lo < reach) {
                ahead.push_back(seen);
            }
        }
        ahead.erase(std::remove_if(ahead.begin(), ahead.end(),
                                   [&](std::size_t k) {
                                       const bool left = roots[k].lo < piece.lo;
                                       leftOfPiece += left ? 1 : 0;
                                       return left;
                                   }),
                    ahead.end());
        if (leftOfPiece >= limit.roots) {
            stack.clear();
            return;
        }
        if (evaluations_ > allowance) {
            return;
        }
        stack.pop_back();
        std::vector<Piece> parts;
        if (!settles(piece, roots, parts)) {
            if (parts.empty()) {
                const Dyadic middle = Dyadic::midpoint(piece.lo, piece.hi);
                parts = {{piece.lo, middle}, {middle, piece.hi}};
            }
            stack.insert(stack.end(), parts.rbegin(), parts.rend());
        }
    }
}

BallIsolator::Isolation BallIsolator::isolate(const Dyadic& lo, const Dyadic& hi) const {
    return isolate(lo, hi, {SIZE_MAX, lo});
}

BallIsolator::Isolation BallIsolator::isolate(const Dyadic& lo, const Dyadic& hi,
                                              const Limit& limit) const {
    evaluations_ = 0;
    Isolation isolation;
    if (vanishesEverywhere(lo, hi)) {
        isolation.verdict = RootsVerdict::Identity;
        return isolation;
    }
    Dyadic step;
    arf_sub(step.get(), hi.get(), lo.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
    arf_mul_2exp_si(step.get(), step.get(), -ShareBits);
    // The stretches' pieces still to settle: a first round with a share of
    // the budget each, then one more for those left, with what is left.
    std::vector<std::vector<Piece>> stretches(Shares);
    Dyadic from = lo;
    for (int k = 0; k < Shares; ++k) {
        Piece stretch{from, hi};
        if (k + 1 < Shares) {
            arf_add(stretch.hi.get(), from.get(), step.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
        }
        from = stretch.hi;
        stretches[static_cast<std::size_t>(k)].push_back(stretch);
    }
    const auto waitingStretches = [&stretches] {
        return std::count_if(stretches.begin(), stretches.end(),
                             [](const std::vector<Piece>& s) { return !s.empty(); });
    };
    for (auto waiting = waitingStretches(); waiting > 0 && evaluations_ < evaluationBudget_;
         waiting = waitingStretches()) {
        for (std::vector<Piece>& stretch : stretches) {
            if (!stretch.empty()) {
                const long allowance =
                    evaluations_ + (evaluationBudget_ - evaluations_) / waiting--;
                work(stretch, allowance, limit, isolation.roots);
            }
        }
    }
    if (waitingStretches() > 0) {
        isolation.verdict = RootsVerdict::SomeUnsettled;
    }
    std::sort(isolation.roots.begin(), isolation.roots.end(),
              [](const Bracket& a, const Bracket& b) { return a.lo < b.lo; });
    return isolation;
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
    return newtonStep(bracket, 0) || halve(bracket, 0);
}

bool BallIsolator::newtonStep(Bracket& bracket, slong coefficient) const {
    if (bracket.kind != Kind::Crossing) {
        return false;
    }
    const slong precision = precisionFor(bracket.lo, bracket.hi);
    ArbBall x;
    setPiece(x.get(), bracket.lo, bracket.hi);
    // g = f^(coefficient) is c_k · k! with c_k = f^(k)/k!, so g / g' is
    // c_k / ((k + 1) · c_(k+1)).
    const slong length = coefficient + 2;
    ArbSeries series;
    ArbBall slope;
    spend(length, precision);
    if (function_.taylor(series, x.get(), length, precision) != BallFunction::Domain::Everywhere) {
        return false;
    }
    series.coefficient(slope.get(), coefficient + 1);
    arb_mul_si(slope.get(), slope.get(), coefficient + 1, precision);
    if (!arb_is_finite(slope.get()) || arb_contains_zero(slope.get())) {
        return false;
    }
    // g' keeps its sign, so the bracket holds one simple root of g, and
    // N = m - g(m) / g'(bracket) holds it.
    ArbBall middle;
    arb_set_arf(middle.get(), arb_midref(x.get()));
    spend(coefficient + 1, precision);
    if (function_.taylor(series, middle.get(), coefficient + 1, precision) !=
        BallFunction::Domain::Everywhere) {
        return false;
    }
    ArbBall step;
    series.coefficient(step.get(), coefficient);
    arb_div(step.get(), step.get(), slope.get(), precision);
    arb_sub(step.get(), middle.get(), step.get(), precision);
    auto narrowed = NewtonNarrowing::narrowed(bracket.lo, bracket.hi, step.get(), precision);
    if (!narrowed) {
        return false;
    }
    bracket.lo = std::move(narrowed->lo);
    bracket.hi = std::move(narrowed->hi);
    return true;
}

bool BallIsolator::halve(Bracket& bracket, slong coefficient) const {
    if (bracket.kind == Kind::Point) {
        return false;
    }
    const slong precision = precisionFor(bracket.lo, bracket.hi);
    // Moves the end whose sign x shares to x; false where x shows no sign.
    const auto narrowTo = [&](const Dyadic& x, std::optional<int>* signThere = nullptr) {
        ArbBall point;
        arb_set_arf(point.get(), x.get());
        const auto sign = signOfPoint(point.get(), coefficient, precision);
        if (signThere != nullptr) {
            *signThere = sign;
        }
        if (!sign || *sign == 0) {
            return false;
        }
        (*sign == bracket.signAtLo ? bracket.lo : bracket.hi) = x;
        return true;
    };
    const Dyadic middle = Dyadic::midpoint(bracket.lo, bracket.hi);
    std::optional<int> middleSign;
    if (narrowTo(middle, &middleSign)) {
        return true;
    }
    if (coefficient > 0) {
        // f' that cannot be told from 0 there marks the extremum, where f is
        // looked at next; where the precision cannot follow, it lies somewhere
        // in the bracket.
        if (middleSign) {
            bracket.lo = middle;
            bracket.hi = middle;
        }
        bracket.kind = Kind::Point;
        return true;
    }
    // A root of f may lie anywhere that f cannot be told from 0, far beyond
    // the exhaustion span beside a multiple root: the quarter points narrow
    // the bracket while their signs show; where neither does, the root lies
    // somewhere in it.
    const Dyadic left = Dyadic::midpoint(bracket.lo, middle);
    const Dyadic right = Dyadic::midpoint(middle, bracket.hi);
    const bool leftShown = narrowTo(left);
    if (leftShown && bracket.hi == left) {
        return true;
    }
    if (!narrowTo(right) && !leftShown) {
        bracket.kind = Kind::Point;
    }
    return true;
}
