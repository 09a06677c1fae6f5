"""A private X display with the program in it, driven like a user.

Starts Xvfb on a free display, starts the program there, finds its window,
types keys with xdotool and reads the window's pixels through xwd.
"""

import os
import struct
import subprocess
import time
import zlib

from processes import Processes

POLL_SECONDS = 0.05


class Screenshot:
    """The pixels of one window as xwd wrote them (ZPixmap, 24 or 32 bits)."""

    def __init__(self, data):
        header = struct.unpack(">25I", data[:100])
        header_size = header[0]
        self.width, self.height = header[4], header[5]
        byte_order, bits_per_pixel, self.bytes_per_line = header[7], header[11], header[12]
        colours = header[19]
        if bits_per_pixel != 32 or byte_order != 0:
            raise ValueError("unexpected xwd layout: %d bits, byte order %d" % (bits_per_pixel, byte_order))
        self.pixels = data[header_size + 12 * colours:]

    def pixel(self, x, y):
        """(red, green, blue) at column x, row y."""
        offset = y * self.bytes_per_line + 4 * x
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
        read_end, write_end = os.pipe()
        try:
            self.processes.start(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % (width, height),
                 "-nolisten", "tcp"],
                pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        finally:
            os.close(write_end)
        with os.fdopen(read_end) as display_number:
            number = display_number.readline().strip()
        if not number:
            raise RuntimeError("Xvfb gave no display number")
        return ":" + number

    def prepare(self):
        """Runs after the display is up and before the program starts; self.env is its environment."""

    def started(self):
        """Runs once the program has been started."""

    def check_running(self):
        if self.program.poll() is not None:
            raise RuntimeError("the program ended with status %d" % self.program.returncode)

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *arguments], env=self.env, check=True,
                              stdout=subprocess.PIPE, text=True).stdout

    def find_window(self, title, timeout=30.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title], env=self.env,
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout.split()
            if found:
                return found[0]
            self.check_running()
            time.sleep(POLL_SECONDS)
        raise TimeoutError("no window named %r" % title)

    def keys(self, window, *keys):
        """Types keys into the window; keys after the first go wherever the focus went."""
        self.xdotool("windowfocus", "--sync", window)
        for key in keys:
            self.xdotool("key", key)
            time.sleep(0.3)

    def screenshot(self, window):
        data = subprocess.run(["xwd", "-silent", "-id", window], env=self.env, check=True,
                              stdout=subprocess.PIPE).stdout
        return Screenshot(data)

    def wait_for_exit(self, timeout=15.0):
        return self.program.wait(timeout=timeout)

    def end(self):
        self.processes.end()
