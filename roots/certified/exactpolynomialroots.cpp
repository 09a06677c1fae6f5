#include "roots/certified/exactpolynomialroots.h"

#include <algorithm>

namespace {

// A polynomial owned for the length of one step of the isolation.
struct Poly {
    Poly() { fmpz_poly_init(p); }
    Poly(const Poly& other) {
        fmpz_poly_init(p);
        fmpz_poly_set(p, other.p);
    }
    Poly& operator=(const Poly& other) {
        fmpz_poly_set(p, other.p);
        return *this;
    }
    ~Poly() { fmpz_poly_clear(p); }
    fmpz_poly_t p;
};

// Sign changes in the coefficients, zeros skipped.
long signChanges(const fmpz_poly_t q) {
    long changes = 0;
    int previous = 0;
    for (slong i = 0; i < fmpz_poly_length(q); ++i) {
        const int sign = fmpz_sgn(fmpz_poly_get_coeff_ptr(q, i));
        if (sign != 0) {
            if (previous != 0 && sign != previous) {
                ++changes;
            }
            previous = sign;
        }
    }
    return changes;
}

// An upper bound of the roots of q in (0, 1) that Descartes' rule gives:
// the sign changes of (1 + y)^n q(1 / (1 + y)).
long descartesBound(const fmpz_poly_t q) {
    Poly turned;
    fmpz_poly_reverse(turned.p, q, fmpz_poly_length(q));
    fmpz_t one;
    fmpz_init_set_ui(one, 1);
    fmpz_poly_taylor_shift(turned.p, turned.p, one);
    fmpz_clear(one);
    return signChanges(turned.p);
}

// 2^n q(y / 2): the left half of (0, 1) stretched onto (0, 1).
void leftHalf(fmpz_poly_t result, const fmpz_poly_t q) {
    fmpz_poly_set(result, q);
    const slong degree = fmpz_poly_degree(q);
    for (slong i = 0; i <= degree; ++i) {
        fmpz* c = fmpz_poly_get_coeff_ptr(result, i);
        fmpz_mul_2exp(c, c, static_cast<ulong>(degree - i));
    }
}

// c / 2^k, scaled by the bound and the side's sign.
Fraction place(const Fraction& bound, int side, ulong c, ulong k) {
    Fraction result(static_cast<long>(c), 1);
    fmpq_div_2exp(result.get(), result.get(), k);
    fmpq_mul(result.get(), result.get(), bound.get());
    if (side < 0) {
        fmpq_neg(result.get(), result.get());
    }
    return result;
}

} // namespace

ExactPolynomialRoots::ExactPolynomialRoots(const fmpz_poly_t polynomial, ulong power)
    : power_(power) {
    fmpz_poly_init(squareFree_);
    fmpz_poly_init(slope_);
    if (fmpz_poly_degree(polynomial) < 1) {
        return;
    }
    Poly derivative;
    Poly common;
    fmpz_poly_derivative(derivative.p, polynomial);
    fmpz_poly_gcd(common.p, polynomial, derivative.p);
    fmpz_poly_div(squareFree_, polynomial, common.p);
    fmpz_poly_primitive_part(squareFree_, squareFree_);
    fmpz_poly_derivative(slope_, squareFree_);
}

ExactPolynomialRoots::~ExactPolynomialRoots() {
    fmpz_poly_clear(squareFree_);
    fmpz_poly_clear(slope_);
}

int ExactPolynomialRoots::signAt(const Fraction& t) const {
    Fraction value;
    fmpz_poly_evaluate_fmpq(value.get(), squareFree_, t.get());
    return value.sign();
}

int ExactPolynomialRoots::innerSign(const Fraction& t, int side) const {
    // Next to a simple root the part has the sign of its slope there.
    const int sign = signAt(t);
    if (sign != 0) {
        return sign;
    }
    Fraction slope;
    fmpz_poly_evaluate_fmpq(slope.get(), slope_, t.get());
    return side * slope.sign();
}

Fraction ExactPolynomialRoots::xOf(const Fraction& t) const {
    Fraction x;
    fmpq_pow_si(x.get(), t.get(), static_cast<slong>(power_));
    return x;
}

std::vector<ExactPolynomialRoots::Root> ExactPolynomialRoots::isolate(const Fraction& bound) const {
    std::vector<Root> roots;
    if (fmpz_poly_degree(squareFree_) < 1) {
        return roots;
    }
    if (fmpz_is_zero(fmpz_poly_get_coeff_ptr(squareFree_, 0))) {
        roots.push_back({Fraction(), Fraction(), 0});
    }
    struct Node {
        Poly q;
        ulong c;
        ulong k;
    };
    // t = side * bound * y with y in (0, 1); t < 0 only for whole powers.
    for (const int side : {-1, 1}) {
        if (side < 0 && power_ > 1) {
            continue;
        }
        // q(y) = Q(side * bound * y), the bound being a whole number.
        Node start;
        const slong degree = fmpz_poly_degree(squareFree_);
        fmpz_poly_set(start.q.p, squareFree_);
        for (slong i = 0; i <= degree; ++i) {
            fmpz* c = fmpz_poly_get_coeff_ptr(start.q.p, i);
            fmpz_t factor;
            fmpz_init(factor);
            fmpz_pow_ui(factor, fmpq_numref(bound.get()), static_cast<ulong>(i));
            fmpz_mul(c, c, factor);
            if (side < 0 && i % 2 == 1) {
                fmpz_neg(c, c);
            }
            fmpz_clear(factor);
        }
        start.c = 0;
        start.k = 0;
        std::vector<Node> stack{start};
        std::vector<Root> found;
        while (!stack.empty()) {
            Node node = stack.back();
            stack.pop_back();
            const long count = descartesBound(node.q.p);
            if (count == 0) {
                continue;
            }
            const Fraction a = place(bound, side, node.c, node.k);
            const Fraction b = place(bound, side, node.c + 1, node.k);
            if (count == 1) {
                Root root = side > 0 ? Root{a, b, 0} : Root{b, a, 0};
                root.signAtA = innerSign(root.a, 1);
                found.push_back(root);
                continue;
            }
            Node left;
            Node right;
            leftHalf(left.q.p, node.q.p);
            fmpz_t one;
            fmpz_init_set_ui(one, 1);
            fmpz_poly_taylor_shift(right.q.p, left.q.p, one);
            fmpz_clear(one);
            left.c = 2 * node.c;
            right.c = 2 * node.c + 1;
            left.k = right.k = node.k + 1;
            if (fmpz_is_zero(fmpz_poly_get_coeff_ptr(right.q.p, 0))) {
                const Fraction middle = place(bound, side, right.c, right.k);
                found.push_back({middle, middle, 0});
            }
            stack.push_back(right);
            stack.push_back(left);
        }
        roots.insert(roots.end(), found.begin(), found.end());
    }
    std::sort(roots.begin(), roots.end(), [](const Root& r, const Root& s) { return r.a < s.a; });
    return roots;
}

void ExactPolynomialRoots::bisect(Root& root) const {
    Fraction middle;
    fmpq_add(middle.get(), root.a.get(), root.b.get());
    fmpq_div_2exp(middle.get(), middle.get(), 1);
    const int sign = signAt(middle);
    if (sign == 0) {
        root.a = middle;
        root.b = middle;
    } else if (sign == root.signAtA) {
        root.a = middle;
    } else {
        root.b = middle;
    }
}

bool ExactPolynomialRoots::isRootAt(const Root& root, const Fraction& m) const {
    if (power_ == 1) {
        Fraction value;
        fmpz_poly_evaluate_fmpq(value.get(), squareFree_, m.get());
        return value.sign() == 0;
    }
    // t^L = m has one root t >= 0, which lies in the root's interval: it is
    // the root exactly when it is also a root of the square-free part.
    if (m.sign() < 0 || root.a == root.b) {
        return false;
    }
    Poly power;
    fmpz_poly_set_coeff_fmpz(power.p, static_cast<slong>(power_), fmpq_denref(m.get()));
    fmpz_t constant;
    fmpz_init(constant);
    fmpz_neg(constant, fmpq_numref(m.get()));
    fmpz_poly_set_coeff_fmpz(power.p, 0, constant);
    fmpz_clear(constant);
    Poly common;
    fmpz_poly_gcd(common.p, squareFree_, power.p);
    return fmpz_poly_degree(common.p) >= 1;
}

bool ExactPolynomialRoots::atOrAbove(Root& root, const Fraction& m, bool strict) const {
    while (true) {
        const Fraction lo = xOf(root.a);
        const Fraction hi = xOf(root.b);
        if (root.a == root.b) {
            return strict ? m < lo : m <= lo;
        }
        // x lies strictly between the ends.
        if (m <= lo) {
            return true;
        }
        if (hi <= m) {
            return false;
        }
        if (isRootAt(root, m)) {
            return !strict;
        }
        bisect(root);
    }
}

std::vector<double> ExactPolynomialRoots::rounded(const Fraction& lo, const Fraction& hi,
                                                  const DecimalRounding& rounding) const {
    // A power of two beyond both ends, so that no root sits on it.
    Fraction reach;
    fmpq_abs(reach.get(), lo.get());
    Fraction other;
    fmpq_abs(other.get(), hi.get());
    if (reach < other) {
        reach = other;
    }
    fmpz_t bound;
    fmpz_init_set_ui(bound, 2);
    while (Fraction::whole(bound) <= reach) {
        fmpz_mul_2exp(bound, bound, 1);
    }
    const Fraction limit = Fraction::whole(bound);
    fmpz_clear(bound);

    std::vector<double> result;
    for (Root root : isolate(limit)) {
        if (!atOrAbove(root, lo, false) || atOrAbove(root, hi, true)) {
            continue;
        }
        std::optional<Fraction> checked;
        while (true) {
            const Fraction xLo = xOf(root.a);
            const Fraction xHi = xOf(root.b);
            if (const auto decided = rounding.common(xLo, xHi)) {
                result.push_back(decided->shown);
                break;
            }
            const auto halfway = rounding.halfwayWithin(xLo, xHi);
            if (halfway && !(checked && *checked == *halfway) && xLo < *halfway && *halfway < xHi) {
                if (isRootAt(root, *halfway)) {
                    result.push_back(rounding.of(*halfway).shown);
                    break;
                }
                checked = *halfway;
            }
            bisect(root);
        }
    }
    return result;
}
