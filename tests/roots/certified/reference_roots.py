#!/usr/bin/env python3
"""Reference root texts for the certified root tests, computed apart from the
program: roots by closed forms or mpmath at 60 digits (exact fractions where
the root is rational), each rounded to the asked places and to 15 significant
digits where that is coarser, halves to even on the exact value, and written
as the program's number format writes it (decimal comma, E form outside
0.00001 .. 15 digits before the point)."""

from decimal import Decimal, ROUND_HALF_EVEN, localcontext
from fractions import Fraction

import mpmath

mpmath.mp.dps = 60
PI = mpmath.pi


def rounded(value, places):
    """value: a Fraction (exact) or an mpf (not on a halfway point); places
    None rounds to 15 significant digits alone."""
    with localcontext() as context:
        context.prec = 200
        if isinstance(value, Fraction):
            exact = Decimal(value.numerator) / Decimal(value.denominator)
        else:
            exact = Decimal(mpmath.nstr(value, 55, strip_zeros=False))
        if exact == 0:
            return Decimal(0)
        step = exact.adjusted() - 14 if places is None else max(-places, exact.adjusted() - 14)
        unit = Decimal(1).scaleb(step)
        if not isinstance(value, Fraction):
            # A root this close to a halfway point would need the exact value.
            rest = abs(exact / unit - (exact / unit).to_integral_value(ROUND_HALF_EVEN))
            assert abs(rest - Decimal("0.5")) > Decimal("1e-30"), value
        return exact.quantize(unit, rounding=ROUND_HALF_EVEN)


def text(number):
    """The general format with up to 15 significant digits."""
    if number == 0:
        return "0"
    sign = "-" if number < 0 else ""
    magnitude = abs(number).normalize()
    exponent = magnitude.adjusted()
    mantissa = "".join(str(d) for d in magnitude.as_tuple().digits).rstrip("0") or "0"
    if -5 <= exponent < 15:
        if exponent < 0:
            return sign + "0," + "0" * (-exponent - 1) + mantissa
        whole = mantissa[: exponent + 1].ljust(exponent + 1, "0")
        fraction = mantissa[exponent + 1 :]
        return sign + whole + ("," + fraction if fraction else "")
    body = mantissa[0] + ("," + mantissa[1:] if len(mantissa) > 1 else "")
    return sign + body + "E" + str(exponent)


def texts(roots, places):
    return [text(rounded(r, places)) for r in roots]


def polynomial_roots(coefficients, lo, hi):
    """Real roots in [lo, hi] of the polynomial with the given decimal
    coefficients (highest first), each once."""
    exact = [Fraction(Decimal(c)) for c in coefficients]
    found = mpmath.polyroots([mpmath.mpf(c.numerator) / c.denominator for c in exact],
                             maxsteps=500, extraprec=600, error=False)
    real = sorted(set(mpmath.nstr(mpmath.re(r), 40) for r in found
                      if abs(mpmath.im(r)) < mpmath.mpf("1e-25")))
    roots = []
    for r in real:
        value = mpmath.mpf(r)
        if lo <= value <= hi:
            rational = Fraction(r).limit_denominator(10**8)
            if sum(c * rational ** (len(exact) - 1 - i) for i, c in enumerate(exact)) == 0:
                roots.append(rational)
            else:
                roots.append(mpmath.findroot(
                    lambda x: mpmath.polyval([mpmath.mpf(c.numerator) / c.denominator
                                              for c in exact], x), value))
    return roots


def within(ts):
    return [t for t in sorted(ts) if -Fraction(7, 2) <= t <= Fraction(7, 2)]


def within_mp(ts):
    return sorted(t for t in ts if -3.5 <= t <= 3.5)


def algebraic():
    print("x^3 - 2 @12", texts(polynomial_roots(["1", "0", "0", "-2"], -11, 11), 12))
    print("x^3 - 2 @15", texts(polynomial_roots(["1", "0", "0", "-2"], -11, 11), 15))
    for places in (12, 15):
        print("x^3 + x - 0,000001 @", places,
              texts(polynomial_roots(["1", "0", "1", "-0.000001"], -11, 11), places))
    print("x^2 + 1e8 x - 1 @9",
          texts(polynomial_roots(["1", "100000000", "-1"], -1e9, 1e9), 9))
    print("(x - 0,1)^2 @15", texts(polynomial_roots(["1", "-0.2", "0.01"], -11, 11), 15))
    print("2x - 0,3 @1", texts([Fraction(3, 20)], 1))
    print("(x-1)(x-1,01)(x+3) @2",
          texts(polynomial_roots(["1", "0.99", "-5.02", "3.03"], -11, 11), 2))
    print("10000x^2 - 400x + 3 @5",
          texts(polynomial_roots(["10000", "-400", "3"], -11, 11), 5))
    print("5000x^2 - 200x + 2 @5", texts(polynomial_roots(["5000", "-200", "2"], -11, 11), 5))
    product = [Fraction(1), Fraction(0)]  # x
    for k in range(1, 11):
        product = [a - b for a, b in zip(product + [0, 0], [0, 0] + [c * k * k for c in product])]
    print("x prod(x^2 - k^2) coefficients", [str(c) for c in product])
    print("x prod(x^2 - k^2) @3", texts([Fraction(k) for k in range(-10, 11)], 3))
    print("(x-1)^2(x+5) + 1e-9 @12",
          texts(polynomial_roots(["1", "3", "-9", "5.000000001"], -11, 11), 12))
    print("0,001x^3 - 0,004x @5", texts([Fraction(-2), Fraction(0), Fraction(2)], 5))
    print("x^0,5 - 2 @3", texts([Fraction(4)], 3))
    print("x^1,5 - 2x^0,5 @10 (x = 0, 2)", texts([Fraction(0), Fraction(2)], 10))
    print("1/x - 3 @15", texts([Fraction(1, 3)], 15))
    print("x^-2 - 4 @6", texts([Fraction(-1, 2), Fraction(1, 2)], 6))
    print("x^0,25 + x - 3 @13",
          texts([mpmath.findroot(lambda x: x ** mpmath.mpf(0.25) + x - 3, 2)], 13))
    print("x^0,123 + x - 3 @14",
          texts([mpmath.findroot(lambda x: x ** (mpmath.mpf(123) / 1000) + x - 3, 2)], 14))
    print("x^1,37 - 2x^0,5 + 0,1x - 0,2 @15",
          texts([mpmath.findroot(lambda x: x ** (mpmath.mpf(137) / 100) - 2 * mpmath.sqrt(x)
                                 + mpmath.mpf(1) / 10 * x - mpmath.mpf(2) / 10, 2.2)], 15))
    print("x^70 - 2x^35 + 1 @6 (a double root at 1 only)", texts([Fraction(1)], 6))
    print("0,1x + 0,2x - 0,3x + 1: no term in x", texts([], 15))
    print("1E300x^2 - 1E300 @5", texts([Fraction(-1), Fraction(1)], 5))
    print("1E-300x - 1E-300 @5", texts([Fraction(1)], 5))
    print("1E300x + 1E-300 @15", texts([Fraction(-1, 10**600)], 15))
    print("x^1E300 @4", texts([Fraction(0)], 4))


def trig():
    n = range(-5, 6)
    print("sin x - 0,5 @12",
          texts(within([Fraction(1, 6) + 2 * k for k in n] + [Fraction(5, 6) + 2 * k for k in n]),
                12))
    print("tg x - 1 @1", texts(within([Fraction(1, 4) + k for k in n]), 1))
    a = mpmath.asin(mpmath.mpf("0.01")) / PI
    print("sin^2 x - 0,0001 @6", texts(within_mp([s * a + k for s in (1, -1) for k in n]), 6))
    b = mpmath.asin(mpmath.mpf("0.995")) / PI
    print("sin x - 0,995 @6", texts(within_mp([b + 2 * k for k in n] + [1 - b + 2 * k for k in n]),
                                   6))
    c = mpmath.atan(100) / PI
    print("tg x - 100 @6", texts(within_mp([c + k for k in n]), 6))
    print("0,005 sin x @3", texts(within([Fraction(k) for k in n]), 3))
    print("sin x - 1 @4", texts(within([Fraction(1, 2) + 2 * k for k in n]), 4))
    print("cos x @2", texts(within([Fraction(1, 2) + k for k in n]), 2))
    d = mpmath.mpf("0.3") / PI
    print("tg(1,5x + 0,3)^3 @6", texts(within_mp([(k - d) / mpmath.mpf("1.5") for k in n]), 6))
    print("|sin x| - 0,5 @4", texts(within([s * Fraction(1, 6) + k for s in (1, -1) for k in n]),
                                    4))
    print("-|sin x + cos x| + 1 @3", texts(within([Fraction(k, 2) for k in range(-8, 9)]), 3))
    xs = [(base + 2 * k * PI) ** (mpmath.mpf(2) / 3) for base in (PI / 6, 5 * PI / 6)
          for k in range(0, 8)]
    print("sin(x^1,5) - 0,5 @8", texts(within_mp([x / PI for x in xs]), 8))
    ys = [s * (k * PI / 3) ** (mpmath.mpf(100) / 33) for k in (1, 2, 3) for s in (1, -1)]
    print("sin(3x^0,33) @7", texts(within_mp([y / PI for y in ys] + [mpmath.mpf(0)]), 7))
    e = mpmath.mpf("1e-16") / PI
    ts = within_mp([e + k for k in n])
    print("sin(x - 1E-16) @5", texts(ts, 5), "in full", [text(rounded(t, None)) for t in ts],
          "x", [repr(float(t * PI)) for t in ts])
    ts = within([Fraction(1, 6) + 2 * k for k in n] + [Fraction(5, 6) + 2 * k for k in n])
    print("sin x - 0,5 in full", [text(rounded(t, None)) for t in ts])
    print("1E300 sin x - 5E299 @3", texts(ts, 3))
    print("sin x - 0,5 x", [repr(float(mpmath.mpf(t.numerator) / t.denominator * PI)) for t in ts])


def multiple():
    """Roots of higher multiplicity, at domain ends and beside poles."""
    n = range(-5, 6)
    whole = within([Fraction(k) for k in n])
    print("sin 2x - 2 sin x @3", texts(whole, 3))
    print("sin 3x - 3 sin x @15", texts(whole, 15))
    sixths = within([Fraction(1, 6) + 2 * k for k in n] + [Fraction(5, 6) + 2 * k for k in n])
    print("(sin x - 0,5)^3 written out @15", texts(sixths, 15))
    print("sin^5 x @6", texts(whole, 6))
    a = mpmath.asin(mpmath.sqrt(mpmath.mpf(2) / 10**27)) / PI
    print("sin^2 x - 2E-27 @15", texts(within_mp([s * a + k for s in (1, -1) for k in n]), 15))
    print("sin(x)^0,5 @2", texts(whole, 2))
    t = mpmath.atan(mpmath.mpf(10) ** 13) / PI
    print("tg x - 1E13 @15", texts(within_mp([t + k for k in n]), 15))
    c = mpmath.acot(mpmath.mpf(10) ** 13) / PI
    print("ctg x - 1E13 @15", texts(within_mp([c + k for k in n]), 15))
    d = mpmath.mpf("0.15") / PI
    print("sin(2x + 0,3) - 2 sin(x + 0,15) @12", texts(within_mp([k - d for k in n]), 12))
    print("(x^0,37 - 1)^3 written out @15", texts([Fraction(1)], 15))
    print("(x^0,37 - 1)^5 written out @15", texts([Fraction(1)], 15))
    print("(x^0,37 - 2)^4 written out @15",
          texts([mpmath.mpf(2) ** (mpmath.mpf(100) / 37)], 15))


if __name__ == "__main__":
    algebraic()
    trig()
    multiple()
