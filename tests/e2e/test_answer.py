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

import unittest

from inputboxes import (
    ALGEBRAIC_A, ALGEBRAIC_A_EXPONENT, ALGEBRAIC_D, TRIG_TERM_1, TRIG_ARGUMENT_1, TRIG_FREE,
)
from programsteps import ProgramTestCase

ANSWER_WINDOW = "Ответ"

# sin x = 1/2 between −3,5π and 3,5π, written out by hand.
ROOTS = ["x = −19π/6", "x = −11π/6", "x = −7π/6", "x = π/6", "x = 5π/6", "x = 13π/6",
         "x = 17π/6"]
FAMILIES = ["x = π/6 + 2πk", "x = 5π/6 + 2πk"]


class AnswerTest(ProgramTestCase):
    def lines(self, window, written):
        """The window's labels that show one of the written lines, as (shown, spoken)."""
        window.accessible.clear_cache()
        return [(control.text(), control.name) for control in window.controls()
                if control.showing() and control.role == self.session.atspi.ROLE_LABEL
                and control.text() in written]

    def test_algebraic_roots_from_the_main_menu(self):
        self.enter([(ALGEBRAIC_A, "1"), (ALGEBRAIC_A_EXPONENT, "2"), (ALGEBRAIC_D, "-2")])
        self.solve(3)
        self.main.choose("Поле", "Ответ...")
        answer = self.session.window(ANSWER_WINDOW)
        shown = self.lines(answer, ["x = √2", "x = −√2"])
        self.assertEqual(shown, [("x = √2", "x = корень из 2"),
                                 ("x = −√2", "x = минус корень из 2")])
        answer.button("OK").press()
        self.session.closed(ANSWER_WINDOW)

    def test_roots_general_solution_and_segment_read_aloud(self):
        self.show_trig_page()
        self.enter([(TRIG_TERM_1, "1"), (TRIG_ARGUMENT_1, "1"), (TRIG_FREE, "-0,5")])
        self.solve(3)
        roots_dialog = self.open_roots()
        roots_dialog.button("Ответ...").press()
        answer = self.session.window(ANSWER_WINDOW)

        shown = self.lines(answer, ROOTS + FAMILIES)
        self.assertEqual([text for text, _ in shown], ROOTS + FAMILIES)
        self.assertEqual(shown[0][1], "x = минус 19 пи на 6")
        self.assertTrue(all("π" not in spoken and "пи" in spoken for _, spoken in shown))

        self.type_into(answer, [("Начало отрезка, от", "-7/2"), ("Конец отрезка, до", "-2")])
        answer.button("Найти корни на отрезке").press()
        self.session.wait_for("the segment's root", lambda: len(
            self.lines(answer, ["x = −19π/6"])) == 2)

        answer.button("OK").press()
        self.session.closed(ANSWER_WINDOW)
        self.close_roots(roots_dialog)


if __name__ == "__main__":
    unittest.main()
