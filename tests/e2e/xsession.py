"""A private X display with the program in it, driven like a user.

Starts Xvfb on a free display, starts the program there, finds its window,
types keys with xdotool and reads the window's pixels through xwd.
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
        """The id of the visible window with this title, looked for through one connection."""
        try:
            found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", title],
                                   env=self.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                                   timeout=timeout)
        except subprocess.TimeoutExpired:
            self.check_running()
            raise TimeoutError("no window named %r within %g s" % (title, timeout)) from None
        if found.returncode != 0 or not found.stdout.split():
            raise RuntimeError("xdotool search for %r failed: %s" % (title, found.stderr.strip()))
        return found.stdout.split()[0]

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
