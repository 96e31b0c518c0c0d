"""Several stations on one file, at random: two writers add documents, grow them (so that their records move) and
delete them, while a station that opened the file read only steps about and counts; now and then a writer is killed
at one of the writes of a save, and starts again. A count runs while the writers go on, and is held against the
documents that the file held from its start to its end: those there throughout are counted once, and no more are
counted than were there at all. At the end, in the file as an independent reader finds it: every save that a station
was told of, once, with its last text (a save that was killed may have landed or not); every station could go on."""

import re
import sys

import drive
import explore
import kavfile
from explore import Fault

SEEDS = [3, 4, 8, 10]
COUNT = 40
WRITERS = ["w1", "w2"]
VERBS = [("add", 5), ("grow", 4), ("delete", 2), ("count", 3), ("walk", 2), ("kill", 1)]
DOC_OF = re.compile(r"Doc (\d+) of (\d+)")


def plan(rng, count):
    steps = [["setup", rng.randrange(2, 8)]]
    verbs, weights = zip(*VERBS)
    for _ in range(count):
        verb = rng.choices(verbs, weights)[0]
        writer = rng.choice(WRITERS)
        if verb == "grow":
            steps.append([verb, writer, rng.choice([1, 8, 30])])
        elif verb == "kill":
            steps.append([verb, writer, rng.randrange(1, 5), rng.choice(["add", "grow", "delete"])])
        elif verb == "count":
            steps.append([verb, rng.choice(["r", *(w for w in WRITERS if w != writer)]), writer])  # who counts, who writes meanwhile
        else:
            steps.append([verb, writer])
    return steps


class Stations:
    def __init__(self, folder, documents):
        self.folder, self.path = folder, folder / "shared.kav"
        maker = drive.Program(drive.settings(folder / "maker"), name="maker", folder=folder)
        maker.do("command 1100", f"set 1152 {self.path}", "press 1", "type s0\\nstart", "command 1400")
        for n in range(1, documents):
            maker.do("command 4050", f"type s{n}\\nstart", "command 1400")
        maker.finish()
        # what each document's last told-of text is, by its first line; None once its deletion was told
        self.told = {f"s{n}": ["start"] for n in range(documents)}
        self.maybe = {}  # texts that a killed save may or may not have left
        self.current = {}  # the document that each writer is on, if it is one of its own
        self.serial = 0
        self.programs = {}
        for name in WRITERS:
            self.start(name)
        self.programs["r"] = drive.Program(drive.settings(folder / "r", multi_user=True), name="r", folder=folder)
        self.programs["r"].do("command 1200", f"set 1152 {self.path}", "press 1040", "press 1")
        self.settle(self.programs["r"], "open read only")

    def start(self, name):
        self.programs[name] = drive.Program(drive.settings(self.folder / name, multi_user=True), file=self.path,
                                            name=name, folder=self.folder)
        self.current.pop(name, None)
        self.settle(self.programs[name], "open")

    def settle(self, station, step):
        for _ in range(10):
            box = station.box()
            if box is None:
                if station.dialog() != "Kavrel Network":
                    return
                station.do("press 2")  # another station holds the document: the user gives up waiting
                continue
            if "A FILE ERROR" in box or "Pack now?" in box:
                raise Fault("a damage box", f"{station.name} at {step}: {box!r}")
            station.do("press 6" if "Are you sure" in box or "delete file" in box else "press 1" if "?" not in box else "press 7")
        raise RuntimeError(f"{station.name}: the boxes after {step} do not end")

    def live(self):
        try:
            found = kavfile.KavFile(self.path)
            return {found.first_line(records) for records in found.live_documents()}
        except (AssertionError, ValueError, IndexError) as error:
            raise Fault("the file is unsound", repr(error))

    # --- the steps ---

    def add(self, name):
        station = self.programs[name]
        self.serial += 1
        token = f"{name}d{self.serial}"
        station.do("command 4050", f"type {token}\\nadded")
        if station.dialog() is not None:
            return self.settle(station, ["add", name])
        station.do("command 1400")
        self.settle(station, ["add", name])
        if station.pane(0) == "Document saved":
            self.told[token] = ["added"]
            self.current[name] = token

    def grow(self, name, lines):
        station, token = self.programs[name], self.current.get(name)
        if token is None or self.told.get(token) is None:
            return
        self.serial += 1
        line = f"v{self.serial} grown line of a few words"
        text = self.told[token] + [line] * lines
        station.do("key Ctrl+End", "type \\n")
        if station.dialog() is not None:
            return self.settle(station, ["grow", name])
        station.do("type " + "\\n".join([line] * lines), "command 1400")
        self.settle(station, ["grow", name])
        if station.pane(0) == "Document saved":
            self.told[token] = text

    def delete(self, name):
        station, token = self.programs[name], self.current.get(name)
        if token is None or self.told.get(token) is None:
            return
        station.do("command 4150")
        self.settle(station, ["delete", name])
        if station.pane(1) == "Doc Deleted":
            self.told[token] = None
            self.current.pop(name)

    def kill(self, name, writes, during):
        station, token = self.programs[name], self.current.get(name)
        before = dict(self.told)
        station.do(f"fault die {writes}")
        try:
            getattr(self, during)(name, *([8] if during == "grow" else []))
            station.do("fault none")
        except drive.Ended:
            # What the killed save was doing may have landed, or not.
            for key in set(self.told) | set(before):
                if self.told.get(key) != before.get(key):
                    self.maybe.setdefault(key, []).append(before.get(key))
            if during == "add":
                self.maybe.setdefault(f"{name}d{self.serial}", []).append(None)
                self.told.pop(f"{name}d{self.serial}", None)
            if token and during in ("grow", "delete"):
                self.maybe.setdefault(token, []).append(self.told.get(token))
            self.start(name)
            return
        self.maybe.pop(token, None)

    def count(self, counter, writer):
        """A {TALLY} while a writer adds and deletes: between those there throughout and those there at all."""
        station = self.programs[counter]
        before = self.live()
        station.send("search {TALLY}")
        seen = set(before)
        for _ in range(2):
            self.add(writer)
            seen |= self.live()
            self.delete(writer)
            seen |= self.live()
        answer = station.document()
        after = self.live()
        self.settle(station, ["count", counter])
        throughout, at_all = len(before & after), len(seen | after)
        title = station.look("title")
        if title and title != str(self.path) and answer and answer[0].strip().isdigit():
            counted = int(answer[0])
            if not throughout <= counted <= at_all:
                raise Fault("a count is out of bounds",
                            f"{counter} counted {counted}, while {throughout} were there throughout ({at_all} at most)")
            station.do("command 1300")
            self.settle(station, ["close results"])

    def walk(self, name):
        """First to the end: no document twice, and no question."""
        station = self.programs[name]
        self.current.pop(name, None)
        station.do("command 2630")
        self.settle(station, ["walk", name])
        shown = []
        for _ in range(len(self.told) + 5):
            shown.append(station.document()[0] if station.document() else "")
            station.do("command 2610")
            self.settle(station, ["walk", name])
            if station.pane(0) == "End of file":
                break
        else:
            raise Fault("a walk does not end", f"{name} met {shown}")
        repeated = {line for line in shown if shown.count(line) > 1}
        if repeated:
            raise Fault("a walk meets a document twice", f"{name} met {sorted(repeated)} twice")

    # --- at the end ---

    def check(self):
        for name in list(self.programs):
            self.walk(name)
        found = kavfile.KavFile(self.path)
        documents = {}
        for records in found.live_documents():
            lines = [line for at in records for line in found.lines(at)]
            documents.setdefault(lines[0].strip(), []).append([line.rstrip() for line in lines[1:] if line.strip()])
        for token, text in self.told.items():
            allowed = [text] + self.maybe.get(token, [])
            held = documents.get(token)
            if held and len(held) > 1:
                raise Fault("a save is in the file twice", f"{token}: {held}")
            if (held[0] if held else None) not in allowed:
                raise Fault("a save is lost or overwritten", f"{token}: the file holds {held}, expected {allowed}")


def run(steps, folder):
    (_, documents), *rest = steps
    stations = Stations(folder, documents)
    try:
        for taken, step in enumerate(rest, 2):
            try:
                getattr(stations, step[0])(*step[1:])
            except drive.Ended as ended:
                raise Fault("a station stopped", f"at {step}: {ended}", taken)
            except Fault as fault:
                fault.after = taken
                raise
        try:
            stations.check()
        except drive.Ended as ended:
            raise Fault("a station stopped", f"at the end: {ended}")
    finally:
        for station in stations.programs.values():
            station.kill()


if __name__ == "__main__":
    explore.main(plan, run, SEEDS, COUNT)
