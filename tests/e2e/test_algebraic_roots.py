"""The algebraic workspace in the real window, read like a screen reader does.

x² − 2 = 0 is typed into the input dialog, solved with three decimal places and
its roots are read off the roots dialog: once with A typed into its box, once
with A given as a fraction 2/2 opened by Shift + click on A's "X".

The edit boxes of the input dialog carry no names, so each is found by its
place in the dialog's client area, the place of the dialog's design. Run one
test per process (the AT-SPI library keeps its first bus):
    test_algebraic_roots.py PROGRAM AlgebraicRootsTest.test_NAME
"""

import sys
import unittest

from atspisession import AtspiSession
from captions import (
    MAIN_WINDOW, INPUT_DIALOG, PRECISION_DIALOG, ROOTS_DIALOG, INPUT_HINT, ROOTS_CAPTION,
)

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "build/kurvinel"


# (x, y, width, height) in the input dialog's client area.
EDIT_A = (24, 72, 40, 21)
A_X_LABEL = (67, 72, 13, 23)
A_EXPONENT = (81, 56, 22, 21)
EDIT_D = (273, 72, 40, 21)
# An open fraction in A: its two boxes take A's place, and being 40 px wider than
# the box it replaces it moves A's exponent box and everything after it 40 px right.
A_NUMERATOR = (24, 72, 36, 21)
A_DENOMINATOR = (68, 72, 36, 21)
A_EXPONENT_BESIDE_FRACTION = (121, 56, 22, 21)
EDIT_D_BESIDE_FRACTION = (313, 72, 40, 21)

ROOTS_OF_X_SQUARED_MINUS_TWO = ["1,414", "-1,414"]


class AlgebraicRootsTest(unittest.TestCase):
    def setUp(self):
        self.session = AtspiSession(PROGRAM)
        self.addCleanup(self.session.end)
        self.main = self.session.window(MAIN_WINDOW)

    def open_input_dialog(self):
        self.main.button("Задать уравнение").press()
        self.session.window_saying(INPUT_HINT).button("OK").press()
        return self.session.window(INPUT_DIALOG)

    def commit(self, dialog):
        dialog.button("ОК").press()
        self.session.closed(INPUT_DIALOG)

    def solve_and_read_roots(self, places):
        """Solves with the given decimal places; the lines of the roots dialog, top to bottom."""
        self.main.button("Решить уравнение").press()
        precision = self.session.window(PRECISION_DIALOG)
        box = precision.find(lambda control: control.is_edit_box(), "the box for the decimal places")
        box.set_text(str(places))
        precision.button("OK").press()
        self.session.closed(PRECISION_DIALOG)

        self.main.button("Корни уравнения").press()
        roots = self.session.window(ROOTS_DIALOG)
        lines = roots.labels()
        roots.button("OK").press()
        self.session.closed(ROOTS_DIALOG)
        return lines

    def quit_through_menu(self):
        self.main.choose("Выход", "Выход")
        self.assertEqual(self.session.wait_for_exit(), 0)

    def test_typed_coefficients_give_both_roots(self):
        dialog = self.open_input_dialog()
        dialog.edit_box_at(EDIT_A).set_text("1")
        dialog.edit_box_at(A_EXPONENT).set_text("2")
        dialog.edit_box_at(EDIT_D).set_text("-2")
        self.commit(dialog)

        self.assertEqual(self.solve_and_read_roots(3), [ROOTS_CAPTION] + ROOTS_OF_X_SQUARED_MINUS_TWO)
        self.quit_through_menu()

    def test_fraction_opened_by_shift_click_gives_the_same_roots(self):
        dialog = self.open_input_dialog()
        dialog.find(lambda control: control.name == "X" and control.place() == A_X_LABEL,
                    "A's \"X\"").click("shift")
        dialog.edit_box_at(A_NUMERATOR).set_text("2")
        dialog.edit_box_at(A_DENOMINATOR).set_text("2")
        dialog.edit_box_at(A_EXPONENT_BESIDE_FRACTION).set_text("2")
        dialog.edit_box_at(EDIT_D_BESIDE_FRACTION).set_text("-2")
        self.commit(dialog)

        self.assertEqual(self.solve_and_read_roots(3), [ROOTS_CAPTION] + ROOTS_OF_X_SQUARED_MINUS_TWO)


if __name__ == "__main__":
    unittest.main()
