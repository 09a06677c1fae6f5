"""Both workspaces in the real window, used the way a screen reader user does.

Every box is found by the name the program gives it, never by its place:
x² − 2 = 0 is entered into the algebraic input dialog and its roots are read
off the roots dialog, whose lines are named "Корень 1", "Корень 2" and
describe their roots; sin x = 0 is entered into the trigonometric dialog and
its roots are read with π written as π; every root of the close pair of
(x − 1)(x − 1,01)(x + 3) = 0 and of sin² x − 0,0001 = 0 is read, and the double root
of x² − 0,246913578x + 0,015241578750190521 = 0, whose free term has more digits
than a double holds. With the real keyboard, Enter
commits the input dialog and the precision dialog, Space presses a focused
button and Esc closes the input dialog without clearing it. Run one test per
process (the AT-SPI library keeps its first bus):
    test_screen_reader.py PROGRAM ScreenReaderTest.test_NAME
"""

import unittest

from captions import MAIN_WINDOW, INPUT_DIALOG, PRECISION_DIALOG, PRECISION_BOX, SOLVE_BUTTON
from programsteps import ProgramTestCase

# sin² x − 0,0001 = 0 at three places: x = kπ ± 0,00318…π for k = −3 … 3.
SINE_SQUARED_ROOTS = ["-3,003π", "-2,997π", "-2,003π", "-1,997π", "-1,003π", "-0,997π", "-0,003π",
                      "0,003π", "0,997π", "1,003π", "1,997π", "2,003π", "2,997π", "3,003π"]


class ScreenReaderTest(ProgramTestCase):
    def nameless(self, window):
        """The showing edit boxes, buttons and check boxes of the window without a name."""
        atspi = self.session.atspi
        roles = self.session.edit_roles + (atspi.ROLE_PUSH_BUTTON, atspi.ROLE_CHECK_BOX)
        return [control.place() for control in window.controls()
                if control.showing() and control.role in roles and not control.name.strip()]

    def key(self, control, key):
        """Gives the control the keyboard focus and presses the key on the real keyboard."""
        self.assertTrue(control.accessible.queryComponent().grabFocus(), control.name)
        self.session.wait_for("the focus on %r" % control.name,
                              lambda: control.accessible.getState().contains(self.session.atspi.STATE_FOCUSED))
        self.session.xdotool("key", key)

    def enter(self, boxes):
        """Types into the named boxes of the input dialog of the page in front and commits, every
        box, button and check box of the dialog named."""
        dialog = self.open_input_dialog()
        self.assertEqual(self.nameless(dialog), [])
        self.type_into(dialog, boxes)
        self.commit(dialog)

    def roots(self):
        """What the roots dialog's lines say: (name, description) of each, in the order named."""
        dialog = self.open_roots()
        lines = self.root_lines(dialog)
        lines.sort(key=lambda control: int(control.name.split()[1]))
        heard = [(control.name, control.accessible.description) for control in lines]
        self.close_roots(dialog)
        return heard

    def test_square_minus_two_entered_by_names(self):
        self.assertEqual(self.nameless(self.main), [])
        self.enter([("Коэффициент A", "1"), ("Показатель степени при x члена A", "2"),
                    ("Свободный коэффициент", "-2")])
        self.solve(3)
        self.assertEqual(self.roots(), [("Корень 1", "1,414"), ("Корень 2", "-1,414")])

    def test_sine_roots_read_with_pi(self):
        self.show_trig_page()
        self.enter([("Коэффициент члена 1", "1"), ("Коэффициент аргумента члена 1", "1")])
        self.solve(2)
        self.assertEqual(self.roots(), [("Корень %d" % number, root) for number, root in
                                        enumerate(["-3π", "-2π", "-π", "0", "π", "2π", "3π"], 1)])

    def test_close_pair_of_a_cubic_read_in_full(self):
        self.enter([("Коэффициент A", "1"), ("Показатель степени при x члена A", "3"),
                    ("Коэффициент B", "0,99"), ("Показатель степени при x члена B", "2"),
                    ("Коэффициент C", "-5,02"), ("Свободный коэффициент", "3,03")])
        self.solve(2)
        self.assertEqual(self.roots(), [("Корень 1", "-3"), ("Корень 2", "1"), ("Корень 3", "1,01")])

    def test_double_root_of_a_square_typed_in_seventeen_digits(self):
        # (x − 0,123456789)² written out; its free term read from the double
        # would be 12972091/851098906, of which the equation has no root.
        self.enter([("Коэффициент A", "1"), ("Показатель степени при x члена A", "2"),
                    ("Коэффициент B", "-0,246913578"),
                    ("Свободный коэффициент", "0,015241578750190521")])
        self.solve(9)
        self.assertEqual(self.roots(), [("Корень 1", "0,123456789")])

    def test_every_root_of_sine_squared_near_the_axis(self):
        self.show_trig_page()
        self.enter([("Коэффициент члена 1", "1"), ("Показатель степени функции члена 1", "2"),
                    ("Коэффициент аргумента члена 1", "1"), ("Свободный коэффициент", "-0,0001")])
        self.solve(3)
        self.assertEqual(self.roots(), [("Корень %d" % number, root) for number, root in
                                        enumerate(SINE_SQUARED_ROOTS, 1)])

    def test_enter_commits_and_escape_only_closes(self):
        dialog = self.open_input_dialog()
        self.type_into(dialog, [("Коэффициент A", "1"), ("Показатель степени при x члена A", "2"),
                                ("Свободный коэффициент", "-2")])
        self.key(dialog.named_box("Свободный коэффициент"), "Return")
        self.session.closed(INPUT_DIALOG)

        # Without a window manager nothing gives the main window back the
        # keyboard when a dialog closes; the user would click it.
        self.session.xdotool("windowfocus", "--sync", self.session.find_window(MAIN_WINDOW))
        self.key(self.main.button(SOLVE_BUTTON), "space")
        precision = self.session.window(PRECISION_DIALOG)
        box = precision.named_box(PRECISION_BOX)
        box.set_text("3")
        self.key(box, "Return")
        self.session.closed(PRECISION_DIALOG)
        self.assertEqual(self.roots(), [("Корень 1", "1,414"), ("Корень 2", "-1,414")])

        # OK emptied the boxes ("Очищать графы при закрытии окна" is ticked); Esc does not.
        dialog = self.open_input_dialog()
        self.type_into(dialog, [("Коэффициент B", "5")])
        self.key(dialog.named_box("Коэффициент B"), "Escape")
        self.session.closed(INPUT_DIALOG)
        dialog = self.open_input_dialog()
        kept = dialog.named_box("Коэффициент B").accessible.queryText()
        self.assertEqual(kept.getText(0, -1), "5")


if __name__ == "__main__":
    unittest.main()
