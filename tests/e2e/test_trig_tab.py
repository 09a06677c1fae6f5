"""The trigonometric workspace in the real window, read like a screen reader does.

sin x - 0,5 = 0 and cos(x + 1) = 0 are composed in the input dialog, solved and
their roots read off the roots dialog, whose lines show each root as a
multiple of π ("0,17π": the caption 0,17p as the Symbol font shows it). The
function cos is chosen from term 1's function menu, and the free coefficient 1
is added to term 1's argument by a Ctrl + click on its "X" once the argument
kind menu has "Свободный коэффициент" checked. After sin x = 0 is solved, a
Ctrl + click on the field asks for the period between the 1st and the 3rd root.

Each box is found at its place in the dialog's client area, the place of the
dialog's design; where the program names a box, the name must be the box's
own. Run one test per process (the AT-SPI library keeps its first bus):
    test_trig_tab.py PROGRAM TrigTabTest.test_NAME
"""

import unittest

from inputboxes import TRIG_TERM_1, TRIG_ARGUMENT_1, TRIG_FREE
from programsteps import ProgramTestCase

TRIG_FIELD = "Поле тригонометрического уравнения"
PERIOD_DIALOG = "Найти период"
RESULT_DIALOG = "Период"

# (name, (x, y, width, height) in the client area of the input dialog).
# The first sub-term of term 1 takes the place of its ")", one pixel right of it.
FREE_COEFFICIENT_1 = ("Свободный коэффициент аргумента члена 1", (195, 72, 64, 21))
# Term 1's function label, 24 px wide as designed and 29 px once a function is chosen.
LABEL_9 = (53, 71, 24, 24)
LABEL_9_CHOSEN = (53, 71, 29, 24)
LABEL_2 = (156, 74, 13, 22)
FIRST_ROOT = ("Номер первого корня", (144, 12, 65, 21))
SECOND_ROOT = ("Номер второго корня", (144, 44, 65, 21))

FREE_KIND = "Свободный коэффициент"

# sin x = 1/2 between -3,5π and 3,5π: π/6 and 5π/6 give 0,17π and 0,83π, and
# so on every 2π.
ROOTS_OF_SINE_MINUS_HALF = ["-3,17π", "-1,83π", "-1,17π", "0,17π", "0,83π", "2,17π", "2,83π"]
# cos(x + 1) = 0 at x = π/2 - 1 + kπ, that is 0,182π + kπ.
ROOTS_OF_COSINE_OF_X_PLUS_ONE = ["-2,818π", "-1,818π", "-0,818π", "0,182π", "1,182π", "2,182π",
                                 "3,182π"]
# sin x has its roots π apart: from the 1st to the 3rd is a full turn.
PERIOD_OF_SINE = "360 градусов или 2π радиан"
# The angle picture writes the degrees from its top, the multiple of π 23 px
# lower, each row of text 13 to 15 px high.
PICTURE_ROW_SPANS = (range(0, 14), range(23, 38))
PICTURE_ROWS = [True, True]


class TrigTabTest(ProgramTestCase):
    def setUp(self):
        super().setUp()
        self.show_trig_page()
        self.field = self.main.find(lambda control: control.name == TRIG_FIELD, TRIG_FIELD)

    def is_label(self, control, caption, place):
        """A label showing the caption at the place, whether it reads its caption as its name
        or, named by the program, as its description."""
        return (control.role == self.session.atspi.ROLE_LABEL and control.text() == caption
                and control.place() == place)

    def label_at(self, dialog, caption, place):
        return dialog.find(lambda control: self.is_label(control, caption, place),
                           "label %r at %r" % (caption, place))

    def shows_label(self, dialog, caption, place):
        dialog.accessible.clear_cache()
        return any(self.is_label(control, caption, place) for control in dialog.controls())

    def rows_with_ink(self, picture):
        """Which of the angle picture's two rows of text have pixels other than its background."""
        left, top, width, height = picture.extents()
        shot = self.session.screenshot()
        background = shot.pixel(left, top)
        return [any(shot.pixel(left + x, top + y) != background for y in rows for x in range(width))
                for rows in PICTURE_ROW_SPANS]

    def test_sine_minus_half_lists_a_sixth_and_five_sixths_of_pi(self):
        self.enter([(TRIG_TERM_1, "1"), (TRIG_ARGUMENT_1, "1"), (TRIG_FREE, "-0,5")])
        self.solve(2)

        roots = self.roots()
        self.assertIn("0,17π", roots)
        self.assertIn("0,83π", roots)
        self.assertEqual(roots, ROOTS_OF_SINE_MINUS_HALF)

    def test_cosine_of_x_plus_one_chosen_from_the_menus(self):
        dialog = self.open_input_dialog()
        self.type_into(dialog, [(TRIG_TERM_1, "1"), (TRIG_ARGUMENT_1, "1")])

        # The label takes the item's caption and the item the label's: "sin" is on offer now.
        self.choose_from_popup(
            self.label_at(dialog, "sin", LABEL_9), "cos",
            lambda item: item.name == "sin" and self.shows_label(dialog, "cos", LABEL_9_CHOSEN))
        x_label = self.label_at(dialog, "X", LABEL_2)
        self.choose_from_popup(x_label, FREE_KIND, lambda item: item.checked())
        x_label.click("ctrl")
        self.type_into(dialog, [(FREE_COEFFICIENT_1, "1")])
        self.commit(dialog)
        self.solve(3)

        roots = self.roots()
        self.assertIn("0,182π", roots)
        self.assertEqual(roots, ROOTS_OF_COSINE_OF_X_PLUS_ONE)

    def test_period_of_sine_between_its_first_and_third_roots(self):
        self.enter([(TRIG_TERM_1, "1"), (TRIG_ARGUMENT_1, "1")])
        self.solve(2)

        self.field.click("ctrl")
        period = self.session.window(PERIOD_DIALOG)
        self.type_into(period, [(FIRST_ROOT, "1"), (SECOND_ROOT, "3")])
        period.button("OK").press()
        self.session.closed(PERIOD_DIALOG)

        result = self.session.window(RESULT_DIALOG)
        picture = result.find(lambda control: control.name == "Запрашиваемый период", "the angle picture")
        # The picture is read aloud as it is drawn, and it is drawn before the dialog shows.
        self.assertEqual(picture.accessible.description, PERIOD_OF_SINE)
        self.session.wait_for("the angle picture on the screen",
                              lambda: self.rows_with_ink(picture) == PICTURE_ROWS)
        result.button("OK").press()
        self.session.closed(RESULT_DIALOG)


if __name__ == "__main__":
    unittest.main()
