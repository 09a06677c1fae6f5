#include "roots/certified/descartesisolation.h"

#include "roots/certified/integer.h"

#include <flint/fmpz_vec.h>

#include <algorithm>

namespace {

// The cover is a whole number of steps 2^e, each a quarter of the power of
// two above the range's width, so that from two to six steps cover it:
// tight enough that little lies outside it.
constexpr slong QuarterBits = 2;
// A range of one point still gets a cover this many bits below its size.
constexpr slong PointCoverBits = 30;

// A part of the cover, [start + width·index / 2^depth, start + width·(index + 1) / 2^depth],
// with the polynomial carried onto y in [0, 1] times a positive number.
struct Part {
    IntegerPolynomial polynomial;
    Integer index;
    slong depth = 0;
};

// The cover [A·2^e, B·2^e] of the range.
struct Cover {
    Integer first;
    Integer last;
    slong exponent = 0;

    // The end start + width·index / 2^depth, exactly.
    Dyadic end(const Integer& index, slong depth) const {
        Integer scaled;
        Integer steps;
        fmpz_mul_2exp(scaled.get(), first.get(), static_cast<ulong>(depth));
        fmpz_sub(steps.get(), last.get(), first.get());
        fmpz_addmul(scaled.get(), steps.get(), index.get());
        Dyadic result;
        arf_set_fmpz_2exp(result.get(), scaled.get(), Integer(exponent - depth).get());
        return result;
    }
};

Cover coverOf(const Dyadic& lo, const Dyadic& hi) {
    Cover cover;
    Dyadic width;
    arf_sub(width.get(), hi.get(), lo.get(), ARF_PREC_EXACT, ARF_RND_DOWN);
    if (arf_is_zero(width.get())) {
        cover.exponent = arf_is_zero(lo.get())
                             ? -PointCoverBits
                             : arf_abs_bound_lt_2exp_si(lo.get()) - PointCoverBits;
    } else {
        cover.exponent = arf_abs_bound_lt_2exp_si(width.get()) - QuarterBits;
    }
    Dyadic scaled;
    arf_mul_2exp_si(scaled.get(), lo.get(), -cover.exponent);
    arf_get_fmpz(cover.first.get(), scaled.get(), ARF_RND_FLOOR);
    arf_mul_2exp_si(scaled.get(), hi.get(), -cover.exponent);
    arf_get_fmpz(cover.last.get(), scaled.get(), ARF_RND_CEIL);
    if (fmpz_equal(cover.first.get(), cover.last.get())) {
        fmpz_add_ui(cover.last.get(), cover.last.get(), 1);
    }
    return cover;
}

// Divides out the common power of two of the coefficients, which halving
// brings in, so that they stay short.
void dropCommonPowerOfTwo(IntegerPolynomial& p) {
    fmpz_poly_struct* poly = p.get();
    ulong common = ~ulong(0);
    for (slong k = 0; k < poly->length && common > 0; ++k) {
        if (!fmpz_is_zero(poly->coeffs + k)) {
            common = std::min<ulong>(common, fmpz_val2(poly->coeffs + k));
        }
    }
    if (common > 0 && common != ~ulong(0)) {
        _fmpz_vec_scalar_fdiv_q_2exp(poly->coeffs, poly->coeffs, poly->length, common);
    }
}

// Q on the cover: P(y) = c·Q(2^e·(A + (B − A)·y)) with c > 0.
IntegerPolynomial onCover(const IntegerPolynomial& q, const Cover& cover) {
    IntegerPolynomial p = q;
    fmpz_poly_struct* poly = p.get();
    const slong degree = p.degree();
    for (slong k = 0; k <= degree; ++k) {
        const slong bits =
            cover.exponent >= 0 ? cover.exponent * k : -cover.exponent * (degree - k);
        fmpz_mul_2exp(poly->coeffs + k, poly->coeffs + k, static_cast<ulong>(bits));
    }
    fmpz_poly_taylor_shift(poly, poly, cover.first.get());
    Integer steps;
    Integer power(1);
    fmpz_sub(steps.get(), cover.last.get(), cover.first.get());
    for (slong k = 1; k <= degree; ++k) {
        fmpz_mul(power.get(), power.get(), steps.get());
        fmpz_mul(poly->coeffs + k, poly->coeffs + k, power.get());
    }
    Integer content;
    _fmpz_vec_content(content.get(), poly->coeffs, poly->length);
    _fmpz_vec_scalar_divexact_fmpz(poly->coeffs, poly->coeffs, poly->length, content.get());
    return p;
}

// The sign changes of (1 + y)^n·P(1 / (1 + y)): the number of roots of P in
// (0, 1), or that number plus an even one. Counting stops at 2.
int signChanges(const IntegerPolynomial& p) {
    // A root at y = 0 drops out of the reversal, as it should.
    IntegerPolynomial t;
    fmpz_poly_reverse(t.get(), p.get(), p.degree() + 1);
    fmpz_poly_taylor_shift(t.get(), t.get(), Integer(1).get());
    const slong length = t.degree() + 1;
    int changes = 0;
    int last = 0;
    for (slong k = 0; k < length && changes < 2; ++k) {
        const int sign = fmpz_sgn(t.get()->coeffs + k);
        if (sign != 0) {
            changes += last != 0 && sign != last ? 1 : 0;
            last = sign;
        }
    }
    return changes;
}

// The sign of P just right of y = 0: that of its lowest non-zero coefficient.
int signRightOfZero(const IntegerPolynomial& p) {
    const fmpz_poly_struct* poly = p.get();
    for (slong k = 0; k < poly->length; ++k) {
        if (!fmpz_is_zero(poly->coeffs + k)) {
            return fmpz_sgn(poly->coeffs + k);
        }
    }
    return 0;
}

bool valueAtOneIsZero(const IntegerPolynomial& p) {
    Integer sum;
    const fmpz_poly_struct* poly = p.get();
    for (slong k = 0; k < poly->length; ++k) {
        fmpz_add(sum.get(), sum.get(), poly->coeffs + k);
    }
    return fmpz_is_zero(sum.get());
}

IsolatingInterval pointRoot(Dyadic at) {
    IsolatingInterval root;
    root.a = at;
    root.b = std::move(at);
    return root;
}

} // namespace

std::vector<IsolatingInterval> DescartesIsolation::isolate(const IntegerPolynomial& squareFree,
                                                           const Dyadic& lo, const Dyadic& hi) {
    std::vector<IsolatingInterval> roots;
    const slong degree = squareFree.degree();
    if (degree < 1) {
        return roots;
    }
    const Cover cover = coverOf(lo, hi);
    std::vector<Part> parts;
    parts.push_back({onCover(squareFree, cover), Integer(0), 0});
    if (fmpz_is_zero(parts.back().polynomial.coefficient(0))) {
        roots.push_back(pointRoot(cover.end(Integer(0), 0)));
    }
    if (valueAtOneIsZero(parts.back().polynomial)) {
        roots.push_back(pointRoot(cover.end(Integer(1), 0)));
    }
    while (!parts.empty()) {
        Part part = std::move(parts.back());
        parts.pop_back();
        Integer next;
        fmpz_add_ui(next.get(), part.index.get(), 1);
        Dyadic start = cover.end(part.index, part.depth);
        Dyadic end = cover.end(next, part.depth);
        if (end < lo || hi < start) {
            continue;
        }
        const int changes = signChanges(part.polynomial);
        if (changes == 0) {
            continue;
        }
        if (changes == 1) {
            roots.push_back({std::move(start), std::move(end), signRightOfZero(part.polynomial)});
            continue;
        }
        // Halves: 2^n·P(y / 2) on the left, the same shifted by 1 on the right.
        Part left{std::move(part.polynomial), Integer(), part.depth + 1};
        fmpz_poly_struct* poly = left.polynomial.get();
        for (slong k = 0; k < poly->length; ++k) {
            fmpz_mul_2exp(poly->coeffs + k, poly->coeffs + k, static_cast<ulong>(degree - k));
        }
        dropCommonPowerOfTwo(left.polynomial);
        fmpz_mul_2exp(left.index.get(), part.index.get(), 1);
        Part right{left.polynomial, Integer(), left.depth};
        fmpz_add_ui(right.index.get(), left.index.get(), 1);
        fmpz_poly_taylor_shift(right.polynomial.get(), right.polynomial.get(), Integer(1).get());
        if (fmpz_is_zero(right.polynomial.coefficient(0))) {
            roots.push_back(pointRoot(cover.end(right.index, right.depth)));
        }
        parts.push_back(std::move(right));
        parts.push_back(std::move(left));
    }
    std::sort(roots.begin(), roots.end(),
              [](const IsolatingInterval& x, const IsolatingInterval& y) { return x.a < y.a; });
    return roots;
}
