"""The real window at twice the size (QT_SCALE_FACTOR=2) under Xvfb.

The window and its text come out twice as large, and the algebraic field is
shown at a whole scale without smoothing: each of its pixels is a 2 x 2 square
of exactly that pixel's colour. The field is saved through "Сохранить как..."
(the picture the searches read, at its own size), chosen from the menu and
filled in through AT-SPI, and the screenshot is checked against it pixel for
pixel.
"""

import os
import struct
import tempfile
import time
import unittest

from atspisession import AtspiSession
from captions import MAIN_WINDOW
from programsteps import ProgramTestCase

SCALE = 2
WINDOW_SIZE = (1032, 746)
FIELD_SIZE = (638, 579)
SAVE_DIALOG = "Сохранить рисунок"
BLACK = (0, 0, 0)
SAVE_TIMEOUT = 30.0
POLL_SECONDS = 0.05


class ScaledSession(AtspiSession):
    """The program on a screen large enough for its window at twice the size."""

    def __init__(self, program):
        super().__init__(program, width=2400, height=1800)

    def prepare(self):
        super().prepare()
        self.env["QT_SCALE_FACTOR"] = str(SCALE)


def read_bmp(path):
    """(width, height, rows of (red, green, blue)) of an uncompressed 24- or 32-bit bitmap."""
    with open(path, "rb") as picture:
        data = picture.read()
    if data[:2] != b"BM":
        raise ValueError("%s is no bitmap" % path)
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height, _, bits, compression = struct.unpack_from("<iiHHI", data, 18)
    if bits not in (24, 32) or compression not in (0, 3):
        raise ValueError("unexpected bitmap layout: %d bits, compression %d" % (bits, compression))
    step = bits // 8
    stride = (width * step + 3) // 4 * 4
    rows = []
    for y in range(abs(height)):
        stored = abs(height) - 1 - y if height > 0 else y
        start = offset + stored * stride
        rows.append([(data[start + step * x + 2], data[start + step * x + 1], data[start + step * x])
                     for x in range(width)])
    return width, abs(height), rows


def longest_black_run(rows):
    """(row, first column, length) of the longest black horizontal run: the field's x axis."""
    best = (0, 0, 0)
    for y, row in enumerate(rows):
        run = 0
        for x, colour in enumerate(row):
            run = run + 1 if colour == BLACK else 0
            if run > best[2]:
                best = (y, x - run + 1, run)
    return best


class HighDensityTest(ProgramTestCase):
    SESSION = ScaledSession

    def setUp(self):
        super().setUp()
        self.window = self.session.find_window(MAIN_WINDOW)
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = folder.name

    def window_size(self, window):
        shape = self.session.xdotool("getwindowgeometry", "--shell", window)
        values = dict(line.split("=", 1) for line in shape.split())
        return int(values["WIDTH"]), int(values["HEIGHT"])

    def save_field(self, name):
        """"Сохранить как..." from the menu "Поле"; the name goes into the box the dialog
        focuses, and its default button saves."""
        self.main.choose("Поле", "Сохранить как...")
        dialog = self.session.window(SAVE_DIALOG)
        path = os.path.join(self.folder, name)
        dialog.focused_box().set_text(path)
        dialog.default_button().press()
        # The picture is written aside and renamed when complete, so once it is there it is whole.
        written = path + ".bmp"
        deadline = time.monotonic() + SAVE_TIMEOUT
        while not os.path.exists(written):
            self.session.check_running()
            if time.monotonic() > deadline:
                self.fail("no picture was written at %s" % written)
            time.sleep(POLL_SECONDS)
        return written

    def check_squares(self, shot, field):
        """The field in the screenshot: its x axis twice as long, each pixel a square of its colour."""
        width, height, rows = field
        field_row, field_column, field_run = longest_black_run(rows)
        shot_rows = [shot.row(y) for y in range(shot.height)]
        shot_row, shot_column, shot_run = longest_black_run(shot_rows)
        self.assertEqual(shot_run, SCALE * field_run, "the x axis is twice as long")
        left, top = shot_column - SCALE * field_column, shot_row - SCALE * field_row
        self.assertGreaterEqual(left, 0)
        self.assertGreaterEqual(top, 0)
        self.assertLessEqual(left + SCALE * width, shot.width)
        self.assertLessEqual(top + SCALE * height, shot.height)

        wrong = []
        for y in range(height):
            for x in range(width):
                for dy in range(SCALE):
                    seen = shot_rows[top + SCALE * y + dy][left + SCALE * x:left + SCALE * (x + 1)]
                    if seen != [rows[y][x]] * SCALE:
                        wrong.append((x, y, rows[y][x], seen))
        self.assertEqual(wrong[:5], [], "%d field pixels are not squares of their colour" % len(wrong))

    def test_field_pixels_become_squares_of_one_colour(self):
        self.assertEqual(self.window_size(self.window), (SCALE * WINDOW_SIZE[0], SCALE * WINDOW_SIZE[1]))
        field = read_bmp(self.save_field("field"))
        self.assertEqual(field[:2], FIELD_SIZE, "the saved field keeps its own pixels")

        self.settled_screenshot(self.window, lambda shot: self.check_squares(shot, field),
                                "e2e_hidpi_window.png")


if __name__ == "__main__":
    unittest.main()
