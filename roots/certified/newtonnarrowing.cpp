/*
 * Intersects a bracket with the slightly widened image of a Newton step, and gives nothing when
 * the gain is too small, so that the caller can halve instead.
 */
#include "roots/certified/newtonnarrowing.h"

std::optional<NewtonNarrowing::Bracket>
NewtonNarrowing::narrowed(const Dyadic& lo, const Dyadic& hi, const arb_t image, slong precision) {
    if (!arb_is_finite(image)) {
        return std::nullopt;
    }
    Dyadic width;
    arf_sub(width.get(), hi.get(), lo.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
    Dyadic margin;
    arf_mul_2exp_si(margin.get(), width.get(), -MarginBits);
    Dyadic imageLo;
    Dyadic imageHi;
    arb_get_lbound_arf(imageLo.get(), image, precision);
    arb_get_ubound_arf(imageHi.get(), image, precision);
    // Rounded outward, so limited precision can only widen the image.
    arf_sub(imageLo.get(), imageLo.get(), margin.get(), precision, ARF_RND_FLOOR);
    arf_add(imageHi.get(), imageHi.get(), margin.get(), precision, ARF_RND_CEIL);
    Bracket result{lo < imageLo ? imageLo : lo, imageHi < hi ? imageHi : hi};
    Dyadic doubled;
    arf_sub(doubled.get(), result.hi.get(), result.lo.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
    arf_mul_2exp_si(doubled.get(), doubled.get(), 1);
    // From width 8, a result of width 4 passes and one of 5 does not; an empty intersection is
    // refused too.
    if (!(result.lo < result.hi) || width < doubled) {
        return std::nullopt;
    }
    return result;
}
