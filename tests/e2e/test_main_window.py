"""The real program in a real X window: both fields drawn, quit through the menu.

The window is read through its pixels; the menu is chosen through AT-SPI, whose
actions do not depend on the keyboard map of the display.
"""

import unittest

from captions import MAIN_WINDOW
from programsteps import ProgramTestCase

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)


def axis_row(shot):
    """(row, first column) of the longest black horizontal run: the field's x axis."""
    best = (0, 0, 0)
    for y in range(shot.height):
        run_start, run = 0, 0
        row = shot.row(y)
        for x, colour in enumerate(row):
            if colour == BLACK:
                if run == 0:
                    run_start = x
                run += 1
                if run > best[0]:
                    best = (run, y, run_start)
            else:
                run = 0
    return best[1], best[2]


def has_ink(shot, left, top, width, height):
    return any(shot.pixel(x, y) != WHITE for y in range(top, top + height) for x in range(left, left + width))


class MainWindowTest(ProgramTestCase):
    def setUp(self):
        super().setUp()
        self.window = self.session.find_window(MAIN_WINDOW)

    def settled_window(self, check, artifact):
        """Waits until the window's screenshot passes the check; a pixel looked for past the
        shot's edge counts as not yet."""
        self.settled_screenshot(self.window, check, artifact, failures=(AssertionError, IndexError))

    def field_origin(self, shot, axis_start):
        row, first = axis_row(shot)
        return first - axis_start, row

    def check_ticks(self, shot, origin, x_spacing, x_ticks, y_spacing, y_ticks):
        cx, cy = origin
        for k in range(1, x_ticks + 1):
            for column in (cx + k * x_spacing, cx - k * x_spacing):
                self.assertEqual(shot.pixel(column, cy - 5), BLACK, "X tick at %d" % (column - cx))
                self.assertEqual(shot.pixel(column, cy + 4), BLACK)
                self.assertEqual(shot.pixel(column, cy - 6), WHITE)
        self.assertEqual(shot.pixel(cx + x_spacing // 2, cy - 5), WHITE)
        for k in range(1, y_ticks + 1):
            for row in (cy - k * y_spacing, cy + k * y_spacing):
                self.assertEqual(shot.pixel(cx - 5, row), BLACK, "Y tick at %d" % (cy - row))
                self.assertEqual(shot.pixel(cx + 4, row), BLACK)
                self.assertEqual(shot.pixel(cx - 6, row), WHITE)

    def check_algebraic_field(self, shot):
        left, row = self.field_origin(shot, 30)
        origin = (left + 319, row)
        self.check_ticks(shot, origin, 25, 11, 30, 8)
        cx, cy = origin
        self.assertEqual(shot.pixel(cx, cy - 268), BLACK, "y axis")
        self.assertTrue(has_ink(shot, cx + 25 - 3, cy + 7, 8, 14), "label 1")
        self.assertTrue(has_ink(shot, cx - 275 - 6, cy + 7, 14, 14), "label -11")
        self.assertTrue(has_ink(shot, cx - 30, cy - 240 - 8, 14, 14), "label 80")
        self.assertTrue(has_ink(shot, cx - 35, cy + 240 - 8, 20, 14), "label -80")
        self.assertFalse(has_ink(shot, cx + 25 - 3, cy + 30, 8, 14), "nothing below the labels")

    def check_trig_field(self, shot):
        left, row = self.field_origin(shot, 30)
        self.check_ticks(shot, (left + 323, row), 40, 7, 70, 3)

    def test_fields_are_drawn_and_the_menu_quits(self):
        self.settled_window(self.check_algebraic_field, "e2e_algebraic_field.png")

        self.session.keys(self.window, "ctrl+Tab")
        self.settled_window(self.check_trig_field, "e2e_trig_field.png")

        self.main.choose("Выход", "Выход")
        self.assertEqual(self.session.wait_for_exit(), 0)


if __name__ == "__main__":
    unittest.main()
