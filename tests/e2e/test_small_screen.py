"""The main window on a 1024 × 768 screen, under a window manager's frame.

The window is 1032 px wide, wider than the screen: it keeps its size, its frame
stands at the screen's left edge and its title bar on the screen, where a
centred window would stand 4 px past the left edge.
"""

import sys
import time
import unittest

from xsession import XSession
from captions import MAIN_WINDOW
from programsteps import PROGRAM

SCREEN_WIDTH = 1024
SCREEN_HEIGHT = 768
MAIN_WINDOW_WIDTH = 1032
# The program places the window before the frame exists, leaving this much room
# for a frame's left border: the frame's left edge stands within it of the screen's.
FRAME_ALLOWANCE = 4
FRAME_TIMEOUT = 15.0
POLL_SECONDS = 0.1


class SmallScreenTest(unittest.TestCase):
    def setUp(self):
        self.session = XSession(PROGRAM, width=SCREEN_WIDTH, height=SCREEN_HEIGHT)
        self.addCleanup(self.session.end)

    def framed(self, window):
        """The frame's extents once the window manager has framed the window."""
        deadline = time.monotonic() + FRAME_TIMEOUT
        while True:
            extents = self.session.frame_extents(window)
            if extents[2] > 0:
                return extents
            if time.monotonic() > deadline:
                self.fail("the window manager gave the main window no frame")
            time.sleep(POLL_SECONDS)

    def test_main_window_keeps_its_size_with_its_title_bar_on_the_screen(self):
        window = self.session.program_window(MAIN_WINDOW)
        left, _, top, _ = self.framed(window)
        x, y, width, _ = self.session.client_area(window)
        self.assertEqual(width, MAIN_WINDOW_WIDTH)
        self.assertGreaterEqual(x - left, 0)
        self.assertLessEqual(x - left, FRAME_ALLOWANCE)
        self.assertGreaterEqual(y - top, 0)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[1:])
