#include "roots/certified/certifiedalgebraicroots.h"

#include "roots/certified/arbball.h"
#include "roots/certified/ballisolator.h"
#include "roots/certified/bracketrange.h"
#include "roots/certified/bracketrounding.h"
#include "roots/certified/decimalrounding.h"
#include "roots/certified/exactpolynomialroots.h"
#include "roots/certified/integer.h"
#include "roots/certified/integerpolynomial.h"
#include "roots/certified/powersumballfunction.h"

#include <flint/fmpz.h>
#include <flint/fmpz_poly.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

namespace {

// Beyond this degree of the polynomial in t = x^(1/L) the exact isolation,
// whose Taylor shifts work on every coefficient of the dense polynomial,
// costs more than isolating the real roots by balls.
constexpr slong MaxExactDegree = 64;
// The work of one isolation by balls, in ball multiplications.
constexpr long WorkBudget = 10000000;
constexpr slong EndPrecision = BallIsolator::MaxPrecision + 64;

struct Term {
    Fraction coefficient;
    Fraction exponent;
};

// The equation as typed with the terms of equal exponents added up exactly:
// terms in x with non-zero coefficients, and the constant.
struct MergedSum {
    std::vector<Term> terms;
    Fraction constant;

    bool hasFractionalExponent() const {
        return std::any_of(terms.begin(), terms.end(),
                           [](const Term& term) { return !term.exponent.isWhole(); });
    }
};

MergedSum merge(const PowerSum& equation) {
    MergedSum merged;
    merged.constant = equation.freeTerm;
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
    return merged;
}

// Σ c·x^e + c0 as an integer polynomial Q(t), t = x^(1/L), divided by the
// lowest power of t: x^(1/L) turns every exponent whole, and the lowest power
// (negative for 1/x) carries no root but x = 0, which has a value only when
// every exponent is positive.
struct Polynomial {
    IntegerPolynomial q;
    ulong power = 1;
    bool rootAtZero = false;
};

// The common denominator of the exponents, while it stays small.
std::optional<ulong> exponentDenominator(const MergedSum& sum) {
    Integer common(1);
    for (const Term& term : sum.terms) {
        fmpz_lcm(common.get(), common.get(), fmpq_denref(term.exponent.get()));
        if (fmpz_cmp_si(common.get(), MaxExactDegree) > 0) {
            return std::nullopt;
        }
    }
    return fmpz_get_ui(common.get());
}

bool asPolynomial(Polynomial& polynomial, const MergedSum& sum) {
    const auto denominator = exponentDenominator(sum);
    if (!denominator) {
        return false;
    }
    // (coefficient, L·exponent) of every term, the constant as exponent 0.
    std::vector<std::pair<const Fraction*, Fraction>> scaled;
    for (const Term& term : sum.terms) {
        Fraction exponent;
        fmpq_mul_ui(exponent.get(), term.exponent.get(), *denominator);
        scaled.emplace_back(&term.coefficient, std::move(exponent));
    }
    if (sum.constant.sign() != 0) {
        scaled.emplace_back(&sum.constant, Fraction());
    }
    const auto [lowest, highest] =
        std::minmax_element(scaled.begin(), scaled.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; });
    Fraction span;
    fmpq_sub(span.get(), highest->second.get(), lowest->second.get());
    if (Fraction(MaxExactDegree, 1) < span) {
        return false;
    }
    const fmpz* shift = fmpq_numref(lowest->second.get());
    // One common denominator for the coefficients makes them whole.
    Integer common(1);
    for (const auto& entry : scaled) {
        fmpz_lcm(common.get(), common.get(), fmpq_denref(entry.first->get()));
    }
    Integer whole;
    Integer degree;
    for (const auto& [coefficient, exponent] : scaled) {
        fmpz_divexact(whole.get(), common.get(), fmpq_denref(coefficient->get()));
        fmpz_mul(whole.get(), whole.get(), fmpq_numref(coefficient->get()));
        fmpz_sub(degree.get(), fmpq_numref(exponent.get()), shift);
        fmpz_poly_set_coeff_fmpz(polynomial.q.get(), fmpz_get_si(degree.get()), whole.get());
    }
    polynomial.power = *denominator;
    polynomial.rootAtZero = fmpz_sgn(shift) > 0;
    return true;
}

CertifiedAlgebraicRoots::Found exactRoots(const Polynomial& polynomial, const Fraction& lo,
                                          const Fraction& hi, const DecimalRounding& rounding) {
    const ExactPolynomialRoots roots(polynomial.q, polynomial.power);
    std::vector<double> result = roots.rounded(lo, hi, rounding);
    if (polynomial.rootAtZero && lo.sign() <= 0 && hi.sign() >= 0) {
        // Q(0) is not 0, so no other root sits there.
        result.push_back(rounding.of(Fraction()).shown);
        std::sort(result.begin(), result.end());
    }
    return {result, RootsVerdict::AllFound};
}

CertifiedAlgebraicRoots::Found ballRoots(const MergedSum& sum, const Fraction& lo,
                                         const Fraction& hi, const DecimalRounding& rounding) {
    std::vector<std::pair<Fraction, Fraction>> terms;
    for (const Term& term : sum.terms) {
        terms.emplace_back(term.coefficient, term.exponent);
    }
    const PowerSumBallFunction function(terms, sum.constant);
    const BallIsolator isolator(function, WorkBudget);
    const BracketRounding bracketRounding(isolator, rounding);
    // A fractional power has a value for x >= 0 only.
    const Fraction from = sum.hasFractionalExponent() && lo.sign() < 0 ? Fraction() : lo;
    CertifiedAlgebraicRoots::Found result;
    if (hi < from) {
        return result;
    }
    ArbBall loBall;
    ArbBall hiBall;
    arb_set_fmpq(loBall.get(), from.get(), EndPrecision);
    arb_set_fmpq(hiBall.get(), hi.get(), EndPrecision);
    const BracketRange range(loBall.get(), hiBall.get());
    BallIsolator::Isolation isolation = isolator.isolate(range.outerLo(), range.outerHi());
    result.verdict = isolation.verdict;
    for (BallIsolator::Bracket& bracket : isolation.roots) {
        if (range.holds(bracket, isolator)) {
            result.roots.push_back(bracketRounding.root(bracket));
        }
    }
    return result;
}

} // namespace

CertifiedAlgebraicRoots::Found CertifiedAlgebraicRoots::solve(const PowerSum& equation,
                                                              const Fraction& lo,
                                                              const Fraction& hi, int places) {
    if (hi < lo) {
        return {};
    }
    const MergedSum sum = merge(equation);
    if (sum.terms.empty()) {
        // Terms in x that cancel, and nothing besides them: x − x = 0.
        const bool typedX =
            std::any_of(equation.terms.begin(), equation.terms.end(), [](const PowerSum::Term& t) {
                return t.coefficient.sign() != 0 && t.exponent.sign() != 0;
            });
        const bool identity = typedX && sum.constant.sign() == 0;
        return {{}, identity ? RootsVerdict::Identity : RootsVerdict::AllFound};
    }
    const DecimalRounding rounding(places);
    Polynomial polynomial;
    if (asPolynomial(polynomial, sum)) {
        return exactRoots(polynomial, lo, hi, rounding);
    }
    return ballRoots(sum, lo, hi, rounding);
}
