"""The roots dialogs stay where their rules put them, solve after solve.

Five equations are solved one after the other on each tab, each graph in a
random colour, and after each solve the roots dialog is opened, read and
closed. Its client area (the frame, when a window manager draws one, left out)
must stand where the dialog's rules put it on the 1280 x 1024 screen:

- algebraic: 245 x 116 centred at rest, 24 px taller and its top 12 px higher
  for each line after the first;
- trigonometric: 244 x 116 centred at rest, wider by the excess of its row of
  labels (label 1 at 20, each next one 12 px per character of the caption
  before it and 15 px further on; the excess is how far the last one reaches
  past 210 by the same measure), its left edge moved left by half of it.

Rows of roots too long for one line of the screen (2cos 2x + 1 = 0 with 14
roots, 2cos 4x + 1 = 0 with 28) keep every root inside the dialog and the
dialog inside the screen, centred.

Run one test per process (the AT-SPI library keeps its first bus):
    test_roots_placement.py PROGRAM RootsPlacementTest.test_NAME
"""

import time
import unittest

from xsession import also_without_window_manager
from captions import ROOTS_DIALOG
from inputboxes import (
    ALGEBRAIC_A, ALGEBRAIC_A_EXPONENT, ALGEBRAIC_B, ALGEBRAIC_B_EXPONENT, ALGEBRAIC_D, TRIG_TERM_1,
    TRIG_ARGUMENT_1, TRIG_FREE,
)
from programsteps import ProgramTestCase

ALGEBRAIC_RANDOM_COLOUR = "Случайный цвета графика"
TRIG_RANDOM_COLOUR = "Случайный цвет графика"

SCREEN = (1280, 1024)
# How long the window manager may take to put a window where it goes.
PLACEMENT_SECONDS = 10.0
POLL_SECONDS = 0.05

# Equations with 2, 3, 1, 4 and 2 roots: the dialog grows and shrinks between solves.
ALGEBRAIC_EQUATIONS = [
    ("x² − 2", [(ALGEBRAIC_A, "1"), (ALGEBRAIC_A_EXPONENT, "2"), (ALGEBRAIC_D, "-2")], 2),
    ("x³ − 3x + 1", [(ALGEBRAIC_A, "1"), (ALGEBRAIC_A_EXPONENT, "3"), (ALGEBRAIC_B, "-3"),
                     (ALGEBRAIC_B_EXPONENT, "1"), (ALGEBRAIC_D, "1")], 3),
    ("x − 1", [(ALGEBRAIC_A, "1"), (ALGEBRAIC_A_EXPONENT, "1"), (ALGEBRAIC_D, "-1")], 1),
    ("x⁴ − 5x² + 4", [(ALGEBRAIC_A, "1"), (ALGEBRAIC_A_EXPONENT, "4"), (ALGEBRAIC_B, "-5"),
                      (ALGEBRAIC_B_EXPONENT, "2"), (ALGEBRAIC_D, "4")], 4),
    ("x² − 9", [(ALGEBRAIC_A, "1"), (ALGEBRAIC_A_EXPONENT, "2"), (ALGEBRAIC_D, "-9")], 2),
]
ALGEBRAIC_REST = (245, 116)
LINE_GROWTH = 24
LINE_RISE = 12

# Rows that widen the dialog by different amounts, one that does not widen it,
# and the first one again.
TRIG_EQUATIONS = [
    ("sin x", [(TRIG_TERM_1, "1"), (TRIG_ARGUMENT_1, "1")]),
    ("sin 0,5x", [(TRIG_TERM_1, "1"), (TRIG_ARGUMENT_1, "0,5")]),
    ("sin x − 0,5", [(TRIG_TERM_1, "1"), (TRIG_ARGUMENT_1, "1"), (TRIG_FREE, "-0,5")]),
    ("sin x + 0,5", [(TRIG_TERM_1, "1"), (TRIG_ARGUMENT_1, "1"), (TRIG_FREE, "0,5")]),
    ("sin x", [(TRIG_TERM_1, "1"), (TRIG_ARGUMENT_1, "1")]),
]
TRIG_REST = (244, 116)

# 2cos(kx) + 1 = 0 on the second term, cos at first: (k, roots in view).
LONG_ROWS = [("2", 14), ("4", 28)]
FIRST_LEFT = 20
CHARACTER_WIDTH = 12
GAP = 15
FITTING_RIGHT = 210


def centred(size):
    return ((SCREEN[0] - size[0]) // 2, (SCREEN[1] - size[1]) // 2)


def algebraic_client_area(lines):
    """Where the algebraic roots dialog stands with this many lines."""
    x, y = centred(ALGEBRAIC_REST)
    extra = max(lines - 1, 0)
    return (x, y - LINE_RISE * extra, ALGEBRAIC_REST[0], ALGEBRAIC_REST[1] + LINE_GROWTH * extra)


def trig_client_area(captions):
    """Where the trigonometric roots dialog stands with this row of captions."""
    left = FIRST_LEFT
    for caption in captions[:-1]:
        left += CHARACTER_WIDTH * len(caption) + GAP
    excess = max(CHARACTER_WIDTH * len(captions[-1]) + left - FITTING_RIGHT, 0)
    x, y = centred(TRIG_REST)
    return (x - excess // 2, y, TRIG_REST[0] + excess, TRIG_REST[1])


class RootsPlacementTest(ProgramTestCase):
    def tick(self, caption):
        box = self.main.find(lambda control: control.role == self.session.atspi.ROLE_CHECK_BOX
                             and control.name == caption, "check box %r" % caption)
        box.press()
        self.session.wait_for("%r ticked" % caption, lambda: box.accessible.clear_cache() or box.checked())

    def open_placed_roots(self):
        """Opens the roots dialog; its lines after the heading and the X window it shows in."""
        dialog = self.open_roots()
        lines = self.after_heading(dialog.labels())
        return dialog, lines, self.session.program_window(ROOTS_DIALOG)

    def assert_client_area(self, window, expected, what):
        """Waits until the window's client area is the expected one; fails with where it stands.
        Under a window manager the window must have its frame by then."""
        if self.session.window_manager:
            self.session.wait_for("the frame of %r" % ROOTS_DIALOG, lambda: any(self.session.frame_extents(window)))
        deadline = time.monotonic() + PLACEMENT_SECONDS
        while True:
            found = self.session.client_area(window)
            if found == expected or time.monotonic() > deadline:
                break
            time.sleep(POLL_SECONDS)
        self.assertEqual(found, expected, what)

    @also_without_window_manager
    def test_algebraic_roots_dialog_stays_put_over_five_solves(self):
        self.tick(ALGEBRAIC_RANDOM_COLOUR)
        for solve, (equation, boxes, roots) in enumerate(ALGEBRAIC_EQUATIONS, 1):
            self.enter(boxes)
            self.solve(3)
            dialog, lines, window = self.open_placed_roots()
            self.assertEqual(len(lines), roots, equation)
            self.assert_client_area(window, algebraic_client_area(roots),
                                    "solve %d, %s = 0, %d lines" % (solve, equation, roots))
            self.close_roots(dialog)

    @also_without_window_manager
    def test_trigonometric_roots_dialog_stays_put_over_five_solves(self):
        self.show_trig_page()
        self.tick(TRIG_RANDOM_COLOUR)
        for solve, (equation, boxes) in enumerate(TRIG_EQUATIONS, 1):
            self.enter(boxes)
            self.solve(2)
            dialog, captions, window = self.open_placed_roots()
            self.assertTrue(captions, equation)
            self.assert_client_area(window, trig_client_area(captions),
                                    "solve %d, %s = 0, roots %s" % (solve, equation, " ".join(captions)))
            self.close_roots(dialog)

    def test_long_rows_of_roots_stay_on_the_screen(self):
        self.show_trig_page()
        self.tick(TRIG_RANDOM_COLOUR)
        for factor, roots in LONG_ROWS:
            self.enter([("Коэффициент члена 2", "2"), ("Коэффициент аргумента члена 2", factor),
                        ("Свободный коэффициент", "1")])
            self.solve(4)
            dialog = self.open_roots()
            window = self.session.program_window(ROOTS_DIALOG)
            if self.session.window_manager:
                self.session.wait_for("the frame of %r" % ROOTS_DIALOG,
                                      lambda: any(self.session.frame_extents(window)))
            x, y, width, height = self.session.client_area(window)
            equation = "2cos %sx + 1 = 0" % factor
            self.assertTrue(0 <= x and x + width <= SCREEN[0] and 0 <= y and y + height <= SCREEN[1],
                            "%s: the dialog at %r" % (equation, (x, y, width, height)))
            self.assertLessEqual(abs(2 * x + width - SCREEN[0]), 1, equation)
            lines = self.root_lines(dialog)
            self.assertEqual(len(lines), roots, equation)
            for line in lines:
                left, top, line_width, line_height = line.extents()
                self.assertTrue(x <= left and left + line_width <= x + width
                                and y <= top and top + line_height <= y + height,
                                "%s: %s %r at %r" % (equation, line.name, line.accessible.description,
                                                     line.extents()))
            self.close_roots(dialog)


if __name__ == "__main__":
    unittest.main()
