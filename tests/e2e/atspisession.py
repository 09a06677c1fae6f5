"""The program in a private X display, read and driven like a screen reader does.

Beside Xvfb the session runs a private D-Bus session bus and the AT-SPI bus
launcher in it, starts the program with its accessibility bridge on, and reads
its windows through pyatspi: buttons are pressed through their action, edit
boxes get their text through the editable-text interface, labels give their
text as their name (or as their description, where the program names a label
itself). Clicks with modifier keys and right clicks go through xdotool at the
place that AT-SPI reports for the control. A popup menu is no child of any
window on the bus; the session learns of it from the event the program sends
when it shows.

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
LEFT_BUTTON = 1
RIGHT_BUTTON = 3
ACTION_INTERFACE = "org.a11y.atspi.Action"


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

    def named_box(self, name):
        """The showing edit box that the program names so."""
        return self.find(lambda control: control.is_edit_box() and control.name == name,
                         "edit box %r" % name)

    def named_box_at(self, name, place):
        """The showing edit box at its place; a box the program has named must bear this name."""
        return self.find(lambda control: control.is_edit_box() and control.place() == place
                         and control.name in ("", name), "edit box %r at %r" % (name, place))

    def focused_box(self):
        """The showing edit box that has the keyboard focus."""
        focused = self.session.atspi.STATE_FOCUSED
        return self.find(lambda control: control.is_edit_box()
                         and control.accessible.getState().contains(focused), "the focused edit box")

    def default_button(self):
        """The showing button that Enter would press."""
        default = self.session.atspi.STATE_IS_DEFAULT
        return self.find(lambda control: control.role == self.session.atspi.ROLE_PUSH_BUTTON
                         and control.accessible.getState().contains(default), "the default button")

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
        """Presses the menu items along the captions, each found in the menu that the one before
        opened, and gives the last item.

        The program runs a menu item's action before it answers the call, so an item
        that opens a modal dialog would answer only once the dialog is closed: the
        last item's action is sent without waiting for the answer, and the caller
        waits for what the item does.
        """
        item = self
        for number, caption in enumerate(captions, 1):
            item = item.find(lambda control: control.role == self.session.atspi.ROLE_MENU_ITEM
                             and control.name == caption, "menu item %r" % caption)
            if number < len(captions):
                item.press()
            else:
                self.session.send_action(item.accessible)
        return item

    def press(self):
        """Presses a button or menu item the way its own action does."""
        if not self.accessible.queryAction().doAction(0):
            raise RuntimeError("%r refused its action" % self.name)

    def set_text(self, text):
        if not self.accessible.queryEditableText().setTextContents(text):
            raise RuntimeError("the edit box refused the text %r" % text)

    def click(self, *modifiers, button=LEFT_BUTTON):
        """Clicks the middle of the control with the given modifier keys held (e.g. "shift")."""
        x, y, width, height = self.extents()
        target = (x + width // 2, y + height // 2)
        arguments = []
        # --sync waits until the pointer has moved, which it never does when it is there already.
        if self.session.pointer() != target:
            arguments += ["mousemove", "--sync", str(target[0]), str(target[1])]
        for modifier in modifiers:
            arguments += ["keydown", modifier]
        arguments += ["click", str(button)]
        for modifier in reversed(modifiers):
            arguments += ["keyup", modifier]
        self.session.xdotool(*arguments)

    def popup_menu(self):
        """Right-clicks the control and gives the popup menu that opens."""
        return self.session.popup_menu(lambda: self.click(button=RIGHT_BUTTON),
                                       "the menu of %r" % self.name)

    def checked(self):
        return self.accessible.getState().contains(self.session.atspi.STATE_CHECKED)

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
    action_bus = None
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
        # The program learns at its start which events a client listens to, so
        # the listener is there before it: every popup menu that shows is heard.
        self.shown_popups = []
        pyatspi.Registry.registerEventListener(self._heard_showing, "object:state-changed:showing")
        self.action_bus = self._connect(accessibility_bus)

    @staticmethod
    def _connect(address):
        from gi.repository import Gio
        flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
        return Gio.DBusConnection.new_for_address_sync(address, flags, None, None)

    def _accessibility_bus_address(self, session_address):
        """Waits until the launcher owns its name on the session bus and returns the AT-SPI bus address."""
        from gi.repository import Gio, GLib
        connection = self._connect(session_address)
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

    def _heard_showing(self, event):
        from gi.repository import GLib
        try:
            if event.detail1 and event.source.getRole() == self.atspi.ROLE_POPUP_MENU:
                self.shown_popups.append(Control(self, event.source))
        except GLib.Error:
            pass  # gone before it was heard: nothing to choose from

    def _dispatch_events(self):
        """Hands the events that have come in to their listeners."""
        from gi.repository import GLib
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass

    def popup_menu(self, open_menu, what):
        """Runs the gesture that opens a popup menu and waits for the menu to show."""
        self._dispatch_events()
        self.shown_popups.clear()
        open_menu()

        def probe():
            self._dispatch_events()
            for menu in self.shown_popups:
                menu.accessible.clear_cache()
            return next((menu for menu in self.shown_popups if menu.showing()), None)
        return self.wait_for(what, probe)

    def close_popup(self, menu):
        """Closes a popup menu with Esc: an item chosen through its action leaves the menu
        open, where a click on the item would have closed it."""
        self.xdotool("key", "Escape")

        def closed():
            menu.accessible.clear_cache()
            return not menu.showing()
        self.wait_for("closing of %r" % menu.name, closed)

    def send_action(self, accessible):
        """Asks for the accessible object's first action without waiting for the program's answer."""
        from gi.repository import Gio, GLib
        message = Gio.DBusMessage.new_method_call(accessible.app.bus_name, accessible.path, ACTION_INTERFACE,
                                                  "DoAction")
        message.set_body(GLib.Variant("(i)", (0,)))
        message.set_flags(Gio.DBusMessageFlags.NO_REPLY_EXPECTED)
        self.action_bus.send_message(message, Gio.DBusSendMessageFlags.NONE)
        self.action_bus.flush_sync(None)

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
        if self.action_bus is not None:
            self.action_bus.close_sync(None)
        super().end()
        if self.log is not None:
            self.log.close()
        if self.runtime_dir is not None:
            shutil.rmtree(self.runtime_dir, ignore_errors=True)

    def log_tail(self):
        self.log.flush()
        with open(self.log_path) as log:
            return log.read()[-LOG_TAIL_CHARACTERS:]
