"""The program in a private X display, read and driven like a screen reader does.

Beside Xvfb the session runs a private D-Bus session bus and the AT-SPI bus
launcher in it, starts the program with its accessibility bridge on, and reads
its windows through pyatspi: buttons are pressed through their action, edit
boxes get their text through the editable-text interface, labels give their
text as their name (or as their description, where the program names a label
itself). Clicks with modifier keys go through xdotool at the place that AT-SPI
reports for the control.

pyatspi is imported only once the bus variables are set: the library finds its
bus when it is first used and keeps it, so one process holds one session and
each test runs in a process of its own. Every wait has a timeout and fails with
what the program was showing at that moment.
"""

import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time
import warnings

from xsession import XSession

LAUNCHER_PLACES = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher",
                   "/usr/lib/*/at-spi2-core/at-spi-bus-launcher", "/usr/lib/at-spi2/at-spi-bus-launcher")
A11Y_BUS_NAME = "org.a11y.Bus"
BUS_TIMEOUT = 10.0
WINDOW_TIMEOUT = 15.0
POLL_SECONDS = 0.05
LOG_TAIL_CHARACTERS = 2000


def find_bus_launcher():
    for pattern in LAUNCHER_PLACES:
        for path in sorted(glob.glob(pattern)):
            if os.access(path, os.X_OK):
                return path
    raise RuntimeError("at-spi-bus-launcher not found (Debian package at-spi2-core) in %s"
                       % ", ".join(LAUNCHER_PLACES))


class Control:
    """One accessible object of the program, with what a test reads from it."""

    def __init__(self, session, accessible):
        self.session = session
        self.accessible = accessible

    @property
    def name(self):
        return self.accessible.name or ""

    @property
    def role(self):
        return self.accessible.getRole()

    def showing(self):
        return self.accessible.getState().contains(self.session.atspi.STATE_SHOWING)

    def extents(self):
        """(x, y, width, height) on the screen."""
        box = self.accessible.queryComponent().getExtents(self.session.atspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    def place(self):
        """(x, y, width, height) in the client area of the control's parent."""
        x, y, width, height = self.extents()
        parent_x, parent_y, _, _ = Control(self.session, self.accessible.parent).extents()
        return x - parent_x, y - parent_y, width, height

    def controls(self):
        """Every control below this one, depth first in the program's order."""
        found = []
        pending = [child for child in self.accessible if child is not None]
        pending.reverse()
        while pending:
            accessible = pending.pop()
            found.append(Control(self.session, accessible))
            children = [child for child in accessible if child is not None]
            pending.extend(reversed(children))
        return found

    def find(self, condition, what, timeout=WINDOW_TIMEOUT):
        """Waits for the first showing control below this one that meets the condition."""
        def probe():
            self.accessible.clear_cache()
            matching = (control for control in self.controls() if control.showing() and condition(control))
            return next(matching, None)
        try:
            return self.session.wait_for(what, probe, timeout)
        except TimeoutError as error:
            raise LookupError("%s\n%r shows:\n%s" % (error, self.name, self.describe())) from None

    def button(self, caption):
        return self.find(lambda control: control.role == self.session.atspi.ROLE_PUSH_BUTTON
                         and control.name == caption, "button %r" % caption)

    def edit_box_at(self, place):
        """The showing edit box at (x, y, width, height) of its parent's client area."""
        return self.find(lambda control: control.is_edit_box() and control.place() == place,
                         "edit box at %r" % (place,))

    def is_edit_box(self):
        return self.role in self.session.edit_roles

    def text(self):
        """What a label shows: its description where the program gives the label a name of its
        own (a line of the roots dialog is named "Корень 1" and describes its root), else its name."""
        return self.accessible.description or self.name

    def labels(self):
        """Texts of the showing labels, top to bottom."""
        found = [control for control in self.controls()
                 if control.showing() and control.role == self.session.atspi.ROLE_LABEL]
        found.sort(key=lambda control: (control.extents()[1], control.extents()[0]))
        return [control.text() for control in found]

    def choose(self, *captions):
        """Presses the menu items along the captions, each found in the menu that the one before opened."""
        menu = self
        for caption in captions:
            menu = menu.find(lambda control: control.role == self.session.atspi.ROLE_MENU_ITEM
                             and control.name == caption, "menu item %r" % caption)
            menu.press()

    def press(self):
        """Presses a button or menu item the way its own action does."""
        if not self.accessible.queryAction().doAction(0):
            raise RuntimeError("%r refused its action" % self.name)

    def set_text(self, text):
        if not self.accessible.queryEditableText().setTextContents(text):
            raise RuntimeError("the edit box refused the text %r" % text)

    def click(self, *modifiers):
        """Left-clicks the middle of the control with the given modifier keys held (e.g. "shift")."""
        x, y, width, height = self.extents()
        arguments = ["mousemove", "--sync", str(x + width // 2), str(y + height // 2)]
        for modifier in modifiers:
            arguments += ["keydown", modifier]
        arguments += ["click", "1"]
        for modifier in reversed(modifiers):
            arguments += ["keyup", modifier]
        self.session.xdotool(*arguments)

    def describe(self):
        """The showing controls below this one, each at its place in its parent's client area."""
        lines = []
        for control in self.controls():
            if control.showing():
                role = control.accessible.getRoleName()
                lines.append("  %s %r at %r" % (role, control.name, control.place()))
        return "\n".join(lines) or "  nothing"


class AtspiSession(XSession):
    """Xvfb, a private session bus with the AT-SPI bus, and the program; end() stops only those."""

    application = None
    log = None
    runtime_dir = None

    def prepare(self):
        if "pyatspi" in sys.modules:
            raise RuntimeError("pyatspi was imported before this session set up its buses; the library "
                               "keeps its first bus for good, so run each AT-SPI test in a process of its own")
        for variable in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "NO_AT_BRIDGE"):
            self.env.pop(variable, None)
        # pyatspi calls accessors that the library has deprecated, and the bindings' importer
        # warns on every import: neither says anything about the program.
        warnings.filterwarnings("ignore", category=DeprecationWarning, module=r"pyatspi\.")
        warnings.filterwarnings("ignore", category=ImportWarning, module=r"importlib\._bootstrap")
        self.runtime_dir = tempfile.mkdtemp(prefix="kurvinel-e2e-")
        self.env["XDG_RUNTIME_DIR"] = self.runtime_dir
        self.log_path = os.path.join(self.runtime_dir, "buses.log")
        self.log = open(self.log_path, "w")
        bus = self.processes.start(["dbus-daemon", "--session", "--nofork", "--print-address"],
                                   env=self.env, stdout=subprocess.PIPE, stderr=self.log, text=True)
        address = bus.stdout.readline().strip()
        bus.stdout.close()
        if not address:
            raise RuntimeError("dbus-daemon gave no address:\n" + self.log_tail())
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.processes.start([find_bus_launcher(), "--launch-immediately", "--a11y=1"], env=self.env,
                             stdout=self.log, stderr=self.log)
        accessibility_bus = self._accessibility_bus_address(address)
        # The program asks the session bus for the AT-SPI bus itself: Qt 6.4 never
        # registers its windows when it is handed the address in AT_SPI_BUS_ADDRESS.
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        os.environ.update(DISPLAY=self.display, DBUS_SESSION_BUS_ADDRESS=address,
                          AT_SPI_BUS_ADDRESS=accessibility_bus)
        import pyatspi
        self.atspi = pyatspi
        self.edit_roles = (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)
        # The first look at the desktop starts the registry, which opens a display
        # connection of its own: done now, it cannot meet the program's connection
        # at the server (see XSession.run_x_client).
        pyatspi.Registry.getDesktop(0).get_child_count()

    def _accessibility_bus_address(self, session_address):
        """Waits until the launcher owns its name on the session bus and returns the AT-SPI bus address."""
        from gi.repository import Gio, GLib
        connection = Gio.DBusConnection.new_for_address_sync(
            session_address,
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)
        try:
            deadline = time.monotonic() + BUS_TIMEOUT
            while not connection.call_sync(
                    "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
                    GLib.Variant("(s)", (A11Y_BUS_NAME,)), GLib.VariantType("(b)"),
                    Gio.DBusCallFlags.NONE, -1, None).unpack()[0]:
                if time.monotonic() > deadline:
                    raise TimeoutError("%s got no owner within %g s:\n%s" % (A11Y_BUS_NAME, BUS_TIMEOUT,
                                                                             self.log_tail()))
                time.sleep(POLL_SECONDS)
            return connection.call_sync(
                A11Y_BUS_NAME, "/org/a11y/bus", A11Y_BUS_NAME, "GetAddress", None, GLib.VariantType("(s)"),
                Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
        finally:
            connection.close_sync(None)

    def started(self):
        self.application = self.wait_for("the program on the accessibility bus", self._find_application)

    def _find_application(self):
        desktop = self.atspi.Registry.getDesktop(0)
        for application in desktop:
            if application is not None and application.get_process_id() == self.program.pid:
                return application
        return None

    def wait_for(self, what, probe, timeout=WINDOW_TIMEOUT):
        """Polls the probe until it gives something; an object that vanished meanwhile counts as not yet."""
        from gi.repository import GLib
        deadline = time.monotonic() + timeout
        last_error = None
        while True:
            self.check_running()
            try:
                found = probe()
            except GLib.Error as error:
                found, last_error = None, error
            if found:
                return found
            if time.monotonic() > deadline:
                reason = "" if last_error is None else " (%s)" % last_error.message
                raise TimeoutError("%s did not come within %g s%s; showing: %s"
                                   % (what, timeout, reason, self.describe_windows()))
            time.sleep(POLL_SECONDS)

    def describe_windows(self):
        from gi.repository import GLib
        try:
            return ", ".join(map(repr, self.window_names())) or "nothing"
        except GLib.Error as error:
            return "unreadable (%s)" % error.message

    def _showing_windows(self):
        self.application.clear_cache()
        windows = [Control(self, window) for window in self.application if window is not None]
        return [window for window in windows if window.showing()]

    def window_names(self):
        if self.application is None:
            return []
        return [window.name for window in self._showing_windows()]

    def window(self, caption, timeout=WINDOW_TIMEOUT):
        """Waits for the showing window with this caption."""
        def probe():
            return next((window for window in self._showing_windows() if window.name == caption), None)
        return self.wait_for("window %r" % caption, probe, timeout)

    def window_saying(self, text, timeout=WINDOW_TIMEOUT):
        """Waits for the showing window with a label of this text (a message box)."""
        def probe():
            for window in self._showing_windows():
                if text in window.labels():
                    return window
            return None
        return self.wait_for("window saying %r" % text, probe, timeout)

    def closed(self, caption, timeout=WINDOW_TIMEOUT):
        """Waits until no window with this caption shows."""
        self.wait_for("closing of %r" % caption, lambda: caption not in self.window_names(), timeout)

    def end(self):
        super().end()
        if self.log is not None:
            self.log.close()
        if self.runtime_dir is not None:
            shutil.rmtree(self.runtime_dir, ignore_errors=True)

    def log_tail(self):
        self.log.flush()
        with open(self.log_path) as log:
            return log.read()[-LOG_TAIL_CHARACTERS:]
