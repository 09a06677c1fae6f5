"""Presses during a solve in the real window: none of them does anything, then or after.

sin⁴(5x²) = 0 at 15 places is solved on the trigonometric tab: its touching
roots ±√(kπ/5) of order 4, 385 within ±3,5π, take the certified solve seconds
in the test build, long enough to act during it.
While the main window says it is busy (its accessible description), a screen
reader presses "Решить уравнение", "Корни уравнения" and "Задать уравнение",
and the mouse and the keyboard press them too. Once the solve is done no
dialog opens, and the roots dialog lists each root once: the 100 it holds,
from the left, each greater than the one before. Alt + F4 during the solve
ends the program once the solve is done, with no fault and no dialog after
it, however the close and the end of the solve meet. Run one test per
process (the AT-SPI library keeps its first bus):
    test_busy_solve.py PROGRAM BusySolveTest.test_NAME
"""

import time
import unittest

from captions import MAIN_WINDOW, INPUT_BUTTON, SOLVE_BUTTON, ROOTS_BUTTON
from programsteps import ProgramTestCase

# As many as the roots list holds.
ROOT_COUNT = 100
# What a press during the solve would have opened is given this long to show.
AFTERMATH_SECONDS = 1.0


class BusySolveTest(ProgramTestCase):
    def enter_fourth_power_of_sine_of_five_x_squared(self):
        self.show_trig_page()
        self.enter([("Коэффициент члена 1", "1"), ("Коэффициент аргумента члена 1", "5"),
                    ("Показатель степени при x аргумента члена 1", "2"),
                    ("Показатель степени функции члена 1", "4")])

    def start_the_solve(self):
        """Asks for the solve at 15 places and returns once it runs."""
        self.ask_for_solve(15)
        self.session.wait_for("the busy main window", self.busy)

    def test_presses_during_the_solve_do_nothing_then_or_after(self):
        self.enter_fourth_power_of_sine_of_five_x_squared()
        buttons = [self.main.button(caption)
                   for caption in (SOLVE_BUTTON, ROOTS_BUTTON, INPUT_BUTTON)]
        self.start_the_solve()

        for button in buttons:
            self.session.send_action(button.accessible)
        # The clicks and keys in one go, so that they are all made during the solve.
        gestures = []
        for button in buttons:
            x, y, width, height = button.extents()
            gestures += ["mousemove", str(x + width // 2), str(y + height // 2), "click", "1"]
        self.session.xdotool(*gestures, "key", "Return", "space")
        self.assertTrue(self.busy(), "the solve was over before every press was made")

        self.session.wait_for("the end of the solve", lambda: not self.busy(), timeout=60.0)
        time.sleep(AFTERMATH_SECONDS)
        self.assertEqual(self.session.window_names(), [MAIN_WINDOW])

        dialog = self.open_roots()
        roots = [control.accessible.description for control in self.root_lines(dialog)]
        self.assertEqual(len(roots), ROOT_COUNT, roots)
        multiples = [float(root.rstrip("π").replace(",", ".")) for root in roots]
        self.assertEqual(multiples, sorted(set(multiples)), roots)
        self.close_roots(dialog)
        self.assertEqual(self.session.window_names(), [MAIN_WINDOW])

    def test_closing_the_window_during_the_solve_ends_the_program_after_it(self):
        self.enter_fourth_power_of_sine_of_five_x_squared()
        # Looked for before the solve, so that the close follows the busy state at once.
        window = self.session.find_window(MAIN_WINDOW)
        self.start_the_solve()
        self.assertTrue(self.busy(), "the solve was over before the window was closed")
        # Alt + F4 as the window manager takes it, for the window that has the
        # focus: one client for both, nothing between them.
        self.session.xdotool("windowfocus", "--sync", window, "key", "alt+F4")
        self.assertEqual(self.session.wait_for_exit(timeout=60.0), 0)


if __name__ == "__main__":
    unittest.main()
