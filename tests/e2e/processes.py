"""The processes one end-to-end test started, ended by their ids.

The test process becomes a child subreaper, so that whatever its processes
start in turn (a bus daemon run by a launcher, a service that a bus activates)
stays below it even when its own parent has gone; everything below the test
process is therefore the test's own, and end() stops exactly that. Each
process is started through setpriv with a parent-death signal as well, so that
it goes down with the test even when the test itself is killed.
"""

import ctypes
import os
import signal
import subprocess
import time

PR_SET_CHILD_SUBREAPER = 36
GRACE_SECONDS = 5.0
POLL_SECONDS = 0.02


def _become_subreaper():
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        raise OSError(ctypes.get_errno(), "prctl(PR_SET_CHILD_SUBREAPER) failed")


def _stat(pid):
    """(parent id, state) of a process, or None when it is gone."""
    try:
        with open("/proc/%d/stat" % pid) as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
    except (FileNotFoundError, ProcessLookupError, IndexError):
        return None
    return int(fields[1]), fields[0]


def _descendants(root):
    """{pid: (parent id, state)} of every process below root."""
    stats, children = {}, {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            stat = _stat(int(entry))
            if stat is not None:
                stats[int(entry)] = stat
                children.setdefault(stat[0], []).append(int(entry))
    below, pending = {}, [root]
    while pending:
        for pid in children.get(pending.pop(), []):
            if pid not in below:
                below[pid] = stats[pid]
                pending.append(pid)
    return below


class Processes:
    """Starts processes and ends exactly those, with everything they started."""

    def __init__(self):
        _become_subreaper()
        self.started = []

    def start(self, arguments, **options):
        process = subprocess.Popen(["setpriv", "--pdeathsig", "TERM", "--", *arguments], **options)
        self.started.append(process)
        return process

    def end(self):
        """Ends the started processes, the last started first, then whatever they left behind."""
        for process in reversed(self.started):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=GRACE_SECONDS)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.started.clear()
        self._end_left_behind()

    @staticmethod
    def _end_left_behind():
        """Processes that our processes started and that came to us when their parents ended."""
        own = os.getpid()
        deadline = time.monotonic() + GRACE_SECONDS
        signalled = set()
        while True:
            left = _descendants(own)
            if not left:
                return
            if time.monotonic() > deadline + GRACE_SECONDS:
                raise RuntimeError("processes that would not end: %s" % sorted(left))
            for pid, (parent, state) in left.items():
                if state in ("Z", "X"):
                    if parent == own:
                        try:
                            os.waitpid(pid, os.WNOHANG)
                        except ChildProcessError:
                            pass
                    continue
                number = signal.SIGKILL if time.monotonic() > deadline else signal.SIGTERM
                if number == signal.SIGKILL or pid not in signalled:
                    try:
                        os.kill(pid, number)
                    except ProcessLookupError:
                        pass
                    signalled.add(pid)
            time.sleep(POLL_SECONDS)
