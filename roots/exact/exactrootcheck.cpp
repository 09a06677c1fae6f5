/*
 * Puts an exact number into the left-hand side of an equation and reports whether Calcium proves
 * the sum to be 0. Intermediate results are optional: an empty one means that a term has no usable
 * value, and it is passed straight up, so one such term ends the check with false. Both kinds of
 * equation start from the free term and share one power helper, whose flag says whether a negative
 * base may keep its sign. The trigonometric check adds its terms in runs, outside and inside the
 * moduli.
 */
#include "roots/exact/exactrootcheck.h"

#include <flint/fmpz.h>

#include <optional>

namespace {

using Value = std::optional<ExactNumber>;

// Results not proven to be numbers become empty here, so neither a pole nor an undecided case gets
// into a sum.
Value valued(ExactNumber number) {
    if (!number.isNumber()) {
        return std::nullopt;
    }
    return number;
}

// Whether the whole part of 1 / q is odd.
bool keepsSign(const Fraction& q) {
    // The denominator over the numerator is 1 / q, cut toward zero: 1/3 gives 3, which is odd,
    // while 2/5 gives 5/2 and so 2, which is even. q must not be 0; power() has answered that case
    // before it asks.
    fmpz_t whole;
    fmpz_init(whole);
    fmpz_tdiv_q(whole, fmpq_denref(q.get()), fmpq_numref(q.get()));
    const bool odd = fmpz_is_odd(whole) != 0;
    fmpz_clear(whole);
    return odd;
}

// The order of the cases matters: exponent 0 gives 1 even for base 0, and a whole exponent needs
// no knowledge of the base's sign. Only a fractional exponent asks for that sign, and a base for
// which none is proven ends with no value.
Value power(const ExactNumber& base, const Fraction& exponent, bool negativeKeepsSign) {
    if (exponent.sign() == 0) {
        return base.rationalBeside(Fraction(1, 1));
    }
    if (exponent.isWhole() || base.isProvenPositive()) {
        return valued(base.power(exponent));
    }
    if (base.isProvenZero()) {
        return exponent.sign() > 0 ? Value(base) : std::nullopt;
    }
    // For base −8 and exponent 1/3 this gives −(8^(1/3)) = −2, where the principal branch would
    // give a complex number.
    if (negativeKeepsSign && base.isProvenNegative() && keepsSign(exponent)) {
        return valued(-((-base).power(exponent)));
    }
    return std::nullopt;
}

// c · x^e, or nothing without a value.
Value powerTerm(const ExactNumber& x, const Fraction& coefficient, const Fraction& exponent,
                bool keepsSign) {
    const Value raised = power(x, exponent, keepsSign);
    if (!raised) {
        return std::nullopt;
    }
    return raised->times(coefficient);
}

Value functionOf(TrigSum::Function function, const ExactNumber& argument) {
    switch (function) {
    case TrigSum::Function::Sin:
        return valued(argument.sin());
    case TrigSum::Function::Cos:
        return valued(argument.cos());
    case TrigSum::Function::Tg:
        return valued(argument.tan());
    case TrigSum::Function::Ctg:
        return valued(argument.cot());
    }
    return std::nullopt;
}

// The sign-keeping rule applies twice, to the powers of x inside the argument and to the power of
// the function's value.
Value trigTerm(const TrigSum::Term& term, const ExactNumber& x) {
    ExactNumber argument = x.rationalBeside(Fraction());
    for (const TrigSum::ArgumentItem& item : term.argument) {
        const Value part = powerTerm(x, item.coefficient, item.exponent, true);
        if (!part) {
            return std::nullopt;
        }
        argument = argument + *part;
    }
    const Value function = functionOf(term.function, argument);
    if (!function) {
        return std::nullopt;
    }
    const Value raised = power(*function, term.power, true);
    if (!raised) {
        return std::nullopt;
    }
    return raised->times(term.coefficient);
}

// The terms first..last added up, 0 for a term with coefficient 0.
Value trigTerms(const TrigSum& equation, std::size_t first, std::size_t last,
                const ExactNumber& x) {
    ExactNumber sum = x.rationalBeside(Fraction());
    for (std::size_t i = first; i <= last; ++i) {
        const TrigSum::Term& term = equation.terms.at(i);
        // Skipped before it is evaluated, so a term multiplied by 0 cannot fail the check by
        // having no value at x.
        if (term.coefficient.sign() == 0) {
            continue;
        }
        const Value value = trigTerm(term, x);
        if (!value) {
            return std::nullopt;
        }
        sum = sum + *value;
    }
    return sum;
}

bool provenZero(const Value& value) {
    return value && value->isNumber() && value->isProvenZero();
}

} // namespace

bool ExactRootCheck::holds(const PowerSum& equation, const ExactNumber& x) {
    ExactNumber sum = x.rationalBeside(equation.freeTerm);
    for (const PowerSum::Term& term : equation.terms) {
        const Value value = powerTerm(x, term.coefficient, term.exponent, false);
        if (!value) {
            return false;
        }
        sum = sum + *value;
    }
    return provenZero(sum);
}

bool ExactRootCheck::holds(const TrigSum& equation, const ExactNumber& x) {
    ExactNumber sum = x.rationalBeside(equation.freeTerm);
    // The first term not yet added to the sum.
    std::size_t next = 0;
    const auto addRun = [&](std::size_t first, std::size_t last, bool modulus,
                            bool negative) -> bool {
        Value run = trigTerms(equation, first, last, x);
        if (!run) {
            return false;
        }
        // The modulus covers the whole run, so its sign is applied after the magnitude is taken,
        // not to the single terms.
        if (modulus) {
            run = run->magnitude();
            if (negative) {
                run = -*run;
            }
        }
        sum = sum + *run;
        return true;
    };
    // The moduli have to come in ascending order without overlap for each term to count once;
    // first and last are both inclusive. With six terms and one modulus over 2 to 3, the runs are
    // 0 to 1 plain, 2 to 3 in the modulus and 4 to 5 plain.
    for (const TrigSum::Modulus& modulus : equation.moduli) {
        const auto first = static_cast<std::size_t>(modulus.first);
        const auto last = static_cast<std::size_t>(modulus.last);
        // Testing first > next also keeps first - 1 from wrapping around when the modulus starts
        // at term 0.
        if (first > next && !addRun(next, first - 1, false, false)) {
            return false;
        }
        if (!addRun(first, last, true, modulus.negative)) {
            return false;
        }
        next = last + 1;
    }
    if (next < equation.terms.size() && !addRun(next, equation.terms.size() - 1, false, false)) {
        return false;
    }
    return provenZero(sum);
}
