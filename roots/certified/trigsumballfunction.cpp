/*
 * Evaluates a trigonometric sum over a ball x as a Taylor series with enclosed coefficients, and
 * reports whether the sum has a value at all, some or none of the points. The constructor turns
 * the terms into runs and a shared table of powers of x, and evaluation then leaves both
 * unchanged. Each evaluation first takes those powers at x, builds every term from them, adds the
 * terms up by run, applies the run's modulus and adds the run to the free term. The pole test
 * reuses the same steps at length 1, then multiplies the divisor out.
 */
#include "roots/certified/trigsumballfunction.h"

#include "roots/certified/arbball.h"
#include "roots/certified/integer.h"

#include <algorithm>
#include <map>

namespace {

// The rule of a stored power q for a negative base: an odd root when the
// whole part of 1 / q is odd.
BallPower::NegativeBase ruleOf(const Fraction& q) {
    // Past this guard q is a positive fraction, so the division below has a positive divisor.
    if (q.isWhole() || q.sign() <= 0) {
        return BallPower::NegativeBase::NoValue;
    }
    Integer whole;
    // The floor of 1 / q decides: 1/3 gives 3 and 2/3 gives 1, both odd roots; 33/100 gives 3 as
    // well; 1/2 gives 2 and 3/2 gives 0, so a negative base has no value there.
    fmpz_fdiv_q(whole.get(), fmpq_denref(q.get()), fmpq_numref(q.get()));
    const bool odd = fmpz_is_odd(whole.get());
    return odd ? BallPower::NegativeBase::OddRoot : BallPower::NegativeBase::NoValue;
}

BallPower powerOf(const Fraction& q) {
    return BallPower(q, ruleOf(q));
}

// Comparing the numbers needs the enumerators ordered Everywhere, Partly, Nowhere; a different
// order would let a term with a value hide one without.
BallFunction::Domain worse(BallFunction::Domain a, BallFunction::Domain b) {
    return static_cast<int>(a) > static_cast<int>(b) ? a : b;
}

} // namespace

TrigSumBallFunction::TrigSumBallFunction(const TrigSum& sum) : freeTerm_(sum.freeTerm) {
    const int count = static_cast<int>(sum.terms.size());
    // Walks the terms run by run: with four terms and a modulus over 1..2 the runs are {0}, {1, 2}
    // and {3}. The index moves forward because a modulus has last >= first.
    for (int index = 0; index < count;) {
        Run run;
        int last = index;
        const auto modulus =
            std::find_if(sum.moduli.begin(), sum.moduli.end(),
                         [&](const TrigSum::Modulus& m) { return m.first == index; });
        if (modulus != sum.moduli.end()) {
            run.modulus = true;
            run.negative = modulus->negative;
            // A modulus reaching past the last term is cut there, so the loop below stays inside
            // the terms.
            last = std::min(modulus->last, count - 1);
        }
        for (int k = index; k <= last; ++k) {
            const TrigSum::Term& stored = sum.terms[static_cast<std::size_t>(k)];
            // A dropped term also brings no poles or domain limits of its own. A run left empty
            // this way adds 0.
            if (stored.coefficient.sign() == 0) {
                continue;
            }
            Term term{ArbBall(stored.coefficient), stored.function, powerOf(stored.power), {}};
            std::map<Fraction, Fraction> byExponent;
            for (const TrigSum::ArgumentItem& item : stored.argument) {
                // This sum is a new map entry starting at 0, and it hides the constructor's
                // parameter of the same name. Items 2x and 3x end as the single item 5x.
                Fraction& sum = byExponent[item.exponent];
                fmpq_add(sum.get(), sum.get(), item.coefficient.get());
            }
            for (const auto& [exponent, coefficient] : byExponent) {
                term.argument.push_back({ArbBall(coefficient), powerIndex(exponent)});
            }
            run.terms.push_back(std::move(term));
        }
        runs_.push_back(std::move(run));
        index = last + 1;
    }
}

// Finds the exponent's place in powers_, adding it when new. Items keep an index rather than a
// pointer, because powers_ may move its elements as it grows; entries must not be reordered or
// removed afterwards.
std::size_t TrigSumBallFunction::powerIndex(const Fraction& exponent) {
    const auto known = std::find_if(powers_.begin(), powers_.end(), [&](const BallPower& power) {
        return power.exponent() == exponent;
    });
    if (known != powers_.end()) {
        return static_cast<std::size_t>(known - powers_.begin());
    }
    powers_.push_back(powerOf(exponent));
    return powers_.size() - 1;
}

// An estimate of the work of one evaluation, not a time. Powers of x count once however many terms
// share them, while each term pays for its own function, power and argument items. A sum without
// terms costs 1.
long TrigSumBallFunction::cost() const {
    // sin and cos together cost about as much as this many multiplications.
    constexpr long FunctionCost = 20;
    long total = 1;
    for (const BallPower& power : powers_) {
        total += power.cost();
    }
    for (const Run& run : runs_) {
        for (const Term& term : run.terms) {
            total += FunctionCost + term.power.cost() + 2 * static_cast<long>(term.argument.size());
        }
    }
    return total;
}

void TrigSumBallFunction::takePowers(Powers& powers, const arb_t x, slong length,
                                     slong precision) const {
    // Both vectors run parallel to powers_, so an item's power index reads its series and its
    // domain alike.
    powers.series.resize(powers_.size());
    powers.domains.resize(powers_.size());
    for (std::size_t k = 0; k < powers_.size(); ++k) {
        powers.domains[k] = powers_[k].series(powers.series[k], x, length, precision);
    }
}

BallFunction::Domain TrigSumBallFunction::argumentOf(ArbSeries& argument, const Term& term,
                                                     const Powers& powers, slong length,
                                                     slong precision) const {
    Domain domain = Domain::Everywhere;
    for (const Item& item : term.argument) {
        domain = worse(domain, powers.domains[item.power]);
    }
    // Where a power lacks a value at some points, the derivatives of the sum mean nothing over the
    // whole ball, so the longer series of the other powers are cut to their constant coefficient
    // too.
    if (domain == Domain::Partly) {
        length = 1;
    }
    // Without items the argument stays 0 with a value everywhere, so sin gives 0 and cos 1.
    arb_poly_zero(argument.get());
    if (domain == Domain::Nowhere) {
        return domain;
    }
    ArbSeries scaled;
    for (const Item& item : term.argument) {
        // Works on a copy, since other terms read the same power series.
        arb_poly_set(scaled.get(), powers.series[item.power].get());
        arb_poly_truncate(scaled.get(), length);
        arb_poly_scalar_mul(scaled.get(), scaled.get(), item.coefficient.get(), precision);
        arb_poly_add(argument.get(), argument.get(), scaled.get(), precision);
    }
    return domain;
}

// On Nowhere the value is left unfit to read, so callers must look at the domain first.
BallFunction::Domain TrigSumBallFunction::termSeries(ArbSeries& value, const Term& term,
                                                     const Powers& powers, slong length,
                                                     slong precision) const {
    ArbSeries argument;
    Domain domain = argumentOf(argument, term, powers, length, precision);
    if (domain == Domain::Nowhere) {
        return domain;
    }
    // argumentOf shortened only its own copy of length, so the cut is repeated here.
    if (domain == Domain::Partly) {
        length = 1;
    }
    // F(A) as a series: sin and cos of the argument's series, tg and ctg
    // their quotient where the divisor keeps away from 0.
    ArbSeries sine;
    ArbSeries cosine;
    ArbSeries function;
    arb_poly_sin_cos_series(sine.get(), cosine.get(), argument.get(), length, precision);
    switch (term.function) {
    case TrigSum::Function::Sin:
        function = std::move(sine);
        break;
    case TrigSum::Function::Cos:
        function = std::move(cosine);
        break;
    case TrigSum::Function::Tg:
    case TrigSum::Function::Ctg: {
        const bool tangent = term.function == TrigSum::Function::Tg;
        const ArbSeries& above = tangent ? sine : cosine;
        const ArbSeries& below = tangent ? cosine : sine;
        ArbBall divisor;
        below.coefficient(divisor.get(), 0);
        // A divisor that is exactly 0, as for ctg of an empty argument, leaves no point with a
        // value. One that merely contains 0, as cos over [1.5, 1.6], leaves the quotient
        // unbounded, so the value becomes a single indeterminate coefficient. The factor c is not
        // needed there, as it would not narrow it.
        if (arb_contains_zero(divisor.get())) {
            if (arb_is_zero(divisor.get())) {
                return Domain::Nowhere;
            }
            arb_poly_fit_length(value.get(), 1);
            _arb_poly_set_length(value.get(), 1);
            arb_indeterminate(value.get()->coeffs);
            return Domain::Partly;
        }
        arb_poly_div_series(function.get(), above.get(), below.get(), length, precision);
        break;
    }
    }
    // c · F^p: the power's series at F's value, composed with the rest of F.
    ArbBall base;
    function.coefficient(base.get(), 0);
    ArbSeries power;
    const Domain powerDomain = term.power.series(power, base.get(), length, precision);
    domain = worse(domain, powerDomain);
    if (domain == Domain::Nowhere) {
        return domain;
    }
    if (domain == Domain::Partly || length == 1) {
        arb_poly_truncate(power.get(), 1);
        arb_poly_set(value.get(), power.get());
    } else {
        // Composition requires an inner series with constant term 0, and F's value is already in
        // the power's expansion point. For F = 2 + 3t and p = 2 the power is 4 + 4u + u^2, and u =
        // 3t gives 4 + 12t + 9t^2.
        arb_poly_set_coeff_si(function.get(), 0, 0);
        arb_poly_compose_series(value.get(), power.get(), function.get(), length, precision);
    }
    arb_poly_scalar_mul(value.get(), value.get(), term.coefficient.get(), precision);
    return domain;
}

// Replaces the run's sum g by |g| or -|g|. Where the sign of g is certain, the whole series is
// kept or negated, so no precision is lost to the folding.
void TrigSumBallFunction::takeModulus(ArbSeries& sum, const Run& run, slong precision) {
    if (!run.modulus) {
        return;
    }
    ArbBall value;
    sum.coefficient(value.get(), 0);
    if (arb_is_negative(value.get())) {
        arb_poly_neg(sum.get(), sum.get());
    } else if (!arb_is_positive(value.get())) {
        // Where g may vanish |g| has no higher derivatives to speak of; its
        // slope lies between -g' and g'.
        ArbSeries folded;
        arb_abs(value.get(), value.get());
        arb_poly_set_coeff_arb(folded.get(), 0, value.get());
        if (sum.length() > 1) {
            ArbBall slope;
            ArbBall flipped;
            sum.coefficient(slope.get(), 1);
            arb_neg(flipped.get(), slope.get());
            // A slope of exactly 3 becomes an enclosure of [-3, 3], which covers both sides of the
            // fold.
            arb_union(slope.get(), slope.get(), flipped.get(), precision);
            arb_poly_set_coeff_arb(folded.get(), 1, slope.get());
        }
        for (slong j = 2; j < sum.length(); ++j) {
            ArbBall unknown;
            arb_indeterminate(unknown.get());
            arb_poly_set_coeff_arb(folded.get(), j, unknown.get());
        }
        sum = std::move(folded);
    }
    // The minus sign stands outside the modulus, so it is applied after the folding.
    if (run.negative) {
        arb_poly_neg(sum.get(), sum.get());
    }
}

// Encloses the sum times the pole's divisor power, without ever dividing. Returns false, with
// cleared not set, when the term is no tg or ctg, its power is not a positive whole number, or its
// argument lacks a value somewhere. For 2·tg x + 1 the result is 2·sin x + cos x, which is 2 at
// the pole.
bool TrigSumBallFunction::clearsPole(arb_t cleared, const Pole& pole, const Powers& powers,
                                     slong precision) const {
    const Term& term = *pole.term;
    const bool quotient =
        term.function == TrigSum::Function::Tg || term.function == TrigSum::Function::Ctg;
    const Fraction& power = term.power.exponent();
    ArbSeries argumentSeries;
    if (!quotient || !power.isWhole() || power.sign() <= 0 ||
        argumentOf(argumentSeries, term, powers, 1, precision) != Domain::Everywhere) {
        return false;
    }
    ArbBall argument;
    argumentSeries.coefficient(argument.get(), 0);
    ArbBall sine;
    ArbBall cosine;
    arb_sin_cos(sine.get(), cosine.get(), argument.get(), precision);
    const bool tangent = term.function == TrigSum::Function::Tg;
    ArbBall above;
    ArbBall below;
    arb_pow_fmpz(above.get(), tangent ? sine.get() : cosine.get(), fmpq_numref(power.get()),
                 precision);
    arb_pow_fmpz(below.get(), tangent ? cosine.get() : sine.get(), fmpq_numref(power.get()),
                 precision);
    // The pole's run times den^p: c·num^p + (its other terms)·den^p; under a
    // modulus the whole sum is taken times |den^p|, which is |den|^p.
    ArbBall run;
    arb_mul(run.get(), above.get(), term.coefficient.get(), precision);
    arb_addmul(run.get(), pole.runRest.get(), below.get(), precision);
    // The signed divisor power must go into the run before its modulus is taken here. For -|tg x +
    // 1| + 3 this gives -|sin x + cos x| + 3·|cos x|.
    if (pole.run->modulus) {
        arb_abs(run.get(), run.get());
        arb_abs(below.get(), below.get());
        if (pole.run->negative) {
            arb_neg(run.get(), run.get());
        }
    }
    arb_mul(cleared, pole.rest.get(), below.get(), precision);
    arb_add(cleared, cleared, run.get(), precision);
    return true;
}

// True proves that the sum has no root in x; false proves nothing, and is also the answer when no
// term has a pole.
bool TrigSumBallFunction::rootlessAroundPoles(const arb_t x, slong precision) const {
    Powers powers;
    takePowers(powers, x, 1, precision);
    Pole pole;
    arb_set_round(pole.rest.get(), freeTerm_.get(), precision);
    ArbSeries runSum;
    ArbSeries value;
    ArbBall termValue;
    for (const Run& run : runs_) {
        arb_poly_zero(runSum.get());
        bool poleHere = false;
        for (const Term& term : run.terms) {
            const Domain domain = termSeries(value, term, powers, 1, precision);
            if (domain == Domain::Everywhere) {
                arb_poly_add(runSum.get(), runSum.get(), value.get(), precision);
            } else if (domain == Domain::Partly && pole.term == nullptr) {
                pole.term = &term;
                pole.run = &run;
                poleHere = true;
            } else {
                return false;
            }
        }
        // The other terms of the pole's run are kept before any modulus, because the pole's
        // numerator still has to join them under it.
        if (poleHere) {
            runSum.coefficient(pole.runRest.get(), 0);
            continue;
        }
        takeModulus(runSum, run, precision);
        runSum.coefficient(termValue.get(), 0);
        arb_add(pole.rest.get(), pole.rest.get(), termValue.get(), precision);
    }
    ArbBall cleared;
    // The order of the conditions matters: clearsPole follows the pole's pointers, and cleared
    // holds a result only once it returns true.
    return pole.term != nullptr && clearsPole(cleared.get(), pole, powers, precision) &&
           !arb_contains_zero(cleared.get());
}

BallFunction::Domain TrigSumBallFunction::taylor(ArbSeries& series, const arb_t x, slong length,
                                                 slong precision) const {
    Domain domain = Domain::Everywhere;
    arb_poly_zero(series.get());
    arb_poly_set_coeff_arb(series.get(), 0, freeTerm_.get());
    Powers powers;
    takePowers(powers, x, length, precision);
    ArbSeries runSum;
    ArbSeries value;
    for (const Run& run : runs_) {
        arb_poly_zero(runSum.get());
        for (const Term& term : run.terms) {
            domain = worse(domain, termSeries(value, term, powers, length, precision));
            // One term without a value anywhere leaves the whole sum without one. The series is
            // then only partly added up and must not be used.
            if (domain == Domain::Nowhere) {
                return domain;
            }
            arb_poly_add(runSum.get(), runSum.get(), value.get(), precision);
        }
        // The domain carries over from earlier runs, so later ones are cut as well, before their
        // modulus is taken. Runs added before the first Partly term are cut at the end.
        if (domain == Domain::Partly) {
            arb_poly_truncate(runSum.get(), 1);
        }
        takeModulus(runSum, run, precision);
        arb_poly_add(series.get(), series.get(), runSum.get(), precision);
    }
    if (domain == Domain::Partly) {
        arb_poly_truncate(series.get(), 1);
    }
    return domain;
}
