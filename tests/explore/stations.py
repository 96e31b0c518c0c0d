"""Several stations on one file, at random. Three writers open the sample file with its edit password; a fourth station
answers No to it, and is held read only (it may still add documents), or, in a file without a password, opens it with
"Read Only". The writers add documents, grow them (so that their records move) and delete them; now and then a writer
is killed at one of the writes of a save, and starts again. Every station tags, goes to the tagged document, steps
about, sets page texts, stored numbers and the text that ends a document in imports, closes and opens the file again,
or leaves the program.

A walk through the file, {TALLY}, {TOTAL}, a search or a sort stepped through with the Retrieve bar to its end, an
export and a report, runs on one station while a writer adds, moves and deletes documents at a defined point inside it.
What it counts and delivers is held against the documents that the file held from its start to its end: each at most
once, and those there throughout exactly once.

After each step: the page texts, the stored number and the delimiter in the file are the last ones that a writer
stored, whatever another station did since; a read-only station's own stay its own. The document number shown after a
step that reads the file again counts the file's documents, and Go To Tagged shows the tagged document at its place
among those that stepping reaches. At the end, in the file as an independent reader finds it: every save that a station
was told of, once, with its last text (a save that was killed may have landed or not); every station could go on."""

import re
import struct
import sys

import drive
import explore
import kavfile
from explore import Fault

SEEDS = [2, 3, 4, 10, 14]
COUNT = 40
WRITERS = ["w1", "w2", "w3"]
READER = "r"
STATIONS = WRITERS + [READER]
VERBS = [("add", 5), ("grow", 4), ("delete", 2), ("count", 5), ("go", 5), ("tag", 2), ("tagged", 3), ("page", 2),
         ("store", 1), ("delimiter", 1), ("reopen", 1), ("walk", 1), ("kill", 1)]
BUSY = [("add", 3), ("grow", 3), ("delete", 1), ("count", 10), ("go", 1)]
WALKS = ["tally", "total", "search", "sort", "export", "report"]
PLACES = {"top": 104, "end": 103, "after": 105}  # File Preferences: where new documents go
GO = {"first": 2630, "last": 2640, "next": 2610, "previous": 2620}
PASSWORD = "key"
SEARCHED = "oslo"  # the word that searches look for; new documents name the city too
DOC_OF = re.compile(r"Doc (\d+) of (\d+)")
NAME = "Name[ "
UNSET = object()  # a read-only station's own setting that it has not chosen
# With --big, each day starts from a file of a few thousand documents, and is all walks held where the writers have
# just grown, added and deleted, so that a walk goes on a long way past records that were moved behind it.
BIG = "--big" in sys.argv
if BIG:
    sys.argv.remove("--big")
BIG_DOCUMENTS = (1500, 4000)


def plan(rng, count):
    steps = [["setup", rng.random() < 0.7, rng.choice(sorted(PLACES)), rng.randrange(*BIG_DOCUMENTS) if BIG else 0]]
    # Some days are mostly walks while the writers are busy, and go on longer before another fault ends them.
    verbs, weights = zip(*(BUSY if BIG or rng.random() < 0.4 else VERBS))
    for _ in range(count):
        verb = rng.choices(verbs, weights)[0]
        writer, station = rng.choice(WRITERS), rng.choice(STATIONS)
        if verb == "add":
            steps.append([verb, rng.choice(WRITERS + [READER])])
        elif verb == "grow":
            steps.append([verb, writer, rng.choice([1, 8, 30])])
        elif verb == "delete":
            steps.append([verb, writer])
        elif verb == "kill":
            steps.append([verb, writer, rng.randrange(1, 5), rng.choice(["add", "grow", "delete"])])
        elif verb == "count":
            counter = rng.choice([READER, *(w for w in WRITERS if w != writer)])
            items = rng.randrange(45)
            # documents near where the walk is held are moved most, since a walk may meet those again; in a big
            # file, by a lot, so that they take several records at the end of the file
            grown = [rng.choice([8, 30, 120])] if BIG else []
            moves = [["move", max(0, items + rng.randrange(-3, 3)), *grown], ["move", rng.randrange(40), *grown]]
            burst = [rng.choice(moves + [["add"], ["delete"]]) for _ in range(rng.randrange(1, 8))]
            # and in a big file the writer acts again further on, growing what the walk has passed since
            later = []
            for _ in range(rng.randrange(4) if BIG else 0):
                further = rng.randrange(1, 60)
                items += further
                later.append([further, [["move", max(0, items - rng.randrange(4)), rng.choice([8, 30, 120])]
                                        for _ in range(rng.randrange(1, 4))]])
            steps.append([verb, counter, writer, rng.choice(WALKS), items - sum(f for f, _ in later), burst, *later])
        elif verb == "go":
            steps.append([verb, station, rng.choice(sorted(GO)), rng.randrange(4)])
        elif verb == "page":
            steps.append([verb, station, rng.choice(["header", "footer"]), rng.random() < 0.6])
        elif verb == "store":
            steps.append([verb, station, rng.randrange(1, 100)])
        elif verb == "delimiter":
            steps.append([verb, station, rng.choice(["==", "--x", "##end"])])
        elif verb == "reopen":
            steps.append([verb, station, rng.choice(["close", "exit"])])
        else:
            steps.append([verb, station])
    return steps


def amount(lines):
    for line in lines:
        if line.startswith("Amount["):
            return float(line.split("[", 1)[1].replace(",", ""))
    return 0.0


def matches(lines):
    return any(SEARCHED in line.lower() for line in lines)


class Walk:
    """What the file held while a walk ran: the documents there throughout and those there at all, by first line,
    with their texts as last seen."""

    def __init__(self, stations):
        self.stations = stations
        self.texts = stations.live()
        self.throughout, self.at_all = set(self.texts), set(self.texts)
        self.found_throughout = {token for token, lines in self.texts.items() if matches(lines)}
        self.found_at_all = set(self.found_throughout)

    def look(self):
        now = self.stations.live()
        self.texts.update(now)
        self.throughout &= set(now)
        self.at_all |= set(now)
        found = {token for token, lines in now.items() if matches(lines)}
        self.found_throughout &= found
        self.found_at_all |= found

    def check_count(self, what, counted, throughout, at_all, station):
        if not throughout <= counted <= at_all:
            raise Fault("a count is out of bounds", f"{station} counted {counted} by {what}, while {throughout} were "
                                                    f"there throughout ({at_all} at most)")

    def check_delivered(self, what, delivered, station, found=False):
        throughout, at_all = (self.found_throughout, self.found_at_all) if found else (self.throughout, self.at_all)
        repeated = sorted({token for token in delivered if delivered.count(token) > 1})
        if repeated:
            raise Fault("a walk delivers a document twice", f"{station}'s {what} delivered {repeated} twice")
        missed, strange = sorted(throughout - set(delivered)), sorted(set(delivered) - at_all)
        if missed or strange:
            raise Fault("a walk misses a document", f"{station}'s {what} missed {missed}, and delivered {strange}, "
                                                    "which were not there")


class Stations:
    def __init__(self, folder, password, place, documents=0):
        self.folder, self.path = folder, folder / "shared.kav"
        self.password = password
        self.big = documents > 0
        self.path.write_bytes((drive.binary_folder() / "Sample.kav").read_bytes())
        sample = kavfile.KavFile(self.path, write=True)
        sample.write(kavfile.DATA_ENTRY, b"\0")  # so that typed lines go where the caret is, not into the next field
        sample.save()
        maker = drive.Program(drive.settings(folder / "maker"), file=self.path, name="maker", folder=folder)
        if documents:
            self.import_documents(maker, documents)
        maker.do("command 6500", f"press {PLACES[place]}", "press 1")
        if password:
            maker.do("command 5750", "press 120", f"type {PASSWORD}\\n{PASSWORD}\\n\\n", "press 1")
        maker.finish()
        # what each document's last told-of text is (its lines after the first), by its first line; None once its
        # deletion was told
        self.told = {token: lines for token, lines in self.read_documents().items()}
        self.maybe = {}  # texts that a killed save may or may not have left
        self.saving = None  # the document that a grow is saving, and its text
        self.current = {}  # the document that each station shows, by its first line
        self.serial = 0
        # What the file holds for every station, and what a read-only station keeps to itself instead.
        found = kavfile.KavFile(self.path)
        self.shared = {"tag": None, "header": None, "footer": None, "stored": self.stored_value(found),
                       "delimiter": self.delimiter_of(found)}
        self.own = {}
        self.programs = {}
        for name in STATIONS:
            self.start(name)

    def import_documents(self, maker, documents):
        """Adds that many documents behind the sample's, each a record of its own, by an import of blank-line
        separated text; every third names the city that searches look for."""
        text = self.folder / "documents.txt"
        text.write_text("".join(f"{NAME}b{n}\nCity[ {'Oslo' if n % 3 == 0 else 'Lima'}\nAmount[ 1\n\n"
                                for n in range(1, documents + 1)), encoding="cp1252")
        maker.do("command 1800", "press 1202", "press 107", "press 1", "press 2")
        maker.do("command 1800", f"set 1152 {text}", "press 1")
        if maker.dialog() != "Import Completed":
            raise RuntimeError(f"the import of {documents} documents ends with {maker.dialog()!r}: {maker.box()!r}")
        maker.do("press 2", "command 1400")

    # --- the stations ---

    def writes(self, name):
        return name in WRITERS

    def start(self, name):
        """Starts the station's program on the file: a writer gives the password, the reader answers No, or opens it
        with Read Only where there is none."""
        settings = drive.settings(self.folder / name, multi_user=True)
        if self.password or self.writes(name):
            self.programs[name] = drive.Program(settings, file=self.path, name=name, folder=self.folder)
        else:
            self.programs[name] = drive.Program(settings, name=name, folder=self.folder)
        self.open_file(name, on_command_line=True)

    def open_file(self, name, on_command_line=False):
        station = self.programs[name]
        if not on_command_line:
            station.do("command 1200", f"set 1152 {self.path}",
                       *([] if self.password or self.writes(name) else ["press 1040"]), "press 1")
        elif not self.password and not self.writes(name):
            station.do("command 1200", f"set 1152 {self.path}", "press 1040", "press 1")
        box = station.box()
        if self.password:
            if box is None or "Updating" not in box:
                raise Fault("no password is asked", f"{name} opens the file with {box!r}")
            station.do("press 6" if self.writes(name) else "press 7")
            if self.writes(name):
                station.do(f"type {PASSWORD}\\n")
        self.current.pop(name, None)
        self.own[name] = {key: UNSET for key in self.shared}
        self.settle(station, "open")
        self.note_current(name)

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

    def note_current(self, name):
        """Notes the document that the station shows, unless it shows none or a deleted one."""
        station = self.programs[name]
        shown = station.document()
        if shown and shown[0].startswith(NAME) and DOC_OF.search(station.pane(1)):
            self.current[name] = shown[0].rstrip()
        else:
            self.current.pop(name, None)

    def enabled(self, name, command):
        return self.programs[name].look(f"enabled {command}")

    def setting(self, name, key):
        """The setting as the station should see it: a read-only station's own once it chose one, else the file's."""
        own = self.own[name][key]
        return self.shared[key] if own is UNSET else own

    def choose(self, name, key, value):
        if self.writes(name):
            self.shared[key] = value
        else:
            self.own[name][key] = value

    # --- what the file holds ---

    def read_documents(self):
        try:
            found = kavfile.KavFile(self.path)
            documents = {}
            for records in found.live_documents():
                lines = [line.rstrip() for at in records for line in found.lines(at)]
                documents[lines[0]] = [line for line in lines[1:] if line.strip()]
            return documents
        except (AssertionError, ValueError, IndexError) as error:
            raise Fault("the file is unsound", repr(error))

    def live(self):
        return self.read_documents()

    def order(self):
        """The first lines of the live documents, in the order that stepping reaches them."""
        try:
            found = kavfile.KavFile(self.path)
            return [found.first_line(records).rstrip() for records in found.live_documents()]
        except (AssertionError, ValueError, IndexError) as error:
            raise Fault("the file is unsound", repr(error))

    @staticmethod
    def stored_value(found):
        return struct.unpack("<d", found.header(kavfile.STORED_VALUE))[0]

    @staticmethod
    def delimiter_of(found):
        at = found.field(kavfile.DELIMITER_STRING)
        if not at:
            return None
        length = found.read(at, 1)[0]
        return found.read(at + 2, length).decode("cp1252")

    @staticmethod
    def page_text(found, which):
        at, length = ((found.field(kavfile.PAGE_HEADER), found.field(kavfile.PAGE_HEADER_LENGTH)) if which == "header"
                      else (found.field(kavfile.PAGE_FOOTER), found.field(kavfile.PAGE_FOOTER_LENGTH)))
        return found.read(at, length).decode("cp1252") if at else ""

    def check_settings(self, step):
        """The page texts, the stored number and the delimiter of the file are the last that a writer stored."""
        found = kavfile.KavFile(self.path)
        for which in ("header", "footer"):
            text = self.shared[which]
            if text is not None and text not in self.page_text(found, which):
                raise Fault("a page text is lost", f"after {step} the file's {which} is "
                                                   f"{self.page_text(found, which)!r}, not {text!r}")
        held = {"stored number": (self.stored_value(found), self.shared["stored"]),
                "delimiter": (self.delimiter_of(found), self.shared["delimiter"])}
        for what, (stored, expected) in held.items():
            if stored != expected:
                raise Fault(f"a {what} is lost", f"after {step} the file holds {stored!r}, not {expected!r}")

    def check_count(self, name, step, first=None):
        """The status line of a station that read the file again counts the file's documents; after First and Last
        it shows the number of the document it shows, `first` saying which end."""
        pane = self.programs[name].pane(1)
        match = DOC_OF.search(pane)
        if not match:
            return
        order = self.order()
        stored = kavfile.KavFile(self.path).live_count
        if stored != len(order):
            raise Fault("the file's count is not its documents'", f"after {step} the header counts {stored}, the "
                                                                   f"chain holds {len(order)}")
        if int(match[2]) != len(order):
            raise Fault("the status line miscounts", f"after {step} {name} shows {pane!r}, the file holds {len(order)}")
        if first is not None and int(match[1]) != (1 if first else len(order)):
            raise Fault("the status line misnumbers", f"after {step} {name} shows {pane!r}")

    # --- the steps ---

    def add(self, name):
        station = self.programs[name]
        if not self.enabled(name, 4050):
            return
        self.serial += 1
        token = f"{NAME}{name}d{self.serial}"
        station.do("command 4050", f"type {token}\\nCity[ Oslo\\nAmount[ 1\\nadded")
        if station.dialog() is not None:
            return self.settle(station, ["add", name])
        station.do("command 1400")
        self.settle(station, ["add", name])
        if station.pane(0) == "Document saved":
            self.told[token] = ["City[ Oslo", "Amount[ 1", "added"]
            self.current[name] = token
            self.check_count(name, ["add", name])

    def grow(self, name, lines):
        station, token = self.programs[name], self.current.get(name)
        if not self.writes(name) or token is None or self.told.get(token) is None:
            return
        self.serial += 1
        line = f"v{self.serial} grown line of a few words"
        text = self.told[token] + [line] * lines
        # The first key takes the document, which is read again then: the lines go at its end as it is now.
        station.do("key Ctrl+End", "type x")
        if station.dialog() is not None:
            return self.settle(station, ["grow", name])
        self.saving = (token, text)  # what a save that is killed may have left
        station.do("key BackSpace", "key Ctrl+End", "type \\n" + "\\n".join([line] * lines), "command 1400")
        self.settle(station, ["grow", name])
        if station.pane(0) == "Document saved":
            self.told[token] = text

    def delete(self, name):
        station, token = self.programs[name], self.current.get(name)
        if not self.writes(name) or token is None or self.told.get(token) is None:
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
                self.maybe.setdefault(f"{NAME}{name}d{self.serial}", []).append(None)
                self.told.pop(f"{NAME}{name}d{self.serial}", None)
            if token and during in ("grow", "delete"):
                self.maybe.setdefault(token, []).append(self.told.get(token))
            if during == "grow" and self.saving and self.saving[0] == token:
                self.maybe.setdefault(token, []).append(self.saving[1])
            self.start(name)
            return
        self.maybe.pop(token, None)

    def go(self, name, where, nexts):
        """First, Last, Next or Previous, a few times over."""
        station = self.programs[name]
        for _ in range(1 if where in ("first", "last") else nexts + 1):
            if not self.enabled(name, GO[where]):
                return
            station.do(f"command {GO[where]}")
            self.settle(station, ["go", name, where])
            self.check_count(name, ["go", name, where], {"first": True, "last": False}.get(where))
        self.note_current(name)

    def move(self, name, nexts, lines=8):
        """Goes to a document and grows it, so that its record moves."""
        self.go(name, "first", 0)
        if self.big and 0 < nexts < len(self.told) // 2:  # far into the file: the steps at once, judged at the end
            self.programs[name].do(*["command 2610"] * nexts)
            self.settle(self.programs[name], ["move", name])
            self.check_count(name, ["move", name])
            self.note_current(name)
        else:
            self.go(name, "next", nexts)
        self.grow(name, lines)

    def tag(self, name):
        """Tags the document shown, or takes the tag off it."""
        token = self.current.get(name)
        if token is None or self.told.get(token) is None or not self.enabled(name, 4200):
            return
        self.programs[name].do("command 4200")
        self.settle(self.programs[name], ["tag", name])
        self.choose(name, "tag", None if self.setting(name, "tag") == token else token)

    def tagged(self, name):
        """Go To Tagged shows the tagged document, numbered by its place among those that stepping reaches, of the
        file's count."""
        station, tag = self.programs[name], self.setting(name, "tag")
        if not self.enabled(name, 2650):
            return
        station.do("command 2650")
        box = station.box()
        self.settle(station, ["tagged", name])
        order = self.order()
        if tag is None or tag not in order:  # none, or a document that another station deleted since
            if tag is None and box is None:
                raise Fault("a tag is shown that was taken off", f"{name} shows {station.document()[:1]}")
            self.note_current(name)
            return
        shown, pane = station.document(), station.pane(1)
        if not shown or shown[0].rstrip() != tag:
            raise Fault("Go To Tagged shows another document", f"{name} shows {shown[:1]}, the tag is {tag!r}")
        place = f"Doc {order.index(tag) + 1} of {len(order)}"
        if pane != place:
            raise Fault("Go To Tagged misnumbers", f"{name} shows {station.status()}; stepping reaches {tag!r} as {place!r}")
        self.current[name] = tag

    def page(self, name, which, change):
        """Opens the page header or footer of the file's settings: it shows the last one stored; maybe changes it."""
        station = self.programs[name]
        if not self.enabled(name, 1600):
            return
        station.do("command 1600")
        if station.dialog() != "Page Setup":  # another station holds the document
            return self.settle(station, ["page", name])
        station.do("press 110", f"press {119 if which == 'header' else 129}")
        shown, expected = station.look("control 106"), self.setting(name, which)
        if (expected or "") not in shown or (expected is None and shown):
            station.do("press 2", "press 2")
            raise Fault("a page text shown is stale", f"{name}'s {which} box shows {shown!r}, not {expected!r}")
        if change:
            self.serial += 1
            text = f"{which[0].upper()}{name}-{self.serial}"
            station.do(f"set 106 {text}")
            self.choose(name, which, text)
        station.do("press 1", "press 2")
        self.settle(station, ["page", name])

    def store(self, name, value):
        """Stores a number with a request; a read-only station keeps its own, which it finds again."""
        station = self.programs[name]
        station.do(f"search {value} -> ?")
        self.settle(station, ["store", name])
        self.choose(name, "stored", float(value))
        if not self.writes(name):
            station.do("search ? + 0")
            self.settle(station, ["recall", name])
            shown = station.document()
            if shown != [f"{value:.2f} "]:
                raise Fault("a station's own number is lost", f"{name} stored {value}, and finds {shown}")
            self.close_results(name)

    def delimiter(self, name, text):
        """Sets the text that ends a document in imports, in Import's options."""
        station = self.programs[name]
        if not self.enabled(name, 1800):
            return
        station.do("command 1800", "press 1202", "press 110", f"set 112 {text}", "press 1", "press 2")
        self.settle(station, ["delimiter", name])
        self.choose(name, "delimiter", text)

    def reopen(self, name, how):
        """Closes the file and opens it again, or leaves the program and starts it again."""
        station = self.programs[name]
        if how == "exit":
            station.send("command 1940")
            station.finish()
            self.start(name)
            return
        station.do("command 1300")
        self.settle(station, ["close", name])
        self.open_file(name)

    def close_results(self, name):
        station = self.programs[name]
        if station.look("usable 200"):
            station.do("press 2")
        title = station.look("title")
        if title and title != str(self.path):
            station.do("command 1300")
            self.settle(station, ["close results", name])

    def burst(self, writer, burst, walk):
        for verb, *arguments in burst:
            getattr(self, verb)(writer, *arguments)
            walk.look()

    def count(self, counter, writer, how, items, burst, *later):
        """A walk on one station, while a writer adds, moves and deletes at a defined point inside it, and maybe
        again at points further on: each of `later` is how many more items the walk goes on for, and the burst then."""
        station = self.programs[counter]
        self.close_results(counter)
        walk = Walk(self)
        if how in ("search", "sort"):
            return self.step_through(counter, writer, how, items, burst, walk)
        export = self.folder / "export.txt"
        export.unlink(missing_ok=True)
        if how == "export":
            if not self.enabled(counter, 1902):
                return
            station.send("command 1902", f"set 1152 {export}", "press 1")
        elif how == "report":
            if not self.enabled(counter, 7100):
                return
            station.send("command 7100", "press 446")
        else:
            station.send("search {TALLY}" if how == "tally" else "search {TOTAL Amount[}")
        station.hold(items)
        self.burst(writer, burst, walk)
        for further, more in later:
            station.hold(further)
            self.burst(writer, more, walk)
        shown = station.document()
        walk.look()
        if how == "export":
            if station.dialog() == "Export File":
                exported = station.look("control 103")
                station.do("press 2")
                walk.check_count("export", int(exported), len(walk.throughout), len(walk.at_all), counter)
                names = re.findall(r"Name\[ ([^\r\n]*)", export.read_text(encoding="cp1252"))
                walk.check_delivered("export", [NAME + n.rstrip() for n in names], counter)
        elif station.look("title") != str(self.path) and shown:
            if how == "report":
                names = [line.split("\t")[1].rstrip() for line in shown if line.count("\t") == 2]
                walk.check_delivered("report", [NAME + n for n in names if n != "Subtotal"], counter)
            elif how == "tally" and shown[0].strip().isdigit():
                walk.check_count("{TALLY}", int(shown[0]), len(walk.throughout), len(walk.at_all), counter)
            elif how == "total":
                total = float(shown[0].replace(",", ""))
                least = sum(amount(walk.texts[token]) for token in walk.throughout)
                most = sum(amount(walk.texts[token]) for token in walk.at_all)
                if not least - 0.005 <= total <= most + 0.005:
                    raise Fault("a count is out of bounds", f"{counter}'s {{TOTAL}} is {total}, while those there "
                                                            f"throughout hold {least:.2f} ({most:.2f} at most)")
        self.settle(station, ["count", counter])
        self.close_results(counter)
        self.note_current(counter)

    def step_through(self, counter, writer, how, items, burst, walk):
        """A search or a sort, stepped through with Next on the Retrieve bar to its end; the writer's burst lands
        inside the sort's run and after one of the steps."""
        station = self.programs[counter]
        station.send(f"search {SEARCHED}" if how == "search" else "search {SORT City[}")
        if how == "sort":
            station.hold(items)
            self.burst(writer, burst[:1], walk)
            burst = burst[1:]
        delivered = []
        for step in range(len(walk.at_all) + 10):
            box = station.box()
            if box is not None or not station.look("usable 200"):
                break
            shown = station.document()
            walk.look()
            if shown and shown[0].startswith(NAME):
                delivered.append(shown[0].rstrip())
            if step == items % 8:
                self.burst(writer, burst, walk)
            station.do("press 200")
            if station.pane(0) == "End of Search":
                break
        else:
            raise Fault("a walk does not end", f"{counter}'s {how} delivered {delivered}")
        walk.look()
        self.settle(station, ["count", counter])
        if delivered:
            walk.check_delivered(how, delivered, counter, found=how == "search")
        self.close_results(counter)
        self.note_current(counter)

    def walk(self, name):
        """First to the end: no document twice, and no question."""
        station = self.programs[name]
        self.close_results(name)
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
        self.check_count(name, ["walk", name])
        self.note_current(name)

    # --- at the end ---

    def check(self):
        # In a big file the walks with Next would take long; the counts have walked it many times over.
        for name in [] if self.big else list(self.programs):
            self.walk(name)
        documents = {}
        found = kavfile.KavFile(self.path)
        for records in found.live_documents():
            lines = [line.rstrip() for at in records for line in found.lines(at)]
            documents.setdefault(lines[0], []).append([line for line in lines[1:] if line.strip()])
        for token, text in self.told.items():
            allowed = [text] + self.maybe.get(token, [])
            held = documents.get(token)
            if held and len(held) > 1:
                raise Fault("a save is in the file twice", f"{token}: {held}")
            if (held[0] if held else None) not in allowed:
                raise Fault("a save is lost or overwritten", f"{token}: the file holds {held}, expected {allowed}")


def run(steps, folder):
    (_, password, place, *documents), *rest = steps
    stations = Stations(folder, password, place, *documents)
    try:
        def take(step):
            getattr(stations, step[0])(*step[1:])
            stations.check_settings(step)

        explore.take_steps(rest, take)
        try:
            stations.check()
        except drive.Ended as ended:
            raise Fault("a station stopped", f"at the end: {ended}")
    finally:
        for station in stations.programs.values():
            station.kill()


if __name__ == "__main__":
    explore.main(plan, run, SEEDS, COUNT)
