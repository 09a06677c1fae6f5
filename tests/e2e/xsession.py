"""A private X display with the program in it, driven like a user.

Starts Xvfb on a free display with a window manager (Openbox) in it, as on a
user's desktop, starts the program there, finds its window, types keys with
xdotool and reads the window's pixels through xwd. With
KURVINEL_E2E_WINDOW_MANAGER=none the display has no window manager: windows
then have no frame, and what a frame changes shows by the difference.
"""

import os
import random
import select
import struct
import subprocess
import time
import zlib

from processes import Processes

DISPLAY_NUMBERS = range(100, 30000)
XVFB_ATTEMPTS = 10
XVFB_TIMEOUT = 15.0
X_CLIENT_ATTEMPTS = 3
WINDOW_MANAGER_VARIABLE = "KURVINEL_E2E_WINDOW_MANAGER"
NO_WINDOW_MANAGER = "none"
WINDOW_MANAGER_TIMEOUT = 15.0
POLL_SECONDS = 0.05


def also_without_window_manager(test):
    """Marks a test case that the suite runs once more on a bare display."""
    return test


class Screenshot:
    """The pixels of one window as xwd wrote them (ZPixmap, 24 or 32 bits a pixel)."""

    def __init__(self, data):
        header = struct.unpack(">25I", data[:100])
        header_size = header[0]
        self.width, self.height = header[4], header[5]
        byte_order, bits_per_pixel, self.bytes_per_line = header[7], header[11], header[12]
        colours = header[19]
        if bits_per_pixel not in (24, 32) or byte_order != 0:
            raise ValueError("unexpected xwd layout: %d bits, byte order %d" % (bits_per_pixel, byte_order))
        # The root window of a 24-bit screen is said to have 24 bits a pixel, yet each takes 32.
        self.bytes_per_pixel = 4 if self.bytes_per_line >= 4 * self.width else 3
        self.pixels = data[header_size + 12 * colours:]

    def pixel(self, x, y):
        """(red, green, blue) at column x, row y."""
        offset = y * self.bytes_per_line + self.bytes_per_pixel * x
        blue, green, red = self.pixels[offset], self.pixels[offset + 1], self.pixels[offset + 2]
        return (red, green, blue)

    def row(self, y):
        return [self.pixel(x, y) for x in range(self.width)]

    def save_png(self, path):
        raw = bytearray()
        for y in range(self.height):
            raw.append(0)
            for x in range(self.width):
                raw.extend(self.pixel(x, y))

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n")
            out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            out.write(chunk(b"IDAT", zlib.compress(bytes(raw))))
            out.write(chunk(b"IEND", b""))


class XSession:
    """Xvfb plus the program; end() stops only the processes it started."""

    def __init__(self, program, width=1280, height=1024):
        self.processes = Processes()
        try:
            self.display = self._start_xvfb(width, height)
            self.env = dict(os.environ, DISPLAY=self.display, QT_QPA_PLATFORM="xcb")
            self.env.pop("QT_QPA_PLATFORM_PLUGIN_PATH", None)
            self.window_manager = os.environ.get(WINDOW_MANAGER_VARIABLE, "openbox") != NO_WINDOW_MANAGER
            if self.window_manager:
                self._start_window_manager()
            self.prepare()
            self.program = self.processes.start([program], env=self.env)
            self.started()
        except BaseException:
            self.end()
            raise

    def _start_xvfb(self, width, height):
        """Starts Xvfb on a display of its own and returns the display's name once it serves.

        The number is chosen here rather than by Xvfb: Xvfb servers that look for a
        free number at the same moment can take each other's socket, while a server
        given its number locks it before it touches any socket, so the loser of a
        clash only fails, and another number is tried.
        """
        for _ in range(XVFB_ATTEMPTS):
            number = str(random.choice(DISPLAY_NUMBERS))
            read_end, write_end = os.pipe()
            try:
                xvfb = self.processes.start(
                    ["Xvfb", ":" + number, "-displayfd", str(write_end), "-screen", "0",
                     "%dx%dx24" % (width, height), "-nolisten", "tcp"],
                    pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            finally:
                os.close(write_end)
            with os.fdopen(read_end) as ready:
                if not select.select([ready], [], [], XVFB_TIMEOUT)[0]:
                    raise TimeoutError("Xvfb on :%s was not ready within %g s" % (number, XVFB_TIMEOUT))
                reported = ready.readline().strip()
            if reported == number:
                return ":" + number
            xvfb.wait(timeout=XVFB_TIMEOUT)
        raise RuntimeError("Xvfb found no free display in %d attempts" % XVFB_ATTEMPTS)

    def _start_window_manager(self):
        """Starts Openbox and returns once it manages the display's windows.

        A window manager says so by the property _NET_SUPPORTING_WM_CHECK on the
        root window; until then a window the program maps would stay unframed.
        """
        self.processes.start(["openbox", "--sm-disable"], env=self.env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + WINDOW_MANAGER_TIMEOUT
        while "window id" not in self.run_x_client(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]).decode():
            if time.monotonic() > deadline:
                raise TimeoutError("Openbox did not manage the display within %g s" % WINDOW_MANAGER_TIMEOUT)
            time.sleep(POLL_SECONDS)

    def prepare(self):
        """Runs after the display is up and before the program starts; self.env is its environment."""

    def started(self):
        """Runs once the program has been started."""

    def check_running(self):
        if self.program.poll() is not None:
            raise RuntimeError("the program ended with status %d" % self.program.returncode)

    def run_x_client(self, arguments):
        """Runs an X client to its end and returns what it wrote.

        Xvfb now and then drops a connection that opens while another client
        connects or leaves; such a client fails with "Can't open display" before
        it has done anything, and runs again.
        """
        attempts = 1
        while True:
            result = subprocess.run(arguments, env=self.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            if result.returncode == 0:
                return result.stdout
            message = result.stderr.decode(errors="replace")
            if "Can't open display" in message and attempts < X_CLIENT_ATTEMPTS:
                attempts += 1
                continue
            raise RuntimeError("%s failed with status %d: %s"
                               % (" ".join(arguments), result.returncode, message.strip()))

    def xdotool(self, *arguments):
        return self.run_x_client(["xdotool", *arguments]).decode()

    def pointer(self):
        """(x, y) of the pointer on the screen."""
        where = dict(line.split("=", 1) for line in self.xdotool("getmouselocation", "--shell").split())
        return int(where["X"]), int(where["Y"])

    def find_window(self, title, timeout=30.0):
        """The id of the visible window with this title, looked for through one connection.

        A window that goes away while xdotool walks the tree (a dialog's frame
        under the window manager) fails the search with BadWindow: look again.
        """
        deadline = time.monotonic() + timeout
        while True:
            left = deadline - time.monotonic()
            try:
                found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", title],
                                       env=self.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                       text=True, timeout=max(left, 0.1))
            except subprocess.TimeoutExpired:
                self.check_running()
                raise TimeoutError("no window named %r within %g s" % (title, timeout)) from None
            if found.returncode == 0 and found.stdout.split():
                return found.stdout.split()[0]
            if "BadWindow" not in found.stderr or time.monotonic() >= deadline:
                raise RuntimeError("xdotool search for %r failed: %s" % (title, found.stderr.strip()))

    def client_area(self, window):
        """(x, y, width, height) of the window's client area on the screen, frame left out."""
        lines = self.run_x_client(["xwininfo", "-id", window]).decode().splitlines()
        fields = dict(line.strip().split(":", 1) for line in lines if ":" in line)

        def number(name):
            return int(fields[name].strip())
        return (number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
                number("Height"))

    def program_window(self, title, timeout=30.0):
        """The id of the program's visible window with this title.

        Looked for among the program's own windows by the title they give in
        UTF-8 (_NET_WM_NAME): xdotool's own search by name reads the older
        WM_NAME, which cannot hold a Russian title.
        """
        deadline = time.monotonic() + timeout
        while True:
            self.check_running()
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.program.pid)],
                                   env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
            for window in found.stdout.split():
                if self.window_title(window) == title:
                    return window
            if time.monotonic() > deadline:
                raise TimeoutError("no window of the program named %r within %g s" % (title, timeout))
            time.sleep(POLL_SECONDS)

    def window_title(self, window):
        """The window's title as it gives it in UTF-8, or None while it has none."""
        result = subprocess.run(["xprop", "-id", window, "-notype", "_NET_WM_NAME"],
                                env=dict(self.env, LC_ALL="C.UTF-8"), stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL)
        line = result.stdout.decode("utf-8", errors="replace").strip()
        prefix = '_NET_WM_NAME = "'
        if result.returncode != 0 or not line.startswith(prefix) or not line.endswith('"'):
            return None
        return line[len(prefix):-1]

    def frame_extents(self, window):
        """(left, right, top, bottom) of the frame the window manager drew round the window,
        all 0 without one."""
        result = subprocess.run(["xprop", "-id", window, "-notype", "_NET_FRAME_EXTENTS"], env=self.env,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        if result.returncode != 0 or "=" not in result.stdout:
            return (0, 0, 0, 0)
        return tuple(int(value) for value in result.stdout.split("=", 1)[1].split(","))

    def keys(self, window, *keys):
        """Types keys into the window; keys after the first go wherever the focus went."""
        self.xdotool("windowfocus", "--sync", window)
        for key in keys:
            self.xdotool("key", key)
            time.sleep(0.3)

    def screenshot(self, window=None):
        """The window's pixels, or the whole screen's without a window."""
        target = ["-root"] if window is None else ["-id", window]
        return Screenshot(self.run_x_client(["xwd", "-silent", *target]))

    def wait_for_exit(self, timeout=15.0):
        return self.program.wait(timeout=timeout)

    def end(self):
        self.processes.end()
