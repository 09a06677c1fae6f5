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

import unittest

from programsteps import ProgramTestCase

SOLVE_SECONDS = 60.0

WHOLE_MULTIPLES_OF_PI = ["-3π", "-2π", "-π", "0", "π", "2π", "3π"]


class MultipleRootsTest(ProgramTestCase):
    def solve_to_the_end(self, places):
        """Solves with the decimal places and waits until the main window stops saying it is
        busy."""
        self.solve(places)
        self.session.wait_for("the end of the solve", lambda: not self.busy(),
                              timeout=SOLVE_SECONDS)

    def solve_sine_sum(self, factor, second_coefficient):
        """sin(factor·x) + second_coefficient·sin x = 0 on the trigonometric tab."""
        self.show_trig_page()
        dialog = self.open_input_dialog()
        self.type_into(dialog, [("Коэффициент члена 1", "1"),
                                ("Коэффициент аргумента члена 1", factor),
                                ("Коэффициент члена 2", second_coefficient),
                                ("Коэффициент аргумента члена 2", "1")])
        cosine = dialog.find(lambda control: control.role == self.session.atspi.ROLE_LABEL
                             and control.text() == "cos", "term 2's function label")
        self.choose_from_popup(cosine, "sin", lambda item: item.name == "cos")
        self.commit(dialog)
        self.solve_to_the_end(3)
        return self.roots()

    def test_sine_of_2x_minus_twice_sine_lists_every_multiple_of_pi_once(self):
        self.assertEqual(self.solve_sine_sum("2", "-2"), WHOLE_MULTIPLES_OF_PI)

    def test_sine_of_3x_minus_thrice_sine_lists_its_triple_roots_once(self):
        self.assertEqual(self.solve_sine_sum("3", "-3"), WHOLE_MULTIPLES_OF_PI)

    def test_cube_written_out_lists_its_triple_root(self):
        self.enter([("Коэффициент A", "1"), ("Показатель степени при x члена A", "1,11"),
                    ("Коэффициент B", "-3"), ("Показатель степени при x члена B", "0,74"),
                    ("Коэффициент C", "3"), ("Показатель степени при x члена C", "0,37"),
                    ("Свободный коэффициент", "-1")])
        self.solve_to_the_end(3)
        self.assertEqual(self.roots(), ["1"])


if __name__ == "__main__":
    unittest.main()
