"""Roots of higher multiplicity in the real window, read like a screen reader does.

sin 2x - 2 sin x = 0 (simple roots at odd multiples of π, triple ones at even
multiples) and sin 3x - 3 sin x = 0 (-4 sin³ x: seven triple roots) are
composed in the trigonometric dialog, term 2's function turned from cos to sin
in its function menu; each lists -3π … 3π once. (x^0,37 - 1)³ = 0, typed
written out as x^1,11 - 3x^0,74 + 3x^0,37 - 1 in the algebraic dialog, lists
its triple root 1. Boxes are found by their accessible names. Run one test per
process (the AT-SPI library keeps its first bus):
    test_multiple_roots.py PROGRAM MultipleRootsTest.test_NAME
"""

import sys
import unittest

from atspisession import AtspiSession
from captions import (
    MAIN_WINDOW, TRIG_PAGE, INPUT_DIALOG, PRECISION_DIALOG, ROOTS_DIALOG, INPUT_HINT, ROOTS_CAPTION,
    BUSY,
)

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "build/kurvinel"

SOLVE_SECONDS = 60.0

WHOLE_MULTIPLES_OF_PI = ["-3π", "-2π", "-π", "0", "π", "2π", "3π"]


class MultipleRootsTest(unittest.TestCase):
    def setUp(self):
        self.session = AtspiSession(PROGRAM)
        self.addCleanup(self.session.end)
        self.main = self.session.window(MAIN_WINDOW)

    def open_input_dialog(self):
        self.main.button("Задать уравнение").press()
        self.session.window_saying(INPUT_HINT).button("OK").press()
        return self.session.window(INPUT_DIALOG)

    def type_into(self, dialog, boxes):
        for name, text in boxes:
            dialog.find(lambda control: control.is_edit_box() and control.name == name,
                        "edit box %r" % name).set_text(text)

    def commit(self, dialog):
        dialog.button("ОК").press()
        self.session.closed(INPUT_DIALOG)

    def solve(self, places):
        self.main.button("Решить уравнение").press()
        precision = self.session.window(PRECISION_DIALOG)
        precision.find(lambda control: control.is_edit_box(),
                       "the box for the decimal places").set_text(str(places))
        precision.button("OK").press()
        self.session.closed(PRECISION_DIALOG)

        def done():
            self.main.accessible.clear_cache()
            return self.main.accessible.description != BUSY
        self.session.wait_for("the end of the solve", done, timeout=SOLVE_SECONDS)

    def roots(self):
        """The lines of the roots dialog as shown, after its heading."""
        self.main.button("Корни уравнения").press()
        dialog = self.session.window(ROOTS_DIALOG)
        lines = dialog.labels()
        dialog.button("OK").press()
        self.session.closed(ROOTS_DIALOG)
        self.assertEqual(lines[:1], [ROOTS_CAPTION])
        return lines[1:]

    def solve_sine_sum(self, factor, second_coefficient):
        """sin(factor·x) + second_coefficient·sin x = 0 on the trigonometric tab."""
        self.main.find(lambda control: control.role == self.session.atspi.ROLE_PAGE_TAB
                       and control.name == TRIG_PAGE, "tab %r" % TRIG_PAGE).press()
        dialog = self.open_input_dialog()
        self.type_into(dialog, [("Коэффициент члена 1", "1"),
                                ("Коэффициент аргумента члена 1", factor),
                                ("Коэффициент члена 2", second_coefficient),
                                ("Коэффициент аргумента члена 2", "1")])
        cosine = dialog.find(lambda control: control.role == self.session.atspi.ROLE_LABEL
                             and control.text() == "cos", "term 2's function label")
        menu = cosine.popup_menu()
        item = menu.choose("sin")

        def chosen():
            item.accessible.clear_cache()
            return item.name == "cos"
        self.session.wait_for("the choice of sin", chosen)
        self.session.close_popup(menu)
        self.commit(dialog)
        self.solve(3)
        return self.roots()

    def test_sine_of_2x_minus_twice_sine_lists_every_multiple_of_pi_once(self):
        self.assertEqual(self.solve_sine_sum("2", "-2"), WHOLE_MULTIPLES_OF_PI)

    def test_sine_of_3x_minus_thrice_sine_lists_its_triple_roots_once(self):
        self.assertEqual(self.solve_sine_sum("3", "-3"), WHOLE_MULTIPLES_OF_PI)

    def test_cube_written_out_lists_its_triple_root(self):
        dialog = self.open_input_dialog()
        self.type_into(dialog, [("Коэффициент A", "1"), ("Показатель степени при x члена A", "1,11"),
                                ("Коэффициент B", "-3"), ("Показатель степени при x члена B", "0,74"),
                                ("Коэффициент C", "3"), ("Показатель степени при x члена C", "0,37"),
                                ("Свободный коэффициент", "-1")])
        self.commit(dialog)
        self.solve(3)
        self.assertEqual(self.roots(), ["1"])


if __name__ == "__main__":
    unittest.main()
