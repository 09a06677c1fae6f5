"""An equation in one line, in the real window, read like a screen reader does.

"Ввести строкой..." (Ctrl + L) in either input dialog takes the equation as a
line: typed, or pasted from the copy of the roots. A copied trigonometric
equation, pasted back after its field was cleared, solves to the same roots; a
typed algebraic one solves to the roots of the equation typed. Alt and the key
of a Russian letter open the main menu with the Latin layout of a "us,ru"
keyboard active. Run one test per process (the AT-SPI library keeps its first bus):
    test_line_entry.py PROGRAM LineEntryTest.test_NAME
"""

import sys
import unittest

from atspisession import AtspiSession
from captions import INPUT_DIALOG, MAIN_WINDOW, ROOTS_DIALOG
from programsteps import ProgramSteps

LINE_DIALOG = "Ввести строкой"
LINE_BOX = "Уравнение одной строкой"
TERM_1_COEFFICIENT = "Коэффициент члена 1"
RANDOM_COLOUR = "Случайный цвет графика"

COSINE_LINE = "2cos(4x) + 1 = 0"
# cos 4x = −1/2 at x = ±π/6 + kπ/2: two roots every π/2 over the 7π from −3,5π
# to 3,5π.
COSINE_ROOT_COUNT = 28
ROOTS_OF_X_SQUARED_MINUS_TWO = ["1,414", "-1,414"]


class LatinLayoutSession(AtspiSession):
    """The session on a display whose keyboard has the layouts "us,ru", the Latin one active."""

    def prepare(self):
        self.run_x_client(["setxkbmap", "-layout", "us,ru"])
        super().prepare()


def box_text(box):
    """What an edit box holds."""
    return box.accessible.queryText().getText(0, -1)


class LineEntryTest(ProgramSteps, unittest.TestCase):
    def line_dialog(self):
        """Ctrl + L in the input dialog, as a user presses it; the line dialog that opens."""
        self.session.keys(self.session.program_window(INPUT_DIALOG), "ctrl+l")
        return self.session.window(LINE_DIALOG)

    def line_box(self, line_dialog):
        return line_dialog.named_box(LINE_BOX)

    def accept_line(self, line_dialog):
        line_dialog.button("OK").press()
        self.session.closed(LINE_DIALOG)

    def enter_line(self, line):
        dialog = self.open_input_dialog()
        line_dialog = self.line_dialog()
        self.line_box(line_dialog).set_text(line)
        self.accept_line(line_dialog)
        self.commit(dialog)

    def copied_roots(self):
        """The roots the roots dialog shows after its heading, Ctrl + C pressed in it."""
        dialog = self.open_roots()
        lines = dialog.labels()
        self.session.keys(self.session.program_window(ROOTS_DIALOG), "ctrl+c")
        self.close_roots(dialog)
        return self.after_heading(lines)

    def test_copied_trigonometric_equation_pasted_back_solves_to_the_same_roots(self):
        self.start()
        self.show_trig_page()
        self.enter_line(COSINE_LINE)
        self.solve(2)
        copied = self.copied_roots()
        self.assertEqual(len(copied), COSINE_ROOT_COUNT)
        self.assertIn("0,17π", copied)

        self.main.choose("Поле", "Тригоном.| Очистить")
        # The cleared field keeps the colours it used: the next graph takes a random one.
        self.main.find(lambda control: control.name == RANDOM_COLOUR and control.showing(),
                       RANDOM_COLOUR).press()
        dialog = self.open_input_dialog()
        line_dialog = self.line_dialog()
        self.assertEqual(box_text(self.line_box(line_dialog)), COSINE_LINE)
        self.accept_line(line_dialog)
        self.assertEqual(box_text(dialog.named_box(TERM_1_COEFFICIENT)), "2")
        self.commit(dialog)
        self.solve(2)
        self.assertEqual(self.roots(), copied)

    def test_typed_square_equal_to_two_solves_to_its_roots(self):
        self.start()
        self.enter_line("x^2 = 2")
        self.solve(3)
        self.assertEqual(self.roots(), ROOTS_OF_X_SQUARED_MINUS_TWO)

    def test_alt_and_the_c_key_open_service_in_the_latin_layout(self):
        self.start(LatinLayoutSession)
        window = self.session.program_window(MAIN_WINDOW)
        menu = self.session.popup_menu(lambda: self.session.keys(window, "alt+c"), "the menu «Сервис»")
        item_names = [control.name for control in menu.controls()
                      if control.role == self.session.atspi.ROLE_MENU_ITEM]
        self.assertIn("Справка", item_names)
        self.session.close_popup(menu)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[1:])
