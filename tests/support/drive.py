"""Drives the real program from Python: a `Program` is one `kavrel-drive -` process, offscreen, with a settings directory
of its own and, where one is given, a file on its command line. Steps go to it one line at a time; `look` sends a
`print` step and returns its answer, parsed from JSON. A step that the program could not do ends the process (the
driver prints the line and what is on screen, and exits 1): the next look then raises `Ended`, which carries what the
driver said. `stations` makes settings directories for several programs that share one file.

A look waits until every step sent before it has been done, since a `print` runs only when the program waits for input
again: `do` is a step followed by such a look, so that the caller knows the step is over."""

import json
import os
import select
import signal
import subprocess
import time
from pathlib import Path


class Ended(Exception):
    """The process ended before it answered: a step failed (status 1, with the driver's account), it died, or it hung."""

    def __init__(self, program, status, said):
        self.program, self.returned, self.said = program, status, said
        how = f"exited with status {status}" if status is not None and status >= 0 else \
            "hung" if status is None else f"was killed by signal {-status}"
        super().__init__(f"{program.name} {how}\n{said}".rstrip())


def binary_folder():
    """Where kavrel-drive is: $BIN, as journeys are given it, else the release build beside this source tree."""
    folder = os.environ.get("BIN")
    return Path(folder) if folder else Path(__file__).resolve().parents[2] / "build" / "release" / "bin"


def settings(folder, multi_user=False, extra=""):
    """Makes a settings directory (for XDG_CONFIG_HOME) with the program's INI file, for a station of a shared file when
    `multi_user`; `extra` is more INI text. Returns the directory."""
    folder = Path(folder).resolve()
    (folder / "kavrel").mkdir(parents=True, exist_ok=True)
    text = "[Network]\nMulti User=1\nFile Access=1\n" if multi_user else ""
    (folder / "kavrel" / "KAVREL.INI").write_text(text + extra)
    return folder


class Program:
    """One running kavrel-drive. `settings` is its XDG_CONFIG_HOME; `file` goes on its command line; it works in
    `folder` (the settings directory's parent by default). Each answer waits at most `timeout` seconds."""

    def __init__(self, settings, file=None, name="program", folder=None, timeout=120, env=None):
        self.name, self.timeout = name, timeout
        self.settings = Path(settings).resolve()
        self.folder = Path(folder or self.settings.parent).resolve()
        self.log = self.folder / f"{name}.stderr"
        self.sent = []  # every line sent, for the account of a failure
        environment = dict(os.environ)
        for variable in ("QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"):
            environment.pop(variable, None)
        environment.update(XDG_CONFIG_HOME=str(self.settings), LC_ALL="C.UTF-8")
        environment.update(env or {})
        command = [str(binary_folder() / "kavrel-drive"), "-"] + ([str(file)] if file else [])
        self._stderr = open(self.log, "wb")
        self.process = subprocess.Popen(command, cwd=self.folder, env=environment, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=self._stderr, start_new_session=True)
        self._pending = b""
        self.returned = None  # the exit status, once it has ended

    # --- steps ---

    def send(self, *lines):
        """Sends steps without waiting for them."""
        for line in lines:
            assert "\n" not in line, line
            self.sent.append(line)
            try:
                self.process.stdin.write(line.encode() + b"\n")
                self.process.stdin.flush()
            except (BrokenPipeError, ValueError):
                raise self._ended() from None

    def look(self, what):
        """The answer of `print WHAT`, once every step before it is done."""
        self.send(f"print {what}")
        return json.loads(self._line())

    def do(self, *lines):
        """Sends steps and waits until they are done."""
        self.send(*lines)
        self.look("elapsed")

    def hold(self, items=0):
        """Lets the long work that the steps sent so far began go on for `items` more of its items, then keeps it at a
        pump: the program reads its next step there and waits until one is sent, so that another station acts at a
        defined point of the work. Returns once it is held there, or at once when the work ended earlier."""
        self.send(*["during shell true"] * items, "during print elapsed")
        self._line()

    # what is on screen
    def box(self):
        return self.look("box")

    def dialog(self):
        return self.look("dialog")

    def status(self):
        return self.look("status")

    def pane(self, n):
        return self.look(f"pane {n}")

    def document(self):
        return self.look("document")

    # --- the process ---

    @property
    def alive(self):
        return self.returned is None and self.process.poll() is None

    def finish(self):
        """Ends the script (the program leaves without saving) and returns the status; raises Ended unless it is 0."""
        if self.returned is None:
            try:
                self.process.stdin.close()
            except BrokenPipeError:
                pass
            self._wait(self.timeout)
        if self.returned != 0:
            raise self._ended()
        return self.returned

    def kill(self):
        """Ends the process at once, as a crash would."""
        if self.returned is None:
            try:
                os.killpg(self.process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self._wait(30)

    def said(self):
        """What the process wrote on its standard error so far."""
        if not self._stderr.closed:
            self._stderr.flush()
        return self.log.read_bytes().decode(errors="replace")

    def _wait(self, seconds):
        try:
            self.returned = self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()
            self.returned = None
            raise Ended(self, None, self.said()) from None
        finally:
            self._close()

    def _close(self):
        for stream in (self.process.stdin, self.process.stdout):
            try:
                stream.close()
            except (BrokenPipeError, OSError):
                pass
        self._stderr.close()

    def _ended(self):
        if self.returned is None and self.process.poll() is None:
            self._wait(self.timeout)
        elif self.returned is None:
            self.returned = self.process.returncode
            self._close()
        return Ended(self, self.returned, self.said())

    def _line(self):
        deadline = time.monotonic() + self.timeout
        while b"\n" not in self._pending:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.process.stdout], [], [], left)[0]:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait()
                self._close()
                raise Ended(self, None, f"no answer to {self.sent[-1]!r} within {self.timeout} s\n{self.said()}")
            chunk = os.read(self.process.stdout.fileno(), 65536)
            if not chunk:
                raise self._ended()
            self._pending += chunk
        line, _, self._pending = self._pending.partition(b"\n")
        return line.decode()

    def __enter__(self):
        return self

    def __exit__(self, *failure):
        self.kill()


def stations(folder, names, **extra):
    """Settings directories for programs that share one file, one for each name, below `folder`."""
    return {name: settings(Path(folder) / name, multi_user=True, **extra) for name in names}
