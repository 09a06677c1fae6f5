"""The steps a user takes in the program that the real-window tests share.

The program starts in a session of its own and the test takes its main window;
an equation is typed into the input dialog of the tab in front, past the hint
box, and committed; "Решить уравнение" solves it with the decimal places typed
into the precision dialog, and the roots dialog is read. A box is given by the
name the program gives it, by its place in its window's client area, or by
both. The program under test is the scripts' first argument, taken off here
before unittest reads the rest of the command line:
    test_NAME.py PROGRAM Class.test_NAME
"""

import os
import sys
import time
import unittest

from atspisession import AtspiSession
from captions import (
    MAIN_WINDOW, TRIG_PAGE, INPUT_DIALOG, PRECISION_DIALOG, ROOTS_DIALOG, INPUT_HINT, PRECISION_BOX,
    ROOTS_CAPTION, ROOT_LINE, INPUT_BUTTON, SOLVE_BUTTON, ROOTS_BUTTON, BUSY,
)

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "build/kurvinel"
ARTIFACTS = os.environ.get("KURVINEL_E2E_ARTIFACTS", os.path.dirname(os.path.abspath(PROGRAM)))
# How long the window may take to show what it should after start-up, a change of tab or a
# dialog over it.
SETTLE_SECONDS = 15.0
POLL_SECONDS = 0.05


def find_box(window, box):
    """The showing edit box of the window given as its name, its place (x, y, width,
    height) or both as (name, place), where a box the program has named must bear the name."""
    if isinstance(box, str):
        return window.named_box(box)
    if isinstance(box[0], str):
        return window.named_box_at(*box)
    return window.edit_box_at(box)


class ProgramSteps:
    """The shared steps, for a test case that starts the program with start()."""

    def start(self, session_class=AtspiSession):
        """Starts the program in a session of the class, ended with the test, and takes the
        main window."""
        self.session = session_class(PROGRAM)
        self.addCleanup(self.session.end)
        self.main = self.session.window(MAIN_WINDOW)

    def show_trig_page(self):
        self.main.find(lambda control: control.role == self.session.atspi.ROLE_PAGE_TAB
                       and control.name == TRIG_PAGE, "tab %r" % TRIG_PAGE).press()

    def open_input_dialog(self):
        """"Задать уравнение" and OK in the hint box; the input dialog of the tab in front."""
        self.main.button(INPUT_BUTTON).press()
        self.session.window_saying(INPUT_HINT).button("OK").press()
        return self.session.window(INPUT_DIALOG)

    def type_into(self, window, boxes):
        """Types each text into its box: [(box, text), …], each box as find_box takes it."""
        for box, text in boxes:
            find_box(window, box).set_text(text)

    def commit(self, dialog):
        dialog.button("ОК").press()
        self.session.closed(INPUT_DIALOG)

    def enter(self, boxes):
        """Types into the boxes of the input dialog of the tab in front and commits it."""
        dialog = self.open_input_dialog()
        self.type_into(dialog, boxes)
        self.commit(dialog)

    def choose_from_popup(self, label, caption, chosen):
        """Opens the label's popup menu, chooses the item and closes the menu once chosen(item)
        holds."""
        menu = label.popup_menu()
        item = menu.choose(caption)

        def probe():
            item.accessible.clear_cache()
            return chosen(item)
        self.session.wait_for("the choice of %r" % caption, probe)
        self.session.close_popup(menu)

    def ask_for_solve(self, places):
        """"Решить уравнение" with the decimal places typed into the precision dialog's box, which
        the program names, and OK in the dialog."""
        self.main.button(SOLVE_BUTTON).press()
        precision = self.session.window(PRECISION_DIALOG)
        precision.named_box(PRECISION_BOX).set_text(str(places))
        precision.button("OK").press()

    def solve(self, places):
        """Solves with the decimal places; returns once the precision dialog is closed."""
        self.ask_for_solve(places)
        self.session.closed(PRECISION_DIALOG)

    def busy(self):
        """Whether the main window says that a solve runs."""
        self.main.accessible.clear_cache()
        return self.main.accessible.description == BUSY

    def open_roots(self):
        """"Корни уравнения"; the roots dialog that opens."""
        self.main.button(ROOTS_BUTTON).press()
        return self.session.window(ROOTS_DIALOG)

    def close_roots(self, dialog):
        dialog.button("OK").press()
        self.session.closed(ROOTS_DIALOG)

    def roots_dialog_lines(self):
        """Every line of the roots dialog, its heading first, top to bottom and left to right."""
        dialog = self.open_roots()
        lines = dialog.labels()
        self.close_roots(dialog)
        return lines

    def after_heading(self, lines):
        """The roots dialog's lines after its heading, which must stand first."""
        self.assertEqual(lines[:1], [ROOTS_CAPTION])
        return lines[1:]

    def roots(self):
        """The roots as the roots dialog shows them, after its heading."""
        return self.after_heading(self.roots_dialog_lines())

    def root_lines(self, dialog):
        """The roots dialog's showing lines that the program names "Корень N"."""
        return [control for control in dialog.controls()
                if control.showing() and control.role == self.session.atspi.ROLE_LABEL
                and control.name.startswith(ROOT_LINE)]

    def settled_screenshot(self, window, check, artifact, failures=(AssertionError,)):
        """Screenshots the window until check(shot) passes, saving the last shot as the artifact;
        the check's last failure of the kinds given once time is up."""
        deadline = time.monotonic() + SETTLE_SECONDS
        while True:
            shot = self.session.screenshot(window)
            try:
                check(shot)
                failure = None
            except failures as error:
                failure = error
            if failure is None or time.monotonic() > deadline:
                shot.save_png(os.path.join(ARTIFACTS, artifact))
                if failure is not None:
                    raise failure
                return
            time.sleep(POLL_SECONDS)


class ProgramTestCase(ProgramSteps, unittest.TestCase):
    """A test case whose every test starts the program in a session of SESSION."""

    SESSION = AtspiSession

    def setUp(self):
        self.start(self.SESSION)
