/*
 * Works out a common period of an equation from the slopes of its arguments. Each term that
 * depends on x contributes its own period, and these are merged one by one into a least common
 * multiple. An argument that is not linear, or an equation in which nothing depends on x, gives a
 * reason in place of the period.
 */
#include "roots/exact/trigperiod.h"

#include <flint/fmpz.h>

namespace {

// lcm(p1/q1, p2/q2) = lcm(p1, p2) / gcd(q1, q2), for positive fractions.
Fraction leastCommonMultiple(const Fraction& a, const Fraction& b) {
    fmpz_t numerator;
    fmpz_t denominator;
    fmpz_init(numerator);
    fmpz_init(denominator);
    fmpz_lcm(numerator, fmpq_numref(a.get()), fmpq_numref(b.get()));
    fmpz_gcd(denominator, fmpq_denref(a.get()), fmpq_denref(b.get()));
    Fraction result;
    // Relies on both fractions being in lowest terms. For 2/5 and 2/3, the periods in sin 5x = sin
    // 3x, it gives lcm(2, 2) / gcd(5, 3) = 2.
    fmpq_set_fmpz_frac(result.get(), numerator, denominator);
    fmpz_clear(numerator);
    fmpz_clear(denominator);
    return result;
}

} // namespace

TrigPeriod TrigPeriod::of(const TrigSum& equation) {
    std::optional<Fraction> period;
    for (const TrigSum::Term& term : equation.terms) {
        // Skipped before its argument is read, so a term that vanishes cannot cause a refusal.
        if (term.coefficient.sign() == 0) {
            continue;
        }
        Fraction slope;
        for (const TrigSum::ArgumentItem& item : term.argument) {
            // Items of the first power add up, so 2x + 3x has slope 5; constants only shift the
            // phase and are passed over.
            if (item.exponent == Fraction(1)) {
                fmpq_add(slope.get(), slope.get(), item.coefficient.get());
            } else if (item.exponent.sign() != 0) {
                return {std::nullopt, "Общее решение не записано: аргумент функции не линеен "
                                      "по x, и уравнение не периодично."};
            }
        }
        // A constant term fits any period, and a zero slope must not reach the division below.
        if (slope.sign() == 0) {
            continue;
        }
        const bool halfTurn =
            term.function == TrigSum::Function::Tg || term.function == TrigSum::Function::Ctg;
        Fraction termPeriod(halfTurn ? 1 : 2, 1);
        // The period must come out positive for leastCommonMultiple: a sine with slope −3/2 gives
        // 2 / (3/2) = 4/3.
        fmpq_abs(slope.get(), slope.get());
        fmpq_div(termPeriod.get(), termPeriod.get(), slope.get());
        period = period ? leastCommonMultiple(*period, termPeriod) : termPeriod;
    }
    if (!period) {
        return {std::nullopt, "Общее решение не записано: уравнение не зависит от x."};
    }
    return {period, {}};
}
