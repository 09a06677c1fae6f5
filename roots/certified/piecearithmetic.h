#pragma once

#include "roots/certified/arbseries.h"
#include "roots/certified/dyadic.h"

#include <optional>
#include <vector>

// The arithmetic of the ball isolator's pieces and brackets: their sizes,
// their balls, the precision they need and what their enclosures show.
namespace PieceArithmetic {

// The precision every evaluation starts at, in bits.
constexpr slong StartPrecision = 64;

// 2^-bits of max(1, |lo|, |hi|).
Dyadic shareOfSize(const Dyadic& lo, const Dyadic& hi, slong bits);
bool narrowEnough(const Dyadic& lo, const Dyadic& hi, slong bits);
// Enough bits to tell apart points of a bracket of this width around x.
slong precisionFor(const Dyadic& lo, const Dyadic& hi);
// The ball of the numbers lo..hi, exactly where Arb's radius can hold the
// half-width (a few bits, as bisection of a short range gives), so that a
// piece starting at 0 does not reach below it.
void setPiece(arb_t x, const Dyadic& lo, const Dyadic& hi);
// Raising the precision from StartPrecision to the isolator's highest
// narrows a ball around a value it cannot tell from 0 by at least half the
// bits gained; one that stays wide (sin of 1E300·x) tells nothing.
bool converged(const arb_t coarse, const arb_t fine);
int signOf(const arb_t value);
int signChanges(const std::vector<int>& signs, std::size_t from, std::size_t to);
// Whether Σ_{j<m} a_j·h^j + b_m·h^m, h = [-r, r], excludes 0: a Taylor form
// of order m (for f', derivative = true: Σ j·a_j·h^(j-1) + m·b_m·h^(m-1)).
bool formExcludesZero(const ArbSeries& atMiddle, const ArbSeries& overPiece, const arb_t h,
                      slong order, bool derivative, slong precision);
// The least k > from whose f^(k) keeps its sign over the piece, if any.
std::optional<slong> boundingOrder(const ArbSeries& overPiece, slong from);

} // namespace PieceArithmetic
