/*
 * Measures pieces of the line and judges function values over them. The ends are exact binary
 * fractions, so widths are computed without rounding, while values arrive as balls, and a sign or
 * a nonzero value is reported just when the whole ball agrees. The functions keep no state between
 * calls.
 */
#include "roots/certified/piecearithmetic.h"

#include "roots/certified/arbball.h"
#include "roots/certified/ballisolator.h"
#include "roots/certified/integer.h"

#include <algorithm>
#include <optional>

namespace PieceArithmetic {

Dyadic shareOfSize(const Dyadic& lo, const Dyadic& hi, slong bits) {
    Dyadic scale;
    arf_abs(scale.get(), lo.get());
    if (arf_cmpabs(hi.get(), lo.get()) > 0) {
        arf_abs(scale.get(), hi.get());
    }
    // The floor of 1 keeps the share from vanishing near 0. With lo = −6, hi = 2 and bits = 3 the
    // scale is 6 and the result 0.75.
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

slong precisionFor(const Dyadic& lo, const Dyadic& hi) {
    Dyadic width;
    arf_sub(width.get(), hi.get(), lo.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
    // A width of 0 has no binary magnitude to derive a precision from.
    if (arf_is_zero(width.get())) {
        return BallIsolator::MaxPrecision;
    }
    // For 4 to 4.25 both ends are below 2^3 and the width is below 2^-1, so 3 + 1 bits are added
    // to the start precision. The outer 0 keeps small ends from lowering the result.
    const slong magnitude = std::max<slong>(
        0, std::max(arf_abs_bound_lt_2exp_si(lo.get()), arf_abs_bound_lt_2exp_si(hi.get())));
    const slong resolution = -arf_abs_bound_lt_2exp_si(width.get());
    return std::clamp<slong>(StartPrecision + magnitude + resolution, StartPrecision,
                             BallIsolator::MaxPrecision);
}

void setPiece(arb_t x, const Dyadic& lo, const Dyadic& hi) {
    Dyadic half;
    arf_sub(half.get(), hi.get(), lo.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
    arf_mul_2exp_si(half.get(), half.get(), -1);
    Integer mantissa;
    Integer exponent;
    arf_get_fmpz_2exp(mantissa.get(), exponent.get(), half.get());
    // The radius holds MAG_BITS bits, so a short mantissa fits unrounded: 0 to 3 has the
    // half-width 3·2^-1, and the ball is exactly 1.5 ± 1.5. Otherwise the ball is rounded outward
    // and may reach past the ends.
    if (fmpz_bits(mantissa.get()) <= MAG_BITS && fmpz_fits_si(exponent.get())) {
        arf_add(arb_midref(x), lo.get(), half.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
        mag_set_ui_2exp_si(arb_radref(x), fmpz_get_ui(mantissa.get()), fmpz_get_si(exponent.get()));
    } else {
        arb_set_interval_arf(x, lo.get(), hi.get(), BallIsolator::MaxPrecision);
    }
}

namespace {

constexpr slong ConvergedBits = (BallIsolator::MaxPrecision - StartPrecision) / 2;

} // namespace

bool converged(const arb_t coarse, const arb_t fine) {
    Dyadic coarseRadius;
    Dyadic fineRadius;
    arf_set_mag(coarseRadius.get(), arb_radref(coarse));
    arf_set_mag(fineRadius.get(), arb_radref(fine));
    arf_mul_2exp_si(fineRadius.get(), fineRadius.get(), ConvergedBits);
    // Two radii of 0 count as converged, since the comparison is strict.
    return arb_is_finite(fine) && !(coarseRadius < fineRadius);
}

// The answer 0 means undecided: the value may be 0, or its ball may be too wide to tell.
int signOf(const arb_t value) {
    return arb_is_positive(value) ? 1 : (arb_is_negative(value) ? -1 : 0);
}

// Compares neighbours from index from to index to, both included. A 0 counts as a sign of its own,
// so 1, 0, −1 makes two changes.
int signChanges(const std::vector<int>& signs, std::size_t from, std::size_t to) {
    int changes = 0;
    for (std::size_t j = from + 1; j <= to; ++j) {
        changes += signs[j] != signs[j - 1] ? 1 : 0;
    }
    return changes;
}

bool formExcludesZero(const ArbSeries& atMiddle, const ArbSeries& overPiece, const arb_t h,
                      slong order, bool derivative, slong precision) {
    ArbBall sum;
    ArbBall term;
    ArbBall coefficient;
    const slong first = derivative ? 1 : 0;
    for (slong j = first; j <= order; ++j) {
        (j < order ? atMiddle : overPiece).coefficient(coefficient.get(), j);
        arb_pow_ui(term.get(), h, static_cast<ulong>(j - first), precision);
        arb_mul(term.get(), term.get(), coefficient.get(), precision);
        if (derivative) {
            arb_mul_si(term.get(), term.get(), j, precision);
        }
        arb_add(sum.get(), sum.get(), term.get(), precision);
    }
    return arb_is_finite(sum.get()) && !arb_contains_zero(sum.get());
}

std::optional<slong> boundingOrder(const ArbSeries& overPiece, slong from) {
    ArbBall coefficient;
    for (slong order = from + 1; order < overPiece.length(); ++order) {
        overPiece.coefficient(coefficient.get(), order);
        // The coefficient is f^(k)/k!, so it has the sign of the derivative itself.
        if (arb_is_finite(coefficient.get()) && !arb_contains_zero(coefficient.get())) {
            return order;
        }
    }
    return std::nullopt;
}

} // namespace PieceArithmetic
