#!/usr/bin/env python3
"""Writes the named seed inputs of each fuzz target into fuzz/corpus/<target>/.

The bytes follow FuzzInput (fuzz/entries/fuzzinput.cpp): a choice among n takes
as many big-endian bytes as n needs, a real is a kind byte and its payload, a
text runs up to a line break. Inputs kept from the fuzzer itself sit beside
these files and are not touched. Run again after changing a seed below.
"""

import math
import pathlib
import struct

CORPUS = pathlib.Path(__file__).resolve().parent / "corpus"

# The order of EdgeValues in fuzzinput.cpp.
EDGES = [0.0, "-0", 1.0, -1.0, 0.5, 2.0, 0.285, 1e-11, 1e-9, 0.01, -0.01, "pi/2", "pi",
         1e5, -1e5, 1e6, 2147483647.0, 2147483648.0, -2147483649.0, 1e15, 1e300, "max",
         "-max", "min", "denorm", "inf", "-inf", "nan"]


class Input:
    def __init__(self):
        self.data = bytearray()

    def choice(self, value, count):
        assert 0 <= value < count
        width, reach = 0, 1
        while reach < count:
            width, reach = width + 1, reach * 256
        self.data += value.to_bytes(width, "big")
        return self

    def flag(self, value):
        return self.choice(1 if value else 0, 2)

    def edge(self, name):
        self.choice(3, 4)
        return self.choice(EDGES.index(name), len(EDGES))

    def real(self, value):
        """The shortest kind that holds the value exactly, else its bit pattern."""
        if isinstance(value, str):
            return self.edge(value)
        if math.isnan(value):
            return self.edge("nan")
        if math.isinf(value):
            return self.edge("inf" if value > 0 else "-inf")
        if value == 0 and math.copysign(1, value) < 0:
            return self.edge("-0")
        if value == int(value) and -128 <= value <= 127:
            self.choice(1, 4)
            self.data += struct.pack(">b", int(value))
            return self
        if value in EDGES:
            return self.edge(value)
        hundredths = round(value * 100) if abs(value) < 400 else None
        if hundredths is not None and hundredths / 100.0 == value:
            self.choice(2, 4)
            self.data += struct.pack(">h", hundredths)
            return self
        self.choice(0, 4)
        self.data += struct.pack(">d", value)
        return self

    def text(self, value):
        self.data += value.encode("utf-8") + b"\n"
        return self


def write(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(bytes(data))


# --- numbers: the whole input is the text; its first eight bytes are a real, the ninth the places.

NUMBER_TEXTS = {
    "empty": "", "zero": "0", "minus-zero": "-0", "plus-zero": "+0", "plus-seven": "+7",
    "comma": "1,5", "point": "1.5", "leading-separator": ",5", "trailing-separator": "5,",
    "signed-separator": "-,5", "separator-alone": ",", "sign-alone": "-",
    "exponent-overflow": "1e400", "exponent-underflow": "1E-400", "near-largest": "1e308",
    "largest-shown": "1,79769313486232E308", "smallest-shown": "4,94065645841247E-324",
    "int-largest": "2147483647", "int-past-largest": "2147483648", "int-smallest": "-2147483648",
    "int-past-smallest": "-2147483649", "leading-zeros": "00000000000000000000000000001",
    "blank-before": " 1", "blank-after": "1 ", "exponent-without-digits": "1,5e",
    "exponent-alone": "e5", "exponent-plus": "1e+5", "smallest-fixed": "0,00001",
    "first-scientific": "1E-6", "large-scientific": "1,5E20", "fifteen-digits": "123456789012345",
    "sixteen-digits": "1234567890123456", "nan-word": "NaN", "inf-word": "-INF",
    "two-separators": "1,2,3", "arabic-separator": "1\u066b5", "arabic-digits": "\u0661\u0662",
    "unicode-minus": "\u22121", "fullwidth-digit": "\uff11", "line-break": "1\n",
    "nul": "1\x00", "many-digits": "9" * 400, "tiny-many-zeros": "0," + "0" * 330 + "1",
}

NUMBER_REALS = {
    # (value, places): the real's bytes in memory order, then the places byte.
    "real-half-even": (0.285, 2), "real-half-whole": (2.5, 0), "real-minus-half": (-0.5, 0),
    "real-large-places": (1e300, 20), "real-whole-large": (1e15 + 0.5, 0),
    "real-negative-places": (123456.0, -3), "real-infinity": (math.inf, 2),
    "real-nan": (math.nan, 2), "real-denormal": (5e-324, 15), "real-largest": (1.7976931348623157e308, 2),
    "real-smallest-normal": (2.2250738585072014e-308, 15), "real-minus-zero": (-0.0, 15),
}


def number_seeds():
    for name, text in NUMBER_TEXTS.items():
        write("numbers", name, text.encode("utf-8"))
    for name, (value, places) in NUMBER_REALS.items():
        write("numbers", name, struct.pack("<d", value) + bytes([places + 20]))


# --- algebra: raw terms, points, powers, then intervals of the axis row.

def algebra(fixed, extra, fresh=True, free=0.0, points=(0.0,), powers=(), intervals=None,
            digits=3):
    """terms: (coefficient, exponent); intervals: (origin, spacing, scale, [(first, last, on_tick)])."""
    data = Input()
    data.choice(len(fixed), 5).choice(len(extra), 20 - len(fixed) + 1)
    for coefficient, exponent in list(fixed) + list(extra):
        data.real(coefficient).real(exponent)
    data.flag(fresh).real(free)
    data.choice(len(points) - 1, 4)
    for x in points:
        data.real(x)
    data.choice(len(powers), 5)
    for base, exponent in powers:
        data.real(base).real(exponent)
    origin, spacing, scale, runs = intervals or (1000, 40, 1, [])
    data.choice(origin, 2000).choice(spacing - 1, 100).choice(scale - 1, 2147483647)
    data.choice(len(runs), 21)
    for first, last, on_tick in runs:
        data.choice(first, 2000).choice(last - first, 2000 - first).flag(on_tick)
    data.choice(digits - 1, 15)
    return data.data


FREE = 1e6


def run_at(x, origin=1000, spacing=40, scale=1, width=2):
    column = origin + round(x * spacing / scale)
    return (column - width, column + width, False)


def algebra_seeds():
    square_minus_two = [(1, 2), (-2, FREE)]
    write("algebra", "empty", b"")
    write("algebra", "square-minus-two", algebra(
        square_minus_two, [], points=(1.5, -2.0),
        intervals=(1000, 40, 1, [run_at(-1.414), run_at(1.414)])))
    write("algebra", "square-one-interval", algebra(
        square_minus_two, [], intervals=(1000, 40, 1, [run_at(1.414)])))
    write("algebra", "square-three-intervals", algebra(
        square_minus_two, [], intervals=(1000, 40, 1, [run_at(-1.414), run_at(0), run_at(1.414)])))
    write("algebra", "square-no-real-root", algebra(
        [(1, 2), (2, FREE)], [], intervals=(1000, 40, 1, [run_at(0)])))
    write("algebra", "cancelling-merges", algebra([(1, 2), (-1, 2), (1, 2)], [(5, 2)]))
    write("algebra", "constants-fold", algebra([(3, 0), (4, FREE), (1, 1)], [(-0.0, 0), (2, FREE)],
                                               points=(0.0, 7.0)))
    write("algebra", "not-fresh-free-term", algebra([(1, 1), (2, 0)], [], fresh=False, free=5.0))
    write("algebra", "nan-and-infinities", algebra(
        [(math.nan, 2), (math.inf, 3), (-math.inf, 3)], [(1, math.nan), (1, math.inf)],
        points=(math.nan, math.inf, -math.inf, 0.0)))
    write("algebra", "negative-exponent-at-zero", algebra(
        [(1, -1), (1, -2)], [(-1, FREE)], points=(0.0, -0.0, 1e-300),
        intervals=(1000, 40, 1, [(990, 1010, False)])))
    write("algebra", "pole-changes-sign", algebra(
        [(1, -1), (1, 3)], [], intervals=(1000, 40, 1, [(995, 1005, False)])))
    write("algebra", "whole-exponent-edges", algebra(
        [(1, 2147483647), (1, 2147483648.0), (1, -2147483649.0)], [],
        points=(-1.0, 1.0000001, -1.0000001),
        powers=((-1.0, 2147483647), (1.0000000001, 2147483647), (-1.0, 2147483648.0), (2.0, -1074))))
    write("algebra", "fractional-exponent-negative-x", algebra(
        [(1, 0.5), (1, 1.5)], [(-1, FREE)], points=(-4.0, 4.0),
        intervals=(1000, 40, 1, [run_at(-1), run_at(1)])))
    write("algebra", "powers-of-zero", algebra(
        [(1, 2)], [], powers=((0.0, -1.0), (-0.0, -1.0), (1e-300, -2.0), (0.0, 0.0))))
    write("algebra", "full-record", algebra(
        [(1, 1), (1, 2), (1, 3), (-1, FREE)], [(1, k + 4) for k in range(16)],
        points=(0.5, -0.5, 1.0, -1.0), intervals=(1000, 40, 1, [run_at(0.7), run_at(-1.2)])))
    write("algebra", "full-intervals-wide-runs", algebra(
        [(1, 3), (-1, 1)], [], intervals=(1000, 1, 1, [(100 * k, 100 * k + 99, k % 2 == 0)
                                                        for k in range(20)])))
    write("algebra", "whole-field-run", algebra(
        [(1, 4), (-4, 3), (6, 2), (-4, 1)], [(1, FREE)], intervals=(1000, 40, 1, [(0, 1999, False)])))
    write("algebra", "constant-zero", algebra(
        [(0, 1)], [], intervals=(1000, 40, 1, [(0, 1999, True)])))
    write("algebra", "straight-line", algebra(
        [(2, 1), (-3, FREE)], [], intervals=(1000, 40, 1, [run_at(1.5)])))
    write("algebra", "constant-not-zero", algebra(
        [(0, 1), (3, FREE)], [], intervals=(1000, 40, 1, [run_at(0)])))
    write("algebra", "largest-scale", algebra(
        [(1, 3), (-1e27, FREE)], [], intervals=(1000, 1, 2147483647, [(1000, 1001, False)]),
        digits=15))
    write("algebra", "root-near-largest", algebra(
        [(1, 1), (-1.7976931348623157e308, FREE)], [], intervals=(0, 1, 2147483647, [(1999, 1999, False)])))
    write("algebra", "run-at-field-edges", algebra(
        [(1, 3), (-1, FREE)], [], intervals=(0, 1, 1, [(0, 0, True), (1999, 1999, False)])))
    write("algebra", "touching-cube", algebra(
        [(1, 3)], [], intervals=(1000, 40, 1, [(995, 1005, False)])))
    write("algebra", "denormals", algebra(
        [(5e-324, 2), ("denorm", 3)], [(1, FREE)], points=(5e-324, "min")))


# --- trigvalue: the record's terms, the free term, then the points.

SIN, COS, TG, CTG = 1, 2, 3, 4
SIGNS = [0, 10, 11, 1]
JOINED = [0, 10, 1]


def trig_term(coefficient=1.0, kind=SIN, power=1.0, sign=0, joined=0, items=((1.0, 1.0),)):
    return coefficient, kind, power, sign, joined, items


def trigvalue(terms, free=0.0, points=(0.0,)):
    data = Input()
    data.choice(len(terms) - 2, 19)
    for coefficient, kind, power, sign, joined, items in terms:
        data.real(coefficient).choice(kind, 6).real(power)
        data.choice(SIGNS.index(sign), 4).choice(JOINED.index(joined), 3)
        data.choice(len(items), 101)
        for item_coefficient, exponent in items:
            data.real(item_coefficient).real(exponent)
    data.real(free)
    data.choice(len(points) - 1, 4)
    for x in points:
        data.real(x)
    return data.data


def trigvalue_seeds():
    write("trigvalue", "empty", b"")
    write("trigvalue", "sin-plus-cos", trigvalue(
        [trig_term(kind=SIN), trig_term(kind=COS)], points=(0.0, "pi/2", 1.5, -2.25)))
    write("trigvalue", "tg-pole", trigvalue(
        [trig_term(kind=TG), trig_term(kind=CTG)], points=("pi/2", 0.0, "pi", 0.01)))
    write("trigvalue", "odd-and-even-roots", trigvalue(
        [trig_term(power=0.5, items=((1.0, 0.33),)), trig_term(kind=COS, power=0.33, items=((1.0, 1.5),))],
        points=(-2.0, 2.0, -0.5)))
    write("trigvalue", "power-rounded-to-whole", trigvalue(
        [trig_term(power=2.001, items=((1.0, 1.999),)), trig_term(kind=COS, power=-0.004)],
        points=(-2.0, -2.0, 4.0)))
    write("trigvalue", "half-even-exponents", trigvalue(
        [trig_term(power=0.285, items=((1.0, 0.125),)), trig_term(power=0.001, items=((1.0, -0.5),))],
        points=(0.005, -0.005, 3.0)))
    write("trigvalue", "modulus-groups", trigvalue(
        [trig_term(sign=10), trig_term(kind=COS, sign=11, joined=10), trig_term(kind=TG, sign=0, joined=10),
         trig_term(sign=11), trig_term(coefficient=-1.0, sign=10, joined=10), trig_term(coefficient=0.0, sign=11)],
        free=-0.5, points=(0.3, -1.2, 2.0, 5.0)))
    write("trigvalue", "first-term-joined", trigvalue(
        [trig_term(sign=10, joined=10), trig_term(sign=1, joined=1)], points=(1.0,)))
    full_items = tuple((1.0 / (k + 1), k % 5 - 2.0) for k in range(100))
    write("trigvalue", "full-record", trigvalue(
        [trig_term(kind=1 + k % 4, power=1 + k % 3, sign=SIGNS[k % 4], joined=JOINED[k % 3],
                   items=full_items) for k in range(20)], free=3.0, points=(0.7, -0.7, 3.1, 12.0)))
    write("trigvalue", "clamps", trigvalue(
        [trig_term(coefficient=1e5, kind=TG, power=100.0, items=((1.0, 1.0),)),
         trig_term(coefficient=-1e5, kind=CTG, power=78.0)], points=("pi/2", 0.0, 1.0)))
    write("trigvalue", "unknown-functions", trigvalue(
        [trig_term(kind=0), trig_term(kind=5)], points=(1.0,)))
    write("trigvalue", "near-zero-negative-powers", trigvalue(
        [trig_term(items=((1.0, -1.0), (1.0, -2.5))), trig_term(power=-3.0, items=())],
        points=(0.01, -0.01, 0.0100001, 0.0)))
    write("trigvalue", "huge-and-odd-x", trigvalue(
        [trig_term(), trig_term(kind=TG)], points=(1e300, "inf", "nan", "-max")))
    write("trigvalue", "largest-free-term", trigvalue(
        [trig_term(), trig_term()], free="max", points=(1.0, 2.0)))
    write("trigvalue", "huge-exponents", trigvalue(
        [trig_term(power=12345678901234.567, items=((1.0, 1e14 + 0.5),)),
         trig_term(power=-2147483648.5, items=((2.0, 0.0),))], points=(0.5, 2.0, -0.5)))

    write("trigvalue", "single-terms-with-marks", trigvalue(
        [trig_term(sign=10), trig_term(kind=COS, sign=11), trig_term(kind=TG, coefficient=-3.0, sign=10)],
        points=(0.4, -0.4, 2.5)))
    write("trigvalue", "cos-squared-minus-half", trigvalue(
        [trig_term(kind=COS, power=2.0), trig_term(coefficient=0.0)], free=-0.5,
        points=("pi", 0.7853981633974483, 2.356194490192345)))
    write("trigvalue", "constant-in-argument", trigvalue(
        [trig_term(items=((1.0, 1.0), (5.0, 0.0))), trig_term(kind=CTG, items=((2.0, 0.0),))],
        points=(-5.0, 0.0, 1.0)))
    write("trigvalue", "odd-root-of-negative", trigvalue(
        [trig_term(power=0.2, items=((1.0, 0.2),)), trig_term(kind=COS, power=-0.2)],
        points=(-3.0, -0.001, 3.0)))
    write("trigvalue", "zero-coefficients", trigvalue(
        [trig_term(coefficient=0.0, kind=TG), trig_term(coefficient=0.0, kind=CTG), trig_term(coefficient=-0.0)],
        free=2.0, points=("pi/2", 0.0)))


# --- commit: OKs in a row, each of the algebraic or the trigonometric dialog.

def slot(coefficient="", exponent="", fraction=0, numerator="", denominator="", has_exponent=True):
    data = Input().choice(fraction, 4).text(coefficient)
    if has_exponent:
        data.text(exponent)
    return bytes(data.text(numerator).text(denominator).data)


def algebraic_ok(a=b"", b=b"", c=b"", d=None, rows=(), x=1.0):
    data = Input().flag(False)
    empty = slot()
    data.data += (a or empty) + (b or empty) + (c or empty)
    data.data += d if d is not None else slot(has_exponent=False)
    data.choice(len(rows), 16)
    for row in rows:
        data.data += row
    data.real(x)
    return bytes(data.data)


CAPTIONS = ["sin", "cos", "tg", "ctg"]


def trig_texts(coefficient="1", power="", function="sin", argument="1", x_exponent="", subterms=(),
               mark=0, sign=""):
    data = Input().choice(mark, 3).text(sign).text(coefficient).text(power)
    if function in CAPTIONS:
        data.choice(CAPTIONS.index(function), 5)
    else:
        data.choice(4, 5).text(function)
    data.text(argument).text(x_exponent)
    data.choice(len(subterms), 51)
    for kind, sub_coefficient, sub_exponent in subterms:
        data.choice(kind, 2).text(sub_coefficient)
        if kind == 0:
            data.text(sub_exponent)
    return bytes(data.data)


def trig_ok(terms, free="", x=1.0):
    data = Input().flag(True)
    data.choice(len(terms) - 2, 19)
    for term in terms:
        data.data += term
    data.text(free).real(x)
    return bytes(data.data)


def commits(*oks):
    return bytes(Input().choice(len(oks) - 1, 4).data) + b"".join(oks)


def commit_seeds():
    fraction = lambda n, d, state=1: slot(fraction=state, numerator=n, denominator=d)
    write("commit", "empty", b"")
    write("commit", "square-minus-two", commits(algebraic_ok(a=slot("1", "2"), d=slot("-2", has_exponent=False))))
    write("commit", "fraction-third", commits(algebraic_ok(a=fraction("1", "3"), b=slot("2"))))
    write("commit", "fraction-collapsed", commits(algebraic_ok(a=fraction("7", "", 2), b=fraction("", "5", 2))))
    write("commit", "fraction-emptied", commits(algebraic_ok(a=slot("3", "", 3))))
    write("commit", "zero-over-zero", commits(algebraic_ok(a=fraction("0", "0"))))
    write("commit", "one-over-zero", commits(algebraic_ok(a=fraction("1", "0"))))
    write("commit", "int-overflow-numerator", commits(algebraic_ok(a=fraction("2147483648", "1"))))
    write("commit", "int-smallest-over-minus-one", commits(algebraic_ok(a=fraction("-2147483648", "-1"))))
    write("commit", "exponent-overflow", commits(algebraic_ok(a=slot("1e400", "2"))))
    write("commit", "point-in-russian", commits(algebraic_ok(a=slot("1.5", "2"))))
    write("commit", "blank-in-box", commits(algebraic_ok(a=slot(" 1", "2"))))
    write("commit", "free-term-mark-typed", commits(algebraic_ok(a=slot("2", "1000000"), b=slot("1", "0"))))
    write("commit", "free-fraction-empty", commits(algebraic_ok(d=slot(fraction=1, has_exponent=False))))
    write("commit", "all-rows", commits(algebraic_ok(
        a=slot("1", "1"), b=slot("1", "2"), c=fraction("1", "2"), d=slot("-1", has_exponent=False),
        rows=[slot(str(k), str(k + 3)) for k in range(15)] )))
    write("commit", "sin-plus-cos", commits(trig_ok([trig_texts(), trig_texts(function="cos")])))
    write("commit", "bad-sign", commits(trig_ok([trig_texts(mark=1, sign="*"), trig_texts()])))
    write("commit", "modulus-groups", commits(trig_ok(
        [trig_texts(mark=1, sign="-"), trig_texts(mark=2, function="tg"), trig_texts(mark=1, sign="+"),
         trig_texts(mark=2, sign="-", coefficient="-2")], free="0,5")))
    write("commit", "captions-with-marks", commits(trig_ok(
        [trig_texts(function="c&os"), trig_texts(function="&&"), trig_texts(function="tg&"),
         trig_texts(function="ctg")])))
    write("commit", "free-coefficient-subterm", commits(trig_ok(
        [trig_texts(subterms=[(1, "5", ""), (0, "2", "2")]), trig_texts(function="cos", argument="")])))
    write("commit", "subterm-overflow", commits(trig_ok(
        [trig_texts(subterms=[(0, "1e400", "1")]), trig_texts()])))
    write("commit", "empty-coefficient", commits(trig_ok(
        [trig_texts(coefficient="", subterms=[(0, "zzz", "")]), trig_texts(coefficient="")])))
    write("commit", "power-rounded-to-whole", commits(trig_ok(
        [trig_texts(power="2,001", x_exponent="1,999"), trig_texts(power="0,285", x_exponent="-0,5")], x=-2.0)))
    full_subterms = [(k % 2, str(k), "2") for k in range(50)]
    write("commit", "full-trig-line", commits(trig_ok(
        [trig_texts(function=CAPTIONS[k % 4], subterms=full_subterms, mark=k % 3 if k else 1, sign="-")
         for k in range(20)], free="-1")))
    write("commit", "long-then-short-line", commits(
        trig_ok([trig_texts(subterms=full_subterms[:5]) for _ in range(20)], free="3"),
        trig_ok([trig_texts(), trig_texts(mark=1)], free="")))
    write("commit", "both-dialogs-in-turn", commits(
        algebraic_ok(a=slot("1", "2"), d=slot("-4", has_exponent=False)),
        trig_ok([trig_texts(), trig_texts(function="cos")]),
        algebraic_ok(a=slot("1,5", "-1"), x=0.0),
        trig_ok([trig_texts(coefficient="x"), trig_texts()])))


# --- line: the whole input is the line typed into a line dialog.
LINE_TEXTS = {
    "empty": "",
    "copy-algebraic": "x^2 − 2 = 0",
    "copy-fraction": "1/3x^2 − 2/7 = 0",
    "copy-exponent-form": "1E−6·x^2 + x^(−1) = 0",
    "copy-trig": "2cos(4x) + 1 = 0",
    "copy-modulus": "−|2cos^2(x + 1)| + 1 = 0",
    "copy-run-under-modulus": "|sin(x) + tg^(−1)(x^2)| − 0,5 = 0",
    "typed-square": "x^2 = 2",
    "typed-superscripts": "2x³ − x² + 1,5 = x",
    "typed-point": "0.5x - 1.5",
    "typed-star": "3 * x ^ -2 + 2·x^0,5",
    "typed-sin": "sin x = 0,5",
    "typed-power-after": "sin(x)^2 + cos 2x",
    "typed-tan-cot": "tan x + cot(2x − 1)",
    "typed-free-first": "sin(5 + x)",
    "typed-russian-x": "2х − 1",
    "refused-caret": "x^a = 0",
    "refused-function-of-function": "sin(cos x)",
    "refused-two-equals": "x = 1 = 2",
    "refused-open-bracket": "sin(x",
    "refused-open-modulus": "|sin x",
    "refused-nested-modulus": "||sin x||",
    "refused-large": "1E999x",
    "refused-fraction-of-decimals": "1,5/2,5x",
    "only-zeros": "0 = 0",
}


def line_seeds():
    for name, text in LINE_TEXTS.items():
        write("line", name, text.encode("utf-8"))


# --- solve: an equation of either tab typed and solved, with the window "Ответ".
# Every number here is typed as its own text (kind 0 of its reader in typedcases.cpp).

SOLVE_FUNCTIONS = ["sin", "cos", "tg", "ctg"]
SOLVE_SIGNS = ["", "+", "-"]


def solve_number(data, text):
    data.choice(0, 6).text(text)


def solve_exponent(data, text):
    data.choice(0, 5).text(text)


def solve_whole(data, text):
    data.choice(0, 3).text(text)


def solve_segment(data, segment, in_pi):
    if segment is None:
        data.flag(False)
        return
    data.flag(True)
    for end in segment:
        if in_pi:
            data.flag(False)
        data.choice(0, 5).text(end)
    data.choice(0, 5)


def solve_places(data, places):
    data.choice(places + 2, 20)


def solve_added(data, count, small, most):
    if count <= small:
        data.flag(False).choice(count, small + 1)
    else:
        data.flag(True).choice(count, most + 1)


def solve_slot(data, term, has_exponent=True):
    """term: (coefficient, exponent), or ((numerator, denominator), exponent) for a fraction."""
    coefficient, exponent = term if has_exponent else (term, "")
    if isinstance(coefficient, tuple):
        data.choice(1, 4).flag(False)
    else:
        data.choice(0, 4)
        solve_number(data, coefficient)
    if has_exponent:
        solve_exponent(data, exponent)
    if isinstance(coefficient, tuple):
        solve_whole(data, coefficient[0])
        solve_whole(data, coefficient[1])


def solve_algebraic(slots, free=None, rows=(), places=3, scale=1, exact=False, segment=None):
    """slots: up to three terms for A, B and C (None for an empty slot); free: slot D."""
    data = Input().flag(False)
    solve_places(data, places)
    if scale == 1:
        data.choice(0, 3)
    elif scale <= 1000:
        data.choice(1, 3).choice(scale - 1, 1000)
    else:
        data.choice(2, 3).choice(scale - 1, 2147483647)
    slots = list(slots) + [None] * (3 - len(slots))
    for term in slots:
        data.flag(term is not None)
        if term is not None:
            solve_slot(data, term)
    data.flag(free is not None)
    if free is not None:
        solve_slot(data, free, has_exponent=False)
    solve_added(data, len(rows), 3, 15)
    for row in rows:
        solve_slot(data, row)
    data.flag(exact).choice(0, 5)
    solve_segment(data, segment, False)
    return data.data


def solve_trig_term(coefficient="1", function="sin", power="", argument="1", x_exponent="",
                    subterms=(), mark=0, sign=""):
    """subterms: (kind, coefficient, exponent), kind 0 for a·x^e and 1 for a free coefficient."""
    data = Input().choice(mark, 3).choice(SOLVE_SIGNS.index(sign), 3)
    solve_number(data, coefficient)
    solve_exponent(data, power)
    data.choice(SOLVE_FUNCTIONS.index(function), 4)
    solve_number(data, argument)
    solve_exponent(data, x_exponent)
    data.choice(len(subterms), 4)
    for kind, sub_coefficient, sub_exponent in subterms:
        data.choice(kind, 2)
        solve_number(data, sub_coefficient)
        if kind == 0:
            solve_exponent(data, sub_exponent)
    return bytes(data.data)


def solve_trig(terms, free="0", places=3, exact=False, general=False, segment=None):
    """exact: ask for the exact forms (and, with general, the general solution); the exponents
    must then need no rounding."""
    data = Input().flag(True)
    solve_places(data, places)
    solve_added(data, len(terms) - 2, 3, 18)
    for term in terms:
        data.data += term
    solve_number(data, free)
    data.flag(exact).choice(0, 5)
    if exact:
        data.flag(general)
    solve_segment(data, segment, True)
    return data.data


def solve_seeds():
    t = solve_trig_term
    seeds = {
        "square-minus-two": solve_algebraic([("1", "2")], "-2", exact=True, segment=("-7/2", "1,5")),
        "three-whole-roots": solve_algebraic([("1", "3"), ("-6", "2"), ("11", "1")], "-6", places=2,
                                             exact=True),
        "double-root": solve_algebraic([("1", "2"), ("-2", "1")], "1", places=5, exact=True),
        "no-real-root": solve_algebraic([("1", "2")], "1"),
        "terms-cancel": solve_algebraic([("1", "1"), ("-1", "1")]),
        "square-root-of-x": solve_algebraic([("1", "0,5")], "-2", exact=True),
        "fraction-third": solve_algebraic([(("1", "3"), "2")], "-3", exact=True),
        "pole-at-zero": solve_algebraic([("1", "-1")], "-3", exact=True),
        "beyond-exact-degree": solve_algebraic([("1", "70"), ("-2", "35")], "1", places=4),
        "large-scale": solve_algebraic([("1", "3")], "-1E9", places=15, scale=1000),
        "fractional-by-balls": solve_algebraic([("1", "0,123"), ("1", "1")], "-3", places=6),
        "rows-and-free-mark": solve_algebraic([("1", "1"), ("2", "1000000")],
                                              rows=[("1", "2"), ("-1", "4"), ("0,5", "3")],
                                              places=17, exact=True),
        "places-below-zero": solve_algebraic([("0,001", "3"), ("-0,004", "1")], places=-2),
        "exam": solve_trig([t("2", power="2"), t("-3")], "1", exact=True, general=True),
        "tg-minus-one": solve_trig([t("1", "tg"), t("")], "-1", places=4, exact=True, general=True),
        "ctg-double-argument": solve_trig([t("1", "ctg", argument="2"), t("")], "1", exact=True),
        "tg-squared": solve_trig([t("1", "tg", power="2"), t("")], "-3", places=6, exact=True,
                                 general=True),
        "modulus-of-sin": solve_trig([t("1", mark=1), t("")], "-0,5", exact=True, general=True),
        "moduli-signed": solve_trig([t("1", mark=1, sign="-"), t("1", "cos", mark=1, sign="+")]),
        "modulus-of-a-run": solve_trig([t("1", mark=1), t("1", "cos", mark=2)], "-1", exact=True),
        "no-roots": solve_trig([t("1"), t("")], "2", exact=True, general=True),
        "identity": solve_trig([t("1", power="2"), t("1", "cos", power="2")], "-1", exact=True,
                               general=True),
        "fractional-power": solve_trig([t("1", power="0,5"), t("")], "-0,5", places=5),
        "rounded-exponent": solve_trig([t("1", power="2,001"), t("1", "cos", x_exponent="1,999")]),
        "touching": solve_trig([t("1", "cos"), t("")], "1", places=8, exact=True),
        "many-roots": solve_trig([t("1", argument="40"), t("")], places=1),
        "sin-2x-minus-2-sin-x": solve_trig([t("1", argument="2"), t("-2")], exact=True,
                                           general=True, segment=("-7/2", "2p")),
        "constant-in-argument": solve_trig([t("1", subterms=[(1, "5", "")]), t("")], places=15,
                                           segment=("-1/3", "p")),
    }
    for name, data in seeds.items():
        write("solve", name, data)


if __name__ == "__main__":
    number_seeds()
    algebra_seeds()
    trigvalue_seeds()
    commit_seeds()
    line_seeds()
    solve_seeds()
