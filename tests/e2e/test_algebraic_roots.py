"""The algebraic workspace in the real window, read like a screen reader does.

x² − 2 = 0 is typed into the input dialog, solved with three decimal places and
its roots are read off the roots dialog: once with A typed into its box, once
with A given as a fraction 2/2 opened by Shift + click on A's "X".

The edit boxes of the input dialog carry no names, so each is found by its
place in the dialog's client area, the place of the dialog's design. Run one
test per process (the AT-SPI library keeps its first bus):
    test_algebraic_roots.py PROGRAM AlgebraicRootsTest.test_NAME
"""

import unittest

from captions import ROOTS_CAPTION
from inputboxes import ALGEBRAIC_A, ALGEBRAIC_A_EXPONENT, ALGEBRAIC_D
from programsteps import ProgramTestCase

# (x, y, width, height) in the input dialog's client area.
A_X_LABEL = (67, 72, 13, 23)
# An open fraction in A: its two boxes take A's place, and being 40 px wider than
# the box it replaces it moves A's exponent box and everything after it 40 px right.
A_NUMERATOR = (24, 72, 36, 21)
A_DENOMINATOR = (68, 72, 36, 21)
A_EXPONENT_BESIDE_FRACTION = (121, 56, 22, 21)
EDIT_D_BESIDE_FRACTION = (313, 72, 40, 21)

ROOTS_OF_X_SQUARED_MINUS_TWO = ["1,414", "-1,414"]


class AlgebraicRootsTest(ProgramTestCase):
    def quit_through_menu(self):
        self.main.choose("Выход", "Выход")
        self.assertEqual(self.session.wait_for_exit(), 0)

    def test_typed_coefficients_give_both_roots(self):
        self.enter([(ALGEBRAIC_A, "1"), (ALGEBRAIC_A_EXPONENT, "2"), (ALGEBRAIC_D, "-2")])

        self.solve(3)
        self.assertEqual(self.roots_dialog_lines(), [ROOTS_CAPTION] + ROOTS_OF_X_SQUARED_MINUS_TWO)
        self.quit_through_menu()

    def test_fraction_opened_by_shift_click_gives_the_same_roots(self):
        dialog = self.open_input_dialog()
        dialog.find(lambda control: control.name == "X" and control.place() == A_X_LABEL,
                    "A's \"X\"").click("shift")
        self.type_into(dialog, [(A_NUMERATOR, "2"), (A_DENOMINATOR, "2"),
                                (A_EXPONENT_BESIDE_FRACTION, "2"), (EDIT_D_BESIDE_FRACTION, "-2")])
        self.commit(dialog)

        self.solve(3)
        self.assertEqual(self.roots_dialog_lines(), [ROOTS_CAPTION] + ROOTS_OF_X_SQUARED_MINUS_TWO)


if __name__ == "__main__":
    unittest.main()
