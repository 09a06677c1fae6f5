/*
 * Evaluates the left-hand side of an equation in ball arithmetic, so that a sign or a distance
 * from 0 proven here holds for every point of the x given. An algebraic equation is merged by
 * exponent once, on construction, while a trigonometric one is kept as typed. Both evaluators take
 * their powers from powerOver and add up a value and, beside it, a scale for judging how small
 * that value really is. clearOfZero and signAt try a low precision first and a higher one when it
 * settles nothing. Value and scale may be half-built sums unless defined is true.
 */
#include "fuzz/entries/referencefunction.h"

#include <algorithm>
#include <map>

namespace {

// The precisions a sign or a clearance is tried at, the second where the first blurs.
constexpr slong FirstPrecision = 128;
constexpr slong SecondPrecision = 640;
// A value below scale · 2^-ClearanceBits may be what a solver working at a
// few hundred bits takes for 0.
constexpr slong ClearanceBits = 256;

// What a fractional power does with a negative base.
enum class NegativeBase { NoValue, OddRoot };

// The rule of the trigonometric tab: an odd root when the whole part of 1 / q is odd.
NegativeBase trigRule(const Fraction& q) {
    if (q.isWhole() || q.sign() <= 0) {
        return NegativeBase::NoValue;
    }
    fmpz_t whole;
    fmpz_init(whole);
    // For 1/3 the whole part is 3 and for 2/3 it is 1, both odd, so a negative base has a value;
    // for 2/5 it is 2, so it has none.
    fmpz_fdiv_q(whole, fmpq_denref(q.get()), fmpq_numref(q.get()));
    const bool odd = fmpz_is_odd(whole);
    fmpz_clear(whole);
    return odd ? NegativeBase::OddRoot : NegativeBase::NoValue;
}

// b^q at one end of a ball, b an exact point: sign(b)·|b|^q (the odd root's rule).
void signedPowerAt(arb_t result, const arf_t b, const Fraction& q, slong precision) {
    // Only positive fractional powers get here, so 0 gives exactly 0.
    if (arf_is_zero(b)) {
        arb_zero(result);
        return;
    }
    ArbBall base;
    arb_set_arf(base.get(), b);
    // The exponent is a ball, and a negative base has no real power over it, so the power is taken
    // of |b| and the sign put back afterwards.
    arb_abs(base.get(), base.get());
    ArbBall exponent;
    arb_set_fmpq(exponent.get(), q.get(), precision);
    arb_pow(result, base.get(), exponent.get(), precision);
    if (arf_sgn(b) < 0) {
        arb_neg(result, result);
    }
}

// base^q over every point of base; false where some point has none.
bool powerOver(arb_t result, const arb_t base, const Fraction& q, NegativeBase rule,
               slong precision) {
    // This comes before the checks of the base, so the power 0 gives 1 even for a base that holds
    // 0.
    if (q.sign() == 0) {
        arb_one(result);
        return true;
    }
    if (q.isWhole()) {
        // A ball that merely touches 0 is refused too, since one of its points has no value.
        if (q.sign() < 0 && arb_contains_zero(base)) {
            return false;
        }
        arb_pow_fmpz(result, base, fmpq_numref(q.get()), precision);
        return arb_is_finite(result);
    }
    if (!arb_is_finite(base)) {
        return false;
    }
    if (arb_is_positive(base)) {
        ArbBall exponent;
        arb_set_fmpq(exponent.get(), q.get(), precision);
        arb_pow(result, base, exponent.get(), precision);
        return arb_is_finite(result);
    }
    // 0 or a negative base to a negative fractional power has no value.
    if (q.sign() < 0 || (rule == NegativeBase::NoValue && !arb_is_nonnegative(base))) {
        return false;
    }
    // sign(b)·|b|^q rises with b: its values at the ends enclose it.
    arf_t lo;
    arf_t hi;
    arf_init(lo);
    arf_init(hi);
    arb_get_lbound_arf(lo, base, precision);
    arb_get_ubound_arf(hi, base, precision);
    // Positive bases have left above, so a nonnegative one that gets here touches 0 and its lower
    // end is 0.
    if (rule == NegativeBase::NoValue) {
        arf_zero(lo);
    }
    ArbBall atLo;
    ArbBall atHi;
    signedPowerAt(atLo.get(), lo, q, precision);
    signedPowerAt(atHi.get(), hi, q, precision);
    arf_clear(lo);
    arf_clear(hi);
    // With the odd root's rule, a base over [-8, 27] to the power 1/3 has the end values -2 and 3,
    // and the union encloses [-2, 3].
    arb_union(result, atLo.get(), atHi.get(), precision);
    return arb_is_finite(result);
}

// The ball max |x| (exact), which bounds every |point| of x.
void sizeOf(arb_t result, const arb_t x, slong precision) {
    arf_t upper;
    arf_init(upper);
    // The bound goes into a temporary first, so result and x may be the same ball, as several
    // callers have it.
    arb_get_abs_ubound_arf(upper, x, precision);
    arb_set_arf(result, upper);
    arf_clear(upper);
}

// 1 + |q|: how strongly a power spreads the blur of its base.
void exponentWeight(arb_t result, const Fraction& q, slong precision) {
    arb_set_fmpq(result, q.get(), precision);
    arb_abs(result, result);
    arb_add_ui(result, result, 1, precision);
}

} // namespace

ReferenceFunction::ReferenceFunction(const PowerSum& equation) {
    Algebraic merged;
    merged.constant = equation.freeTerm;
    // Like exponents are summed before anything is evaluated, so x^-1 - x^-1 + 5 becomes the
    // constant 5 and has a value at 0, where the separate terms would have none. Terms with
    // exponent 0 go straight into the constant.
    std::map<Fraction, Fraction> byExponent;
    for (const PowerSum::Term& term : equation.terms) {
        Fraction& sum = term.exponent.sign() == 0 ? merged.constant : byExponent[term.exponent];
        fmpq_add(sum.get(), sum.get(), term.coefficient.get());
    }
    for (const auto& [exponent, coefficient] : byExponent) {
        if (coefficient.sign() != 0) {
            merged.terms.push_back({coefficient, exponent});
        }
    }
    equation_ = std::move(merged);
}

// The terms are not merged or reordered, because the moduli name them by their index.
ReferenceFunction::ReferenceFunction(const TrigSum& equation) : equation_(equation) {}

ReferenceFunction::Enclosure ReferenceFunction::over(const arb_t x, slong precision) const {
    if (const auto* algebraic = std::get_if<Algebraic>(&equation_)) {
        return algebraicOver(*algebraic, x, precision);
    }
    return trigOver(std::get<TrigSum>(equation_), x, precision);
}

// Each term adds |c·x^q|·(1 + |q|) to the scale, and the constant adds its size. For 3x^2 - 5 at x
// = 2 the value is 12 - 5 = 7 and the scale 5 + 12·3 = 41. The first power without a value ends
// the sum with defined still false.
ReferenceFunction::Enclosure
ReferenceFunction::algebraicOver(const Algebraic& equation, const arb_t x, slong precision) const {
    Enclosure result;
    arb_set_fmpq(result.value.get(), equation.constant.get(), precision);
    sizeOf(result.scale.get(), result.value.get(), precision);
    ArbBall power;
    ArbBall part;
    ArbBall weight;
    for (const MergedTerm& term : equation.terms) {
        if (!powerOver(power.get(), x, term.exponent, NegativeBase::NoValue, precision)) {
            return result;
        }
        arb_set_fmpq(part.get(), term.coefficient.get(), precision);
        arb_mul(part.get(), part.get(), power.get(), precision);
        arb_add(result.value.get(), result.value.get(), part.get(), precision);
        // From here part holds only the size of the term, so the signed term must already be in
        // the value.
        sizeOf(part.get(), part.get(), precision);
        exponentWeight(weight.get(), term.exponent, precision);
        arb_addmul(result.scale.get(), part.get(), weight.get(), precision);
    }
    result.defined = arb_is_finite(result.value.get());
    return result;
}

bool ReferenceFunction::termOver(Enclosure& term, const TrigSum::Term& typed, const arb_t x,
                                 slong precision) const {
    arb_zero(term.value.get());
    arb_zero(term.scale.get());
    // A term with coefficient 0 adds nothing, even at an x where its argument or function has no
    // value.
    if (typed.coefficient.sign() == 0) {
        return true;
    }
    // The argument and the size of what it adds up.
    ArbBall argument;
    ArbBall argumentScale;
    // Starting at 1 keeps a small or empty argument from shrinking the scale of the whole term,
    // which is multiplied by this at the end.
    arb_one(argumentScale.get());
    ArbBall item;
    ArbBall weight;
    for (const TrigSum::ArgumentItem& summand : typed.argument) {
        if (!powerOver(item.get(), x, summand.exponent, trigRule(summand.exponent), precision)) {
            return false;
        }
        arb_set_fmpq(weight.get(), summand.coefficient.get(), precision);
        arb_mul(item.get(), item.get(), weight.get(), precision);
        arb_add(argument.get(), argument.get(), item.get(), precision);
        sizeOf(item.get(), item.get(), precision);
        exponentWeight(weight.get(), summand.exponent, precision);
        arb_addmul(argumentScale.get(), item.get(), weight.get(), precision);
    }
    ArbBall sine;
    ArbBall cosine;
    arb_sin_cos(sine.get(), cosine.get(), argument.get(), precision);
    ArbBall function;
    switch (typed.function) {
    case TrigSum::Function::Sin:
        arb_set(function.get(), sine.get());
        break;
    case TrigSum::Function::Cos:
        arb_set(function.get(), cosine.get());
        break;
    case TrigSum::Function::Tg:
        // A cosine ball that holds 0 cannot rule out a pole of tg, so the term counts as having no
        // value. A higher precision may narrow the ball enough to decide otherwise.
        if (arb_contains_zero(cosine.get())) {
            return false;
        }
        arb_div(function.get(), sine.get(), cosine.get(), precision);
        break;
    case TrigSum::Function::Ctg:
        // The poles of ctg are the zeros of the sine, with the same caution.
        if (arb_contains_zero(sine.get())) {
            return false;
        }
        arb_div(function.get(), cosine.get(), sine.get(), precision);
        break;
    }
    ArbBall powered;
    // The function's value may be negative, and the typed power then follows the odd root's rule:
    // a sine of -1/8 to the power 1/3 gives -1/2.
    if (!powerOver(powered.get(), function.get(), typed.power, trigRule(typed.power), precision)) {
        return false;
    }
    ArbBall coefficient;
    arb_set_fmpq(coefficient.get(), typed.coefficient.get(), precision);
    arb_mul(term.value.get(), coefficient.get(), powered.get(), precision);
    // |c|·(1 + |F^p|)·(1 + |p|)·(1 + F²)·(the argument's size): the slope of
    // tg and ctg is 1 + F².
    sizeOf(term.scale.get(), coefficient.get(), precision);
    // powered and weight are reused as factors of the scale from here on, which is why the value
    // is computed first.
    sizeOf(powered.get(), powered.get(), precision);
    arb_add_ui(powered.get(), powered.get(), 1, precision);
    arb_mul(term.scale.get(), term.scale.get(), powered.get(), precision);
    exponentWeight(weight.get(), typed.power, precision);
    arb_mul(term.scale.get(), term.scale.get(), weight.get(), precision);
    arb_sqr(weight.get(), function.get(), precision);
    sizeOf(weight.get(), weight.get(), precision);
    arb_add_ui(weight.get(), weight.get(), 1, precision);
    arb_mul(term.scale.get(), term.scale.get(), weight.get(), precision);
    arb_mul(term.scale.get(), term.scale.get(), argumentScale.get(), precision);
    return arb_is_finite(term.value.get()) && arb_is_finite(term.scale.get());
}

// Adds the free term, the lone terms and the runs under a modulus. With a free term of 0, terms
// worth 2, -5 and 1 and a negative modulus over the first two, the value is -|2 - 5| + 1 = -2.
ReferenceFunction::Enclosure ReferenceFunction::trigOver(const TrigSum& equation, const arb_t x,
                                                         slong precision) const {
    Enclosure result;
    arb_set_fmpq(result.value.get(), equation.freeTerm.get(), precision);
    sizeOf(result.scale.get(), result.value.get(), precision);
    const int count = static_cast<int>(equation.terms.size());
    std::vector<const TrigSum::Modulus*> runOf(static_cast<std::size_t>(count), nullptr);
    for (const TrigSum::Modulus& modulus : equation.moduli) {
        // Clamping both ends keeps a range that reaches beyond the terms from indexing outside
        // runOf.
        for (int k = std::max(modulus.first, 0); k <= std::min(modulus.last, count - 1); ++k) {
            runOf[static_cast<std::size_t>(k)] = &modulus;
        }
    }
    Enclosure term;
    ArbBall run;
    // The inner loop moves k on, past a whole run or past a single term without a modulus, so this
    // loop has no step of its own.
    for (int k = 0; k < count;) {
        const TrigSum::Modulus* modulus = runOf[static_cast<std::size_t>(k)];
        const int last = modulus != nullptr ? std::min(modulus->last, count - 1) : k;
        arb_zero(run.get());
        for (; k <= last; ++k) {
            if (!termOver(term, equation.terms[static_cast<std::size_t>(k)], x, precision)) {
                return result;
            }
            arb_add(run.get(), run.get(), term.value.get(), precision);
            // The scale takes each term's size before the modulus is applied, so terms that cancel
            // inside a run still count in full.
            arb_add(result.scale.get(), result.scale.get(), term.scale.get(), precision);
        }
        if (modulus != nullptr) {
            arb_abs(run.get(), run.get());
            if (modulus->negative) {
                arb_neg(run.get(), run.get());
            }
        }
        arb_add(result.value.get(), result.value.get(), run.get(), precision);
    }
    result.defined = arb_is_finite(result.value.get());
    return result;
}

bool ReferenceFunction::clearOfZero(const arb_t x) const {
    for (const slong precision : {FirstPrecision, SecondPrecision}) {
        const Enclosure f = over(x, precision);
        // No value or a possible 0 at this precision may only be blur, so the next one is tried.
        if (!f.defined || arb_contains_zero(f.value.get())) {
            continue;
        }
        arf_t least;
        arf_t blur;
        arf_init(least);
        arf_init(blur);
        arb_get_abs_lbound_arf(least, f.value.get(), precision);
        arb_get_abs_ubound_arf(blur, f.scale.get(), precision);
        arf_mul_2exp_si(blur, blur, -ClearanceBits);
        // The least |f| is rounded down and the scale up, so rounding can only turn the answer
        // towards false.
        const bool clear = arf_cmp(least, blur) > 0;
        arf_clear(least);
        arf_clear(blur);
        return clear;
    }
    // False means that clearance was not proven, not that the ball holds a root.
    return false;
}

int ReferenceFunction::signAt(const arb_t x) const {
    for (const slong precision : {FirstPrecision, SecondPrecision}) {
        const Enclosure f = over(x, precision);
        if (!f.defined) {
            continue;
        }
        if (arb_is_positive(f.value.get())) {
            return 1;
        }
        if (arb_is_negative(f.value.get())) {
            return -1;
        }
    }
    // At an exact root each enclosure holds 0, so neither precision can prove a sign and the
    // answer is 0 as well.
    return 0;
}
