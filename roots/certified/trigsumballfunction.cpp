#include "roots/certified/trigsumballfunction.h"

#include "roots/certified/arbball.h"
#include "roots/certified/storedrational.h"

#include <algorithm>

namespace {

// The rule of a stored power q for a negative base: an odd root when the
// whole part of 1 / q is odd.
BallPower::NegativeBase ruleOf(const Fraction& q) {
    if (q.isWhole() || q.sign() <= 0) {
        return BallPower::NegativeBase::NoValue;
    }
    fmpz_t whole;
    fmpz_init(whole);
    fmpz_fdiv_q(whole, fmpq_denref(q.get()), fmpq_numref(q.get()));
    const bool odd = fmpz_is_odd(whole);
    fmpz_clear(whole);
    return odd ? BallPower::NegativeBase::OddRoot : BallPower::NegativeBase::NoValue;
}

BallPower powerOf(double stored) {
    const Fraction q = StoredRational::fromDouble(stored);
    return BallPower(q, ruleOf(q));
}

BallFunction::Domain worse(BallFunction::Domain a, BallFunction::Domain b) {
    return static_cast<int>(a) > static_cast<int>(b) ? a : b;
}

} // namespace

TrigSumBallFunction::TrigSumBallFunction(const TrigSum& sum)
    : freeTerm_(StoredRational::fromDouble(sum.freeTerm)) {
    const int count = static_cast<int>(sum.terms.size());
    for (int index = 0; index < count;) {
        Run run;
        int last = index;
        const auto modulus =
            std::find_if(sum.moduli.begin(), sum.moduli.end(),
                         [&](const TrigSum::Modulus& m) { return m.first == index; });
        if (modulus != sum.moduli.end()) {
            run.modulus = true;
            run.negative = modulus->negative;
            last = std::min(modulus->last, count - 1);
        }
        for (int k = index; k <= last; ++k) {
            const TrigSum::Term& stored = sum.terms[static_cast<std::size_t>(k)];
            if (stored.coefficient == 0.0) {
                continue;
            }
            Term term{StoredRational::fromDouble(stored.coefficient),
                      stored.function,
                      powerOf(stored.power),
                      {}};
            for (const TrigSum::ArgumentItem& item : stored.argument) {
                term.argument.push_back(
                    {StoredRational::fromDouble(item.coefficient), powerOf(item.exponent)});
            }
            run.terms.push_back(std::move(term));
        }
        runs_.push_back(std::move(run));
        index = last + 1;
    }
}

long TrigSumBallFunction::cost() const {
    // sin and cos together cost about as much as this many multiplications.
    constexpr long FunctionCost = 20;
    long total = 1;
    for (const Run& run : runs_) {
        for (const Term& term : run.terms) {
            total += FunctionCost + term.power.cost();
            for (const Item& item : term.argument) {
                total += 2 + item.power.cost();
            }
        }
    }
    return total;
}

BallFunction::Domain TrigSumBallFunction::termValue(arb_t value, arb_t slope, const Term& term,
                                                    const arb_t x, slong precision) const {
    Domain domain = Domain::Everywhere;
    // The argument and its slope.
    ArbBall argument;
    ArbBall argumentSlope;
    ArbBall part;
    ArbBall coefficient;
    for (const Item& item : term.argument) {
        const Domain itemDomain = item.power.value(part.get(), x, precision);
        domain = worse(domain, itemDomain);
        if (itemDomain != Domain::Everywhere) {
            continue;
        }
        arb_set_fmpq(coefficient.get(), item.coefficient.get(), precision);
        arb_addmul(argument.get(), coefficient.get(), part.get(), precision);
        if (slope != nullptr) {
            item.power.slope(part.get(), x, precision);
            arb_addmul(argumentSlope.get(), coefficient.get(), part.get(), precision);
        }
    }
    if (domain != Domain::Everywhere) {
        return domain;
    }
    // F(A) and dF/dA.
    ArbBall sine;
    ArbBall cosine;
    ArbBall function;
    ArbBall functionSlope;
    arb_sin_cos(sine.get(), cosine.get(), argument.get(), precision);
    switch (term.function) {
    case TrigSum::Function::Sin:
        arb_set(function.get(), sine.get());
        arb_set(functionSlope.get(), cosine.get());
        break;
    case TrigSum::Function::Cos:
        arb_set(function.get(), cosine.get());
        arb_neg(functionSlope.get(), sine.get());
        break;
    case TrigSum::Function::Tg:
    case TrigSum::Function::Ctg: {
        const bool tangent = term.function == TrigSum::Function::Tg;
        arb_srcptr below = tangent ? cosine.get() : sine.get();
        arb_srcptr above = tangent ? sine.get() : cosine.get();
        if (arb_contains_zero(below)) {
            return arb_is_zero(below) ? Domain::Nowhere : Domain::Partly;
        }
        arb_div(function.get(), above, below, precision);
        // tg' = 1 / cos², ctg' = -1 / sin².
        arb_sqr(functionSlope.get(), below, precision);
        arb_inv(functionSlope.get(), functionSlope.get(), precision);
        if (!tangent) {
            arb_neg(functionSlope.get(), functionSlope.get());
        }
        break;
    }
    }
    // c · F^p and its slope c · (F^p)' · F' · A'.
    const Domain powerDomain = term.power.value(value, function.get(), precision);
    if (powerDomain != Domain::Everywhere) {
        return powerDomain;
    }
    arb_set_fmpq(coefficient.get(), term.coefficient.get(), precision);
    arb_mul(value, value, coefficient.get(), precision);
    if (slope != nullptr) {
        term.power.slope(slope, function.get(), precision);
        arb_mul(slope, slope, functionSlope.get(), precision);
        arb_mul(slope, slope, argumentSlope.get(), precision);
        arb_mul(slope, slope, coefficient.get(), precision);
    }
    return Domain::Everywhere;
}

BallFunction::Domain TrigSumBallFunction::enclose(arb_t value, arb_t slope, const arb_t x,
                                                  slong precision) const {
    Domain domain = Domain::Everywhere;
    arb_set_fmpq(value, freeTerm_.get(), precision);
    if (slope != nullptr) {
        arb_zero(slope);
    }
    ArbBall runValue;
    ArbBall runSlope;
    ArbBall termValue_;
    ArbBall termSlope;
    for (const Run& run : runs_) {
        arb_zero(runValue.get());
        arb_zero(runSlope.get());
        for (const Term& term : run.terms) {
            const Domain termDomain = termValue(
                termValue_.get(), slope != nullptr ? termSlope.get() : nullptr, term, x, precision);
            domain = worse(domain, termDomain);
            if (domain == Domain::Nowhere) {
                return domain;
            }
            if (termDomain != Domain::Everywhere) {
                continue;
            }
            arb_add(runValue.get(), runValue.get(), termValue_.get(), precision);
            if (slope != nullptr) {
                arb_add(runSlope.get(), runSlope.get(), termSlope.get(), precision);
            }
        }
        if (domain != Domain::Everywhere) {
            continue;
        }
        if (run.modulus) {
            // |g|' is ±g' where g keeps its sign, anything between where it may vanish.
            if (slope != nullptr) {
                if (arb_is_negative(runValue.get())) {
                    arb_neg(runSlope.get(), runSlope.get());
                } else if (!arb_is_positive(runValue.get())) {
                    ArbBall flipped;
                    arb_neg(flipped.get(), runSlope.get());
                    arb_union(runSlope.get(), runSlope.get(), flipped.get(), precision);
                }
            }
            arb_abs(runValue.get(), runValue.get());
            if (run.negative) {
                arb_neg(runValue.get(), runValue.get());
                arb_neg(runSlope.get(), runSlope.get());
            }
        }
        arb_add(value, value, runValue.get(), precision);
        if (slope != nullptr) {
            arb_add(slope, slope, runSlope.get(), precision);
        }
    }
    return domain;
}
