#include "roots/certified/trigsumballfunction.h"

#include "roots/certified/arbball.h"

#include <algorithm>
#include <map>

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

BallPower powerOf(const Fraction& q) {
    return BallPower(q, ruleOf(q));
}

BallFunction::Domain worse(BallFunction::Domain a, BallFunction::Domain b) {
    return static_cast<int>(a) > static_cast<int>(b) ? a : b;
}

} // namespace

TrigSumBallFunction::TrigSumBallFunction(const TrigSum& sum) : freeTerm_(sum.freeTerm) {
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
            if (stored.coefficient.sign() == 0) {
                continue;
            }
            Term term{ArbBall(stored.coefficient), stored.function, powerOf(stored.power), {}};
            std::map<Fraction, Fraction> byExponent;
            for (const TrigSum::ArgumentItem& item : stored.argument) {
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

void TrigSumBallFunction::takePowers(Powers& powers, const arb_t x, bool withSlopes,
                                     slong precision) const {
    powers.values.resize(powers_.size());
    powers.slopes.resize(powers_.size());
    powers.domains.resize(powers_.size());
    for (std::size_t k = 0; k < powers_.size(); ++k) {
        powers.domains[k] = powers_[k].value(powers.values[k].get(), x, precision);
        if (withSlopes && powers.domains[k] == Domain::Everywhere) {
            powers_[k].slope(powers.slopes[k].get(), x, precision);
        }
    }
}

BallFunction::Domain TrigSumBallFunction::argumentOf(arb_t argument, arb_t slope, const Term& term,
                                                     const Powers& powers, slong precision) const {
    Domain domain = Domain::Everywhere;
    arb_zero(argument);
    if (slope != nullptr) {
        arb_zero(slope);
    }
    for (const Item& item : term.argument) {
        domain = worse(domain, powers.domains[item.power]);
        if (domain != Domain::Everywhere) {
            continue;
        }
        arb_addmul(argument, item.coefficient.get(), powers.values[item.power].get(), precision);
        if (slope != nullptr) {
            arb_addmul(slope, item.coefficient.get(), powers.slopes[item.power].get(), precision);
        }
    }
    return domain;
}

BallFunction::Domain TrigSumBallFunction::termValue(arb_t value, arb_t slope, const Term& term,
                                                    const Powers& powers, slong precision) const {
    ArbBall argument;
    ArbBall argumentSlope;
    const Domain domain = argumentOf(
        argument.get(), slope != nullptr ? argumentSlope.get() : nullptr, term, powers, precision);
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
    arb_mul(value, value, term.coefficient.get(), precision);
    if (slope != nullptr) {
        term.power.slope(slope, function.get(), precision);
        arb_mul(slope, slope, functionSlope.get(), precision);
        arb_mul(slope, slope, argumentSlope.get(), precision);
        arb_mul(slope, slope, term.coefficient.get(), precision);
    }
    return Domain::Everywhere;
}

bool TrigSumBallFunction::clearsPole(arb_t cleared, const Term& term, const arb_t rest,
                                     const Powers& powers, slong precision) const {
    const bool quotient =
        term.function == TrigSum::Function::Tg || term.function == TrigSum::Function::Ctg;
    const Fraction& power = term.power.exponent();
    ArbBall argument;
    if (!quotient || !power.isWhole() || power.sign() <= 0 ||
        argumentOf(argument.get(), nullptr, term, powers, precision) != Domain::Everywhere) {
        return false;
    }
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
    arb_mul(cleared, above.get(), term.coefficient.get(), precision);
    arb_addmul(cleared, rest, below.get(), precision);
    return true;
}

bool TrigSumBallFunction::rootlessAroundPoles(const arb_t x, slong precision) const {
    Powers powers;
    takePowers(powers, x, false, precision);
    const Term* pole = nullptr;
    ArbBall rest;
    arb_set_round(rest.get(), freeTerm_.get(), precision);
    ArbBall runValue;
    ArbBall value;
    for (const Run& run : runs_) {
        arb_zero(runValue.get());
        for (const Term& term : run.terms) {
            const Domain domain = termValue(value.get(), nullptr, term, powers, precision);
            if (domain == Domain::Everywhere) {
                arb_add(runValue.get(), runValue.get(), value.get(), precision);
            } else if (domain == Domain::Partly && pole == nullptr && !run.modulus) {
                pole = &term;
            } else {
                return false;
            }
        }
        if (run.modulus) {
            arb_abs(runValue.get(), runValue.get());
            if (run.negative) {
                arb_neg(runValue.get(), runValue.get());
            }
        }
        arb_add(rest.get(), rest.get(), runValue.get(), precision);
    }
    ArbBall cleared;
    return pole != nullptr && clearsPole(cleared.get(), *pole, rest.get(), powers, precision) &&
           !arb_contains_zero(cleared.get());
}

BallFunction::Domain TrigSumBallFunction::enclose(arb_t value, arb_t slope, const arb_t x,
                                                  slong precision) const {
    Domain domain = Domain::Everywhere;
    startSum(value, slope, freeTerm_.get(), precision);
    Powers powers;
    takePowers(powers, x, slope != nullptr, precision);
    ArbBall runValue;
    ArbBall runSlope;
    ArbBall termValue_;
    ArbBall termSlope;
    for (const Run& run : runs_) {
        arb_zero(runValue.get());
        arb_zero(runSlope.get());
        for (const Term& term : run.terms) {
            const Domain termDomain =
                termValue(termValue_.get(), slope != nullptr ? termSlope.get() : nullptr, term,
                          powers, precision);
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
