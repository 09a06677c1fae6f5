/*
 * Finds exact multiples of π for roots known as doubles, in two stages. Interval arithmetic first
 * turns the neighbourhood of a root into a range of fractions of π and takes the simplest one
 * there; isRootAt then accepts it only if the exact check holds for the equation. The numeric
 * stage merely proposes, so a wrong guess costs time but gives no false form. The result keeps one
 * slot for each root at the same index, empty where no form was found.
 */
#include "roots/exact/trigexactforms.h"

#include "roots/exact/exactrootcheck.h"

#include <arb.h>

#include <cmath>
#include <limits>
#include <tuple>

namespace {

// Well above the 53 bits of a double, so the rounding of π and of the quotient hardly widens the
// range.
constexpr slong EnclosureBits = 128;

// The simplest fraction of π within [lo, hi] (radians).
std::optional<Fraction> simplestPiMultiple(double lo, double hi) {
    arb_t x;
    arb_t pi;
    arb_init(x);
    arb_init(pi);
    arb_const_pi(pi, EnclosureBits);
    Fraction loMultiple;
    Fraction hiMultiple;
    // The ends divided by π, rounded outwards to rationals.
    for (const auto& [end, multiple, down] :
         {std::tuple{lo, &loMultiple, true}, std::tuple{hi, &hiMultiple, false}}) {
        arb_set_d(x, end);
        arb_div(x, x, pi, EnclosureBits);
        arf_t bound;
        arf_init(bound);
        // Rounding the lower end down and the upper end up keeps any fraction whose multiple of π
        // lies in [lo, hi] inside the range.
        if (down) {
            arb_get_lbound_arf(bound, x, EnclosureBits);
        } else {
            arb_get_ubound_arf(bound, x, EnclosureBits);
        }
        arf_get_fmpq(multiple->get(), bound);
        arf_clear(bound);
    }
    arb_clear(x);
    arb_clear(pi);
    Fraction simplest;
    fmpq_simplest_between(simplest.get(), loMultiple.get(), hiMultiple.get());
    // The simplest fraction has the smallest denominator in the range, so when it exceeds the
    // limit every other one there does too. For the doubles around 0.5235987755982988 the range
    // closes on 1/6, which passes.
    if (fmpz_cmp_si(fmpq_denref(simplest.get()), TrigExactForms::MaxDenominator) > 0) {
        return std::nullopt;
    }
    return simplest;
}

double below(double x) {
    return std::nextafter(x, -std::numeric_limits<double>::infinity());
}

double above(double x) {
    return std::nextafter(x, std::numeric_limits<double>::infinity());
}

} // namespace

bool TrigExactForms::isRootAt(const TrigSum& equation, const Fraction& piMultiple) {
    const ExactContext context;
    return ExactRootCheck::holds(equation, ExactNumber::piTimes(context, piMultiple));
}

std::vector<std::optional<Fraction>>
TrigExactForms::of(const TrigSum& equation, const std::vector<CertifiedTrigRoot>& roots) {
    std::vector<std::optional<Fraction>> forms(roots.size());
    for (std::size_t k = 0; k < roots.size(); ++k) {
        const double x = roots[k].x;
        // Another root within two steps of doubles shares the enclosure.
        const bool alone = (k == 0 || roots[k - 1].x < below(below(x))) &&
                           (k + 1 == roots.size() || roots[k + 1].x > above(above(x)));
        // Only the direct neighbours in the list were compared, which relies on the roots coming
        // in ascending order. A skipped root keeps its empty form.
        if (!alone) {
            continue;
        }
        // The double may lie on either side of the true root, hence one step each way.
        const std::optional<Fraction> candidate = simplestPiMultiple(below(x), above(x));
        if (candidate && isRootAt(equation, *candidate)) {
            forms[k] = *candidate;
        }
    }
    return forms;
}
