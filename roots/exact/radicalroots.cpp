/*
 * Proposes closed forms for the roots of an equation with whole exponents. The equation becomes a
 * polynomial with whole coefficients, which is factored over the integers, and each irreducible
 * factor is treated by its shape: a linear one gives a fraction, a quadratic one a pair with a
 * square root, a longer one with just two terms its real n-th roots. Factors of other shapes add
 * nothing, so the list may be incomplete or empty. Value and text of a candidate are built from
 * the same integers and have to be changed together.
 */
#include "roots/exact/radicalroots.h"

#include "roots/certified/integer.h"
#include "roots/certified/integerpolynomial.h"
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

// The result is in lowest terms with a positive denominator, which the sign tests and the texts
// rely on. The denominator must not be 0.
Fraction ratio(const fmpz_t numerator, const fmpz_t denominator) {
    Fraction result;
    fmpq_set_fmpz_frac(result.get(), numerator, denominator);
    return result;
}

// The equation times x^k, k the smallest that makes every exponent whole
// and at least 0, with whole coefficients; false for a fractional exponent.
bool asPolynomial(fmpz_poly_t polynomial, const PowerSum& equation) {
    // The map sorts by exponent, so its ends give the lowest and highest power. Terms with the
    // same exponent are added up, and the free term counts as exponent 0.
    std::map<long, Fraction> byExponent;
    fmpq_add(byExponent[0].get(), byExponent[0].get(), equation.freeTerm.get());
    for (const PowerSum::Term& term : equation.terms) {
        const Fraction& exponent = term.exponent;
        if (!exponent.isWhole() || !fmpz_fits_si(fmpq_numref(exponent.get()))) {
            return false;
        }
        Fraction& sum = byExponent[fmpz_get_si(fmpq_numref(exponent.get()))];
        fmpq_add(sum.get(), sum.get(), term.coefficient.get());
    }
    // Cancelled terms have to go before the degree is measured: x⁵ − x⁵ + x − 2 has degree 1, not
    // 5. If nothing remains, the left-hand side is 0 everywhere and there is no polynomial to
    // factor.
    std::erase_if(byExponent, [](const auto& entry) { return entry.second.sign() == 0; });
    if (byExponent.empty()) {
        return false;
    }
    // Only a negative lowest exponent shifts the powers: x − 2/x has shift −1 and becomes x² − 2.
    // A positive lowest exponent stays, so x³ − x keeps its factor x and with it the root 0.
    const long shift = std::min(0L, byExponent.begin()->first);
    if (byExponent.rbegin()->first - shift > MaxDegree) {
        return false;
    }
    // Scaling by the least common multiple of the denominators makes the coefficients whole
    // without moving a root: x/2 − 1/3 is multiplied by 6 and becomes 3x − 2.
    Integer common;
    fmpz_one(common.get());
    for (const auto& entry : byExponent) {
        fmpz_lcm(common.get(), common.get(), fmpq_denref(entry.second.get()));
    }
    Integer coefficient;
    for (const auto& [exponent, value] : byExponent) {
        fmpz_divexact(coefficient.get(), common.get(), fmpq_denref(value.get()));
        fmpz_mul(coefficient.get(), coefficient.get(), fmpq_numref(value.get()));
        fmpz_poly_set_coeff_fmpz(polynomial, exponent - shift, coefficient.get());
    }
    return true;
}

// number = outside^degree · inside with inside free of degree-th powers.
void splitPowers(const fmpz_t number, ulong degree, fmpz_t outside, fmpz_t inside) {
    fmpz_one(outside);
    fmpz_one(inside);
    fmpz_factor_t factors;
    fmpz_factor_init(factors);
    fmpz_factor(factors, number);
    Integer part;
    // A prime with exponent e puts e / degree of its copies outside and e % degree inside. For 72
    // = 2³·3² and degree 2 that is 2·3 = 6 outside and 2 inside. The sign of the factorisation is
    // not read, so number has to be positive.
    for (slong i = 0; i < factors->num; ++i) {
        fmpz_pow_ui(part.get(), factors->p + i, factors->exp[i] / degree);
        fmpz_mul(outside, outside, part.get());
        fmpz_pow_ui(part.get(), factors->p + i, factors->exp[i] % degree);
        fmpz_mul(inside, inside, part.get());
    }
    fmpz_factor_clear(factors);
}

// (numerator + sign · scale · √radicand) / denominator in lowest terms.
ExactCandidate quadraticRoot(const ExactContext& context, const fmpz_t numerator,
                             const fmpz_t scale, const fmpz_t radicand, const fmpz_t denominator,
                             int sign) {
    Integer n;
    Integer s;
    Integer d;
    fmpz_set(n.get(), numerator);
    fmpz_set(s.get(), scale);
    fmpz_set(d.get(), denominator);
    // The denominator is made positive by negating top and bottom. The radical's part of that goes
    // into sign, not into the scale: (1 + √5)/(−2) becomes (−1 − √5)/2.
    if (fmpz_sgn(d.get()) < 0) {
        fmpz_neg(n.get(), n.get());
        fmpz_neg(d.get(), d.get());
        sign = -sign;
    }
    Integer common;
    // The common divisor is taken over all three numbers, since the fraction can only be reduced
    // as a whole: (2 + 2√3)/4 becomes (1 + √3)/2. With a numerator of 0 it comes from the other
    // two, so 2√2/2 becomes √2.
    fmpz_gcd(common.get(), n.get(), s.get());
    fmpz_gcd(common.get(), common.get(), d.get());
    fmpz_divexact(n.get(), n.get(), common.get());
    fmpz_divexact(s.get(), s.get(), common.get());
    fmpz_divexact(d.get(), d.get(), common.get());

    const Integer one(1);
    ExactNumber root = ExactNumber::rational(context, ratio(radicand, one.get()))
                           .squareRoot()
                           .times(ratio(s.get(), d.get()))
                           .times(Fraction(sign, 1)) +
                       ExactNumber::rational(context, ratio(n.get(), d.get()));

    const std::string radical = (fmpz_is_one(s.get()) ? std::string() : ExactText::whole(s.get())) +
                                ExactText::rootSign(2) + ExactText::whole(radicand);
    std::string text;
    // Without a rational part the radical stands alone and needs no brackets over the denominator.
    if (fmpz_is_zero(n.get())) {
        text = (sign < 0 ? std::string(ExactText::Minus) : std::string()) + radical;
        if (!fmpz_is_one(d.get())) {
            text += '/';
            text += ExactText::whole(d.get());
        }
    } else {
        text = ExactText::whole(n.get()) +
               (sign > 0 ? " + " : std::string(" ") + ExactText::Minus + " ") + radical;
        if (!fmpz_is_one(d.get())) {
            text = "(" + text + ")/" + ExactText::whole(d.get());
        }
    }
    return {std::move(root), std::move(text)};
}

// Applies the quadratic formula to a·x² + b·x + c and adds the smaller sign first. The factor must
// be irreducible: its discriminant is then no perfect square, so the radicand never comes out as
// 1.
void addQuadratic(std::vector<ExactCandidate>& roots, const fmpz_poly_t factor,
                  const ExactContext& context) {
    Integer a;
    Integer b;
    Integer c;
    fmpz_poly_get_coeff_fmpz(a.get(), factor, 2);
    fmpz_poly_get_coeff_fmpz(b.get(), factor, 1);
    fmpz_poly_get_coeff_fmpz(c.get(), factor, 0);
    Integer discriminant;
    Integer product;
    fmpz_mul(discriminant.get(), b.get(), b.get());
    fmpz_mul(product.get(), a.get(), c.get());
    fmpz_submul_ui(discriminant.get(), product.get(), 4);
    // A negative discriminant has no real roots. The size is tested before splitPowers, which has
    // to factor the number.
    if (fmpz_sgn(discriminant.get()) <= 0 || fmpz_bits(discriminant.get()) > MaxRadicandBits) {
        return;
    }
    // D = s²·D' with D' free of squares.
    Integer scale;
    Integer radicand;
    // For x² − 2x − 4 the discriminant 20 splits into scale 2 and radicand 5. With numerator 2 and
    // denominator 2 the roots reduce to 1 − √5 and 1 + √5.
    splitPowers(discriminant.get(), 2, scale.get(), radicand.get());
    Integer numerator;
    Integer denominator;
    fmpz_neg(numerator.get(), b.get());
    fmpz_mul_ui(denominator.get(), a.get(), 2);
    for (const int sign : {-1, 1}) {
        roots.push_back(quadraticRoot(context, numerator.get(), scale.get(), radicand.get(),
                                      denominator.get(), sign));
    }
}

// The real n-th roots of r = -b / a.
void addBinomial(std::vector<ExactCandidate>& roots, const fmpz_poly_t factor, ulong degree,
                 const ExactContext& context) {
    Integer a;
    Integer b;
    fmpz_poly_get_coeff_fmpz(a.get(), factor, static_cast<slong>(degree));
    fmpz_poly_get_coeff_fmpz(b.get(), factor, 0);
    fmpz_neg(b.get(), b.get());
    Fraction r = ratio(b.get(), a.get());
    const int rSign = r.sign();
    // An even power of a real number is not negative, so there is no real root to add.
    if (degree % 2 == 0 && rSign < 0) {
        return;
    }
    // |r|^(1/n) = ⁿ√(p·q^(n−1)) / q = k·ⁿ√m / q.
    Integer radicand;
    // With r = p/q, multiplying by q^(n−1) clears the denominator under the root: 2x³ − 5 has r =
    // 5/2, radicand 5·2² = 20 and root ∛20/2. For x³ − 16 the radicand 16 = 2³·2 gives 2∛2.
    fmpz_pow_ui(radicand.get(), fmpq_denref(r.get()), degree - 1);
    fmpz_mul(radicand.get(), radicand.get(), fmpq_numref(r.get()));
    fmpz_abs(radicand.get(), radicand.get());
    // The power of q can pass the limit by itself: for q = 4 and degree 130 it already has 259
    // bits.
    if (fmpz_bits(radicand.get()) > MaxRadicandBits) {
        return;
    }
    Integer outside;
    Integer inside;
    splitPowers(radicand.get(), degree, outside.get(), inside.get());
    const Fraction scale = ratio(outside.get(), fmpq_denref(r.get()));
    const Integer one(1);
    // The number under the root is positive, so the principal power is the positive real root; the
    // sign is applied separately below.
    const ExactNumber magnitude = ExactNumber::rational(context, ratio(inside.get(), one.get()))
                                      .power(Fraction(1, degree))
                                      .times(scale);
    std::string text = fmpz_is_one(outside.get()) ? std::string() : ExactText::whole(outside.get());
    text += ExactText::rootSign(degree) + ExactText::whole(inside.get());
    if (!fmpz_is_one(fmpq_denref(r.get()))) {
        text += '/';
        text += ExactText::whole(fmpq_denref(r.get()));
    }
    // An even degree has a root on each side of 0, an odd one a single real root with the sign of
    // r.
    const std::vector<int> signs =
        degree % 2 == 0 ? std::vector<int>{-1, 1} : std::vector<int>{rSign};
    for (const int sign : signs) {
        roots.push_back({magnitude.times(Fraction(sign, 1)),
                         (sign < 0 ? std::string(ExactText::Minus) : std::string()) + text});
    }
}

// Checks that nothing stands between the constant and the leading coefficient. Stopping below the
// degree keeps the reads within the stored coefficients.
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
    IntegerPolynomial polynomial;
    // A polynomial of degree 0 is a nonzero constant and has no roots.
    if (!asPolynomial(polynomial.get(), equation) || fmpz_poly_degree(polynomial.get()) < 1) {
        return roots;
    }
    fmpz_poly_factor_t factors;
    fmpz_poly_factor_init(factors);
    // The multiplicities of the factors are not read, so a repeated root is proposed once. For
    // example, x³ − 2x − 4 splits into x − 2 and x² + 2x + 2; the first gives 2, the second has
    // discriminant −4 and gives nothing.
    fmpz_poly_factor(factors, polynomial.get());
    for (slong i = 0; i < factors->num; ++i) {
        const fmpz_poly_struct* factor = factors->p + i;
        const slong degree = fmpz_poly_degree(factor);
        if (degree == 1) {
            // Coefficients are stored lowest first, so the root is minus the first over the
            // second: 3x − 2 gives 2/3.
            Integer numerator;
            fmpz_neg(numerator.get(), factor->coeffs);
            const Fraction root = ratio(numerator.get(), factor->coeffs + 1);
            roots.push_back({ExactNumber::rational(context, root), ExactText::rational(root)});
        } else if (degree == 2) {
            // Two-term quadratics come here as well, before the binomial test: x² − 2 has b = 0
            // and gives −√2 and √2.
            addQuadratic(roots, factor, context);
        } else if (isBinomial(factor)) {
            addBinomial(roots, factor, static_cast<ulong>(degree), context);
        }
    }
    fmpz_poly_factor_clear(factors);
    return roots;
}
