"""The window "Ответ" in the real window, read like a screen reader does.

x² − 2 = 0 is solved on the algebraic tab and "Поле" → "Ответ..." writes its
roots −√2 and √2, read aloud with "корень из".

sin x - 0,5 = 0 is composed and solved on the trigonometric tab; "Ответ..." in
its roots dialog opens the window "Ответ". Each line shows a root as a
fraction of π and is named as a screen reader says it, π read as "пи"; the
general solution follows, and the segment [−7π/2; −2π], typed as "-7/2" and
"-2", holds the one root −19π/6. Run one test per process (the AT-SPI library
keeps its first bus):
    test_answer.py PROGRAM AnswerTest.test_NAME
"""

import sys
import unittest

from atspisession import AtspiSession
from captions import (
    MAIN_WINDOW, TRIG_PAGE, INPUT_DIALOG, PRECISION_DIALOG, ROOTS_DIALOG, INPUT_HINT, PRECISION_BOX,
)

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "build/kurvinel"

ANSWER_WINDOW = "Ответ"

# The algebraic input dialog's boxes, at their places in its client area.
ALGEBRAIC_A = (24, 72, 40, 21)
ALGEBRAIC_A_EXPONENT = (81, 56, 22, 21)
ALGEBRAIC_D = (273, 72, 40, 21)

EDIT_A = ("Коэффициент члена 1", (16, 72, 34, 21))
EDIT_1 = ("Коэффициент аргумента члена 1", (117, 72, 34, 21))
EDIT_C = ("Свободный коэффициент", (400, 72, 34, 21))

# sin x = 1/2 between −3,5π and 3,5π, written out by hand.
ROOTS = ["x = −19π/6", "x = −11π/6", "x = −7π/6", "x = π/6", "x = 5π/6", "x = 13π/6",
         "x = 17π/6"]
FAMILIES = ["x = π/6 + 2πk", "x = 5π/6 + 2πk"]


class AnswerTest(unittest.TestCase):
    def setUp(self):
        self.session = AtspiSession(PROGRAM)
        self.addCleanup(self.session.end)
        self.main = self.session.window(MAIN_WINDOW)

    def open_input_dialog(self):
        self.main.button("Задать уравнение").press()
        self.session.window_saying(INPUT_HINT).button("OK").press()
        return self.session.window(INPUT_DIALOG)

    def commit_and_solve(self, dialog):
        dialog.button("ОК").press()
        self.session.closed(INPUT_DIALOG)
        self.main.button("Решить уравнение").press()
        precision = self.session.window(PRECISION_DIALOG)
        precision.find(lambda control: control.is_edit_box() and control.name in ("", PRECISION_BOX),
                       "the box for the decimal places").set_text("3")
        precision.button("OK").press()
        self.session.closed(PRECISION_DIALOG)

    def lines(self, window, written):
        """The window's labels that show one of the written lines, as (shown, spoken)."""
        window.accessible.clear_cache()
        return [(control.text(), control.name) for control in window.controls()
                if control.showing() and control.role == self.session.atspi.ROLE_LABEL
                and control.text() in written]

    def test_algebraic_roots_from_the_main_menu(self):
        dialog = self.open_input_dialog()
        dialog.edit_box_at(ALGEBRAIC_A).set_text("1")
        dialog.edit_box_at(ALGEBRAIC_A_EXPONENT).set_text("2")
        dialog.edit_box_at(ALGEBRAIC_D).set_text("-2")
        self.commit_and_solve(dialog)
        self.main.choose("Поле", "Ответ...")
        answer = self.session.window(ANSWER_WINDOW)
        shown = self.lines(answer, ["x = √2", "x = −√2"])
        self.assertEqual(shown, [("x = √2", "x = корень из 2"),
                                 ("x = −√2", "x = минус корень из 2")])
        answer.button("OK").press()
        self.session.closed(ANSWER_WINDOW)

    def test_roots_general_solution_and_segment_read_aloud(self):
        self.main.find(lambda control: control.role == self.session.atspi.ROLE_PAGE_TAB
                       and control.name == TRIG_PAGE, "tab %r" % TRIG_PAGE).press()
        dialog = self.open_input_dialog()
        for (name, place), text in [(EDIT_A, "1"), (EDIT_1, "1"), (EDIT_C, "-0,5")]:
            dialog.named_box_at(name, place).set_text(text)
        self.commit_and_solve(dialog)
        self.main.button("Корни уравнения").press()
        roots_dialog = self.session.window(ROOTS_DIALOG)
        roots_dialog.button("Ответ...").press()
        answer = self.session.window(ANSWER_WINDOW)

        shown = self.lines(answer, ROOTS + FAMILIES)
        self.assertEqual([text for text, _ in shown], ROOTS + FAMILIES)
        self.assertEqual(shown[0][1], "x = минус 19 пи на 6")
        self.assertTrue(all("π" not in spoken and "пи" in spoken for _, spoken in shown))

        answer.find(lambda control: control.is_edit_box() and control.name == "Начало отрезка, от",
                    "the box от").set_text("-7/2")
        answer.find(lambda control: control.is_edit_box() and control.name == "Конец отрезка, до",
                    "the box до").set_text("-2")
        answer.button("Найти корни на отрезке").press()
        self.session.wait_for("the segment's root", lambda: len(
            self.lines(answer, ["x = −19π/6"])) == 2)

        answer.button("OK").press()
        self.session.closed(ANSWER_WINDOW)
        roots_dialog.button("OK").press()
        self.session.closed(ROOTS_DIALOG)


if __name__ == "__main__":
    unittest.main()
