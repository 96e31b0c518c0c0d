"""Daily use, at random: one or two stations on one file, with or without the word index, add, grow and shrink documents
(enough to move their records), delete and undelete them, delete duplicates, replace words throughout (which grows
documents), import, export, pack, index, sort, step about, count with {TALLY} and search, under each of the three places
where new documents go. After every step the file must be sound to an independent reader, no station may say that it
is damaged, and the count on the status line, {TALLY} and an export must each find the live documents that the reader
finds."""

import re
import sys
from pathlib import Path

import drive
import explore
import kavfile
from explore import Fault

SEEDS = [1, 2, 4, 7, 9]
VERBOSE = "--verbose" in sys.argv and not sys.argv.remove("--verbose")
COUNT = 50

WORDS = "cedar oak pine birch rowan alder elm hazel".split()
PLACES = {"top": 104, "end": 103, "after": 105}  # File Preferences: where new documents go

# Steps, by how often users take them.
VERBS = [("add", 6), ("grow", 5), ("shrink", 3), ("delete", 3), ("undelete", 2), ("duplicates", 1), ("replace", 3),
         ("import", 2), ("export", 1), ("pack", 1), ("index", 1), ("sort", 1), ("go", 6), ("tally", 3),
         ("search", 3), ("place", 2)]


def words(rng, count):
    return " ".join(rng.choice(WORDS) for _ in range(count))


def plan(rng, count):
    setup = ["setup", rng.choice([1, 2]), rng.choice([False, True])]
    steps = [setup]
    verbs, weights = zip(*VERBS)
    for _ in range(count):
        verb = rng.choices(verbs, weights)[0]
        station = rng.randrange(setup[1])
        if verb == "add":
            arguments = [f"Name[ n{rng.randrange(4)}\\n{words(rng, rng.randrange(1, 12))}"]
        elif verb == "grow":
            arguments = [rng.choice([2, 10, 40]), rng.choice(["top", "end"])]
        elif verb == "shrink":
            arguments = [rng.choice([1, 3, 20])]
        elif verb == "replace":
            arguments = [rng.choice(WORDS), rng.choice([3, 30, 69]), rng.random() < 0.7]
        elif verb == "import":
            arguments = [[words(rng, rng.randrange(1, 30)) for _ in range(rng.randrange(1, 4))]]
        elif verb == "go":
            arguments = [rng.choice(["first", "last", "next", "previous", "tagged", "tag"])]
        elif verb == "search":
            arguments = [rng.choice(WORDS + ["zzz", "Name["])]
        elif verb == "place":
            arguments = [rng.choice(sorted(PLACES))]
        else:
            arguments = []
        steps.append([verb, station, *arguments])
    return steps


GO = {"first": 2630, "last": 2640, "next": 2610, "previous": 2620, "tagged": 2650, "tag": 4200}
DOC_OF = re.compile(r"Doc (\d+) of (\d+)")


class Day:
    """The stations and the file, and the checks after each step."""

    def __init__(self, folder, stations, indexed):
        self.folder, self.path = folder, folder / "daily.kav"
        extra = "[Kavrel]\nIndex Set=index\n" if indexed else ""
        self.indexed = indexed
        first = drive.Program(drive.settings(folder / "s0", multi_user=stations > 1, extra=extra), name="s0",
                              folder=folder)
        first.do("command 1100", f"set 1152 {self.path}", "press 1", "type Name[ n0\\ncedar first", "command 1400")
        self.stations = [first]
        for n in range(1, stations):
            station = drive.Program(drive.settings(folder / f"s{n}", multi_user=True, extra=extra), file=self.path,
                                    name=f"s{n}", folder=folder)
            # Up, with the file open, before anyone acts: a station that opens it while another holds it alone is
            # rightly told that it is in use, and has no window.
            station.do()
            self.stations.append(station)
        self.shared = stations > 1
        self.imports = 0

    # --- what the reader finds ---

    def live(self):
        """The live documents of the file, by the independent reader; a file it cannot walk is a fault."""
        try:
            found = kavfile.KavFile(self.path)
            live = len(found.live_documents())
            stored = found.live_count
        except (AssertionError, ValueError, IndexError) as error:
            raise Fault("the file is unsound", f"the reader stops at {error!r}")
        if live != stored:
            raise Fault("the file is unsound", f"the header counts {stored}, the chain holds {live}")
        return live

    # --- stepping ---

    def settle(self, station, step):
        """Answers what the step left on screen, as a user who knows the file is sound would; a damage box on a sound
        file is a fault."""
        for _ in range(20):
            box = station.box()
            if box is None:
                dialog = station.dialog()
                if dialog is None:
                    return
                self.close_dialog(station, dialog, step)
                continue
            if "A FILE ERROR" in box or "Pack now?" in box:
                live = self.live()
                raise Fault("a damage box on a sound file", f"{step}: {box!r}; the reader finds {live} live documents")
            if "Exclusive file access" in box and self.shared:
                station.do("press 1")
            elif any(text in box for text in ("No matches", "Done", "locked", "No deleted", "No documents",
                                              "Exclusive", "in use", "Completed", "not found", "Nothing",
                                              "Not room on line", "has been deleted", "No Document Tagged")):
                station.do("press 1")
            elif "File will be deleted" in box or "Are you sure" in box or "Delete this" in box:
                station.do("press 6")
            else:
                raise RuntimeError(f"{station.name}: an unknown box after {step}: {box!r}")
        raise RuntimeError(f"{station.name}: the boxes after {step} do not end")

    def close_dialog(self, station, dialog, step):
        if dialog in ("Import Completed", "Export File", "Pack a File", "Packing"):
            station.do("press 2")
        elif dialog == "Kavrel Network" and self.shared:  # another station holds the document: the user gives up
            station.do("press 2")
        else:
            raise RuntimeError(f"{station.name}: an unknown dialog after {step}: {dialog!r}")

    def to_file(self, station):
        """Closes the Retrieve bar and a window of results, so that the station shows the file again."""
        if station.look("usable 200"):
            station.do("press 2")
        for _ in range(3):
            title = station.look("title")
            if title is None or Path(title) == self.path:
                return
            self.command(station, 1300)
            self.settle(station, ["close results"])

    def counted(self, station, step):
        """The status line's count of the station's file, which must be the reader's."""
        live = self.live()
        pane = station.pane(1)
        match = DOC_OF.search(pane)
        if match and int(match[2]) != live:
            raise Fault("the status line miscounts", f"{step}: {station.name} says {pane!r}, the file holds {live}")
        return live

    def take(self, step):
        verb, n, *arguments = step
        station = self.stations[n]
        getattr(self, verb)(station, *arguments)
        self.settle(station, step)
        self.to_file(station)
        # A station learns what others changed when it walks the file again, not while it stays where it is.
        if not self.shared or verb in ("add", "tally") or verb == "go" and arguments[0] not in ("tag", "tagged"):
            self.counted(station, step)

    def command(self, station, command, *more):
        """Chooses the command, and does the steps after it, unless it is greyed (as a user would see)."""
        if not station.look(f"enabled {command}"):
            return False
        station.do(f"command {command}")
        if more and station.box() is not None:  # such as a refusal while others have the file open
            return False
        station.do(*more)
        return True

    def edit(self, station, *keys):
        """Types into the current document and saves, unless another station holds it: a user who is told so waits,
        or cancels as here."""
        if station.pane(1) == "Doc Deleted":
            return
        station.do(*keys[:2])
        if station.dialog() == "Kavrel Network":
            station.do("press 2")
            return
        station.do(*keys[2:])
        if station.box() is not None or station.dialog() is not None:
            self.settle(station, ["edit"])
        self.command(station, 1400)

    # --- the steps ---

    def add(self, station, text):
        self.command(station, 4050, f"type {text}", "command 1400")

    def grow(self, station, lines, where):
        line = "grown " + words_of(lines)
        self.edit(station, "key Ctrl+Home" if where == "top" else "key Ctrl+End", "type g",
                  f"type {(line + chr(92) + 'n') * lines}")

    def shrink(self, station, lines):
        self.edit(station, "key Ctrl+End", "key BackSpace", *["key Shift+Up"] * lines, "key Delete")

    def delete(self, station):
        self.command(station, 4150)

    def undelete(self, station):
        if self.command(station, 3600) and station.box() is None and station.dialog() is None:
            self.command(station, 4155)
            self.settle(station, ["undelete"])
            station.do("press 2")

    def duplicates(self, station):
        if self.command(station, 4153, "press 368", "set 344 Name[", "press 354", "press 1", "press 362") and station.box() is None and station.dialog() is None:
            station.do("press 1432")
            self.settle(station, ["duplicates"])
            station.do("press 2")

    def replace(self, station, word, size, every):
        replacement = ("wide " * 14)[:size].strip() or "w"
        self.command(station, 3350, f"set 425 {word}", f"set 426 {replacement}", *(["press 422"] if every else []),
                   "press 427")

    def import_(self, station, documents):
        self.imports += 1
        source = self.folder / f"import{self.imports}.txt"
        source.write_text("\n\n".join(documents) + "\n")
        self.command(station, 1800, f"set 1152 {source}", "press 1")

    def export(self, station):
        target = self.folder / "export.txt"
        target.unlink(missing_ok=True)
        if self.command(station, 1902, f"set 1152 {target}", "press 1") and station.dialog() == "Export File":
            exported, live = station.look("control 103"), self.live()
            if exported.strip().isdigit() and int(exported) != live:
                raise Fault("an export miscounts", f"{station.name} exported {exported}, the file holds {live}")

    def pack(self, station):
        self.command(station, 1930)

    def index(self, station):
        if self.indexed:
            self.command(station, 1927)

    def sort(self, station):
        station.do("search {SORT Name[}")

    def go(self, station, where):
        self.command(station, GO[where])

    def tally(self, station):
        station.do("search {TALLY}")
        if station.box() is None:
            shown, live = station.document(), self.live()
            if shown != [f"{live} "]:
                raise Fault("{TALLY} miscounts", f"{station.name} counts {shown}, the file holds {live}")

    def search(self, station, word):
        station.do(f"search {word}")
        if station.box() is None and station.look("usable 200"):
            station.do("press 200", "press 200")

    def place(self, station, where):
        self.command(station, 6500, f"press {PLACES[where]}", "press 1")


def words_of(count):
    return " ".join(WORDS[i % len(WORDS)] for i in range(count % 5 + 3))


def run(steps, folder):
    (_, stations, indexed), *rest = steps
    day = Day(folder, stations, indexed)
    try:
        def take(step):
            if VERBOSE:
                print(step, flush=True)
            day.take(step if step[0] != "import" else ["import_", *step[1:]])

        explore.take_steps(rest, take)
    finally:
        for station in day.stations:
            station.kill()


if __name__ == "__main__":
    explore.main(plan, run, SEEDS, COUNT)
