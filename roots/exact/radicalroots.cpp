#include "roots/exact/radicalroots.h"

#include "roots/certified/storedrational.h"
#include "roots/exact/exacttext.h"

#include <flint/fmpz_factor.h>
#include <flint/fmpz_poly.h>
#include <flint/fmpz_poly_factor.h>

#include <map>
#include <optional>

namespace {

// Beyond this degree the equation is left to decimals: the factoring would
// cost more than the forms it could give.
constexpr slong MaxDegree = 200;
// A radicand beyond this many bits is not factored for its powers.
constexpr mp_bitcnt_t MaxRadicandBits = 256;

// RAII for one FLINT integer.
struct Integer {
    fmpz_t value;
    Integer() { fmpz_init(value); }
    explicit Integer(const fmpz_t other) { fmpz_init_set(value, other); }
    ~Integer() { fmpz_clear(value); }
    Integer(const Integer&) = delete;
    Integer& operator=(const Integer&) = delete;
};

struct Poly {
    fmpz_poly_t value;
    Poly() { fmpz_poly_init(value); }
    ~Poly() { fmpz_poly_clear(value); }
    Poly(const Poly&) = delete;
    Poly& operator=(const Poly&) = delete;
};

Fraction ratio(const fmpz_t numerator, const fmpz_t denominator) {
    Fraction result;
    fmpq_set_fmpz_frac(result.get(), numerator, denominator);
    return result;
}

// The equation times x^k, k the smallest that makes every exponent whole
// and at least 0, with whole coefficients; false for a fractional exponent.
bool asPolynomial(fmpz_poly_t polynomial, const PowerSum& equation) {
    std::map<long, Fraction> byExponent;
    fmpq_add(byExponent[0].get(), byExponent[0].get(),
             StoredRational::fromDouble(equation.freeTerm).get());
    for (const PowerSum::Term& term : equation.terms) {
        const Fraction exponent = StoredRational::fromDouble(term.exponent);
        if (!exponent.isWhole() || !fmpz_fits_si(fmpq_numref(exponent.get()))) {
            return false;
        }
        Fraction& sum = byExponent[fmpz_get_si(fmpq_numref(exponent.get()))];
        fmpq_add(sum.get(), sum.get(), StoredRational::fromDouble(term.coefficient).get());
    }
    std::erase_if(byExponent, [](const auto& entry) { return entry.second.sign() == 0; });
    if (byExponent.empty()) {
        return false;
    }
    const long shift = std::min(0L, byExponent.begin()->first);
    if (byExponent.rbegin()->first - shift > MaxDegree) {
        return false;
    }
    Integer common;
    fmpz_one(common.value);
    for (const auto& entry : byExponent) {
        fmpz_lcm(common.value, common.value, fmpq_denref(entry.second.get()));
    }
    Integer coefficient;
    for (const auto& [exponent, value] : byExponent) {
        fmpz_divexact(coefficient.value, common.value, fmpq_denref(value.get()));
        fmpz_mul(coefficient.value, coefficient.value, fmpq_numref(value.get()));
        fmpz_poly_set_coeff_fmpz(polynomial, exponent - shift, coefficient.value);
    }
    return true;
}

// (numerator + sign · scale · √radicand) / denominator in lowest terms.
ExactCandidate quadraticRoot(const ExactContext& context, const fmpz_t numerator,
                             const fmpz_t scale, const fmpz_t radicand, const fmpz_t denominator,
                             int sign) {
    Integer n(numerator);
    Integer s(scale);
    Integer d(denominator);
    if (fmpz_sgn(d.value) < 0) {
        fmpz_neg(n.value, n.value);
        fmpz_neg(d.value, d.value);
        sign = -sign;
    }
    Integer common;
    fmpz_gcd(common.value, n.value, s.value);
    fmpz_gcd(common.value, common.value, d.value);
    fmpz_divexact(n.value, n.value, common.value);
    fmpz_divexact(s.value, s.value, common.value);
    fmpz_divexact(d.value, d.value, common.value);

    Integer one;
    fmpz_one(one.value);
    ExactNumber root = ExactNumber::rational(context, ratio(radicand, one.value))
                           .squareRoot()
                           .times(ratio(s.value, d.value))
                           .times(Fraction(sign, 1)) +
                       ExactNumber::rational(context, ratio(n.value, d.value));

    const std::string radical = (fmpz_is_one(s.value) ? std::string() : ExactText::whole(s.value)) +
                                ExactText::rootSign(2) + ExactText::whole(radicand);
    std::string text;
    if (fmpz_is_zero(n.value)) {
        text = (sign < 0 ? std::string(ExactText::Minus) : std::string()) + radical;
        if (!fmpz_is_one(d.value)) {
            text += "/" + ExactText::whole(d.value);
        }
    } else {
        text = ExactText::whole(n.value) +
               (sign > 0 ? " + " : std::string(" ") + ExactText::Minus + " ") + radical;
        if (!fmpz_is_one(d.value)) {
            text = "(" + text + ")/" + ExactText::whole(d.value);
        }
    }
    return {std::move(root), std::move(text)};
}

void addQuadratic(std::vector<ExactCandidate>& roots, const fmpz_poly_t factor,
                  const ExactContext& context) {
    Integer a;
    Integer b;
    Integer c;
    fmpz_poly_get_coeff_fmpz(a.value, factor, 2);
    fmpz_poly_get_coeff_fmpz(b.value, factor, 1);
    fmpz_poly_get_coeff_fmpz(c.value, factor, 0);
    Integer discriminant;
    Integer product;
    fmpz_mul(discriminant.value, b.value, b.value);
    fmpz_mul(product.value, a.value, c.value);
    fmpz_submul_ui(discriminant.value, product.value, 4);
    if (fmpz_sgn(discriminant.value) <= 0 || fmpz_bits(discriminant.value) > MaxRadicandBits) {
        return;
    }
    // D = s²·D' with D' free of squares.
    Integer scale;
    Integer radicand;
    fmpz_one(scale.value);
    fmpz_one(radicand.value);
    fmpz_factor_t factors;
    fmpz_factor_init(factors);
    fmpz_factor(factors, discriminant.value);
    for (slong i = 0; i < factors->num; ++i) {
        Integer part;
        fmpz_pow_ui(part.value, factors->p + i, factors->exp[i] / 2);
        fmpz_mul(scale.value, scale.value, part.value);
        if (factors->exp[i] % 2 != 0) {
            fmpz_mul(radicand.value, radicand.value, factors->p + i);
        }
    }
    fmpz_factor_clear(factors);
    Integer numerator;
    Integer denominator;
    fmpz_neg(numerator.value, b.value);
    fmpz_mul_ui(denominator.value, a.value, 2);
    for (const int sign : {-1, 1}) {
        roots.push_back(quadraticRoot(context, numerator.value, scale.value, radicand.value,
                                      denominator.value, sign));
    }
}

// The real n-th roots of r = -b / a.
void addBinomial(std::vector<ExactCandidate>& roots, const fmpz_poly_t factor, ulong degree,
                 const ExactContext& context) {
    Integer a;
    Integer b;
    fmpz_poly_get_coeff_fmpz(a.value, factor, static_cast<slong>(degree));
    fmpz_poly_get_coeff_fmpz(b.value, factor, 0);
    fmpz_neg(b.value, b.value);
    Fraction r = ratio(b.value, a.value);
    const int rSign = r.sign();
    if (degree % 2 == 0 && rSign < 0) {
        return;
    }
    // |r|^(1/n) = ⁿ√(p·q^(n−1)) / q = k·ⁿ√m / q.
    Integer radicand;
    fmpz_pow_ui(radicand.value, fmpq_denref(r.get()), degree - 1);
    fmpz_mul(radicand.value, radicand.value, fmpq_numref(r.get()));
    fmpz_abs(radicand.value, radicand.value);
    if (fmpz_bits(radicand.value) > MaxRadicandBits) {
        return;
    }
    Integer outside;
    Integer inside;
    fmpz_one(outside.value);
    fmpz_one(inside.value);
    fmpz_factor_t factors;
    fmpz_factor_init(factors);
    fmpz_factor(factors, radicand.value);
    for (slong i = 0; i < factors->num; ++i) {
        Integer part;
        fmpz_pow_ui(part.value, factors->p + i, factors->exp[i] / degree);
        fmpz_mul(outside.value, outside.value, part.value);
        fmpz_pow_ui(part.value, factors->p + i, factors->exp[i] % degree);
        fmpz_mul(inside.value, inside.value, part.value);
    }
    fmpz_factor_clear(factors);
    const Fraction scale = ratio(outside.value, fmpq_denref(r.get()));
    Integer one;
    fmpz_one(one.value);
    const ExactNumber magnitude = ExactNumber::rational(context, ratio(inside.value, one.value))
                                      .power(Fraction(1, degree))
                                      .times(scale);
    std::string text = fmpz_is_one(outside.value) ? std::string() : ExactText::whole(outside.value);
    text += ExactText::rootSign(degree) + ExactText::whole(inside.value);
    if (!fmpz_is_one(fmpq_denref(r.get()))) {
        text += "/" + ExactText::whole(fmpq_denref(r.get()));
    }
    const std::vector<int> signs =
        degree % 2 == 0 ? std::vector<int>{-1, 1} : std::vector<int>{rSign};
    for (const int sign : signs) {
        roots.push_back({magnitude.times(Fraction(sign, 1)),
                         (sign < 0 ? std::string(ExactText::Minus) : std::string()) + text});
    }
}

bool isBinomial(const fmpz_poly_t factor) {
    const slong degree = fmpz_poly_degree(factor);
    for (slong i = 1; i < degree; ++i) {
        if (!fmpz_is_zero(factor->coeffs + i)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::vector<ExactCandidate> RadicalRoots::of(const PowerSum& equation,
                                             const ExactContext& context) {
    std::vector<ExactCandidate> roots;
    Poly polynomial;
    if (!asPolynomial(polynomial.value, equation) || fmpz_poly_degree(polynomial.value) < 1) {
        return roots;
    }
    fmpz_poly_factor_t factors;
    fmpz_poly_factor_init(factors);
    fmpz_poly_factor(factors, polynomial.value);
    for (slong i = 0; i < factors->num; ++i) {
        const fmpz_poly_struct* factor = factors->p + i;
        const slong degree = fmpz_poly_degree(factor);
        if (degree == 1) {
            Integer numerator;
            fmpz_neg(numerator.value, factor->coeffs);
            const Fraction root = ratio(numerator.value, factor->coeffs + 1);
            roots.push_back({ExactNumber::rational(context, root), ExactText::rational(root)});
        } else if (degree == 2) {
            addQuadratic(roots, factor, context);
        } else if (isBinomial(factor)) {
            addBinomial(roots, factor, static_cast<ulong>(degree), context);
        }
    }
    fmpz_poly_factor_clear(factors);
    return roots;
}
