"""Damage, at random: sound files of several shapes (documents of one record and of several, a chain that runs towards
the file's start, deleted documents, moved records), spoilt by seeded random changes to records' links, flags and
lengths, to the header, by truncation, zeroed blocks and copied records; then a station walks the file (First and
Next, Last and Previous, {TALLY}, a search and its Next). An independent reader judges the spoilt file:

- every document that a station shows before it asks to pack is one that the reader finds where the walk stands, by
  its lines and its number, and none is shown twice;
- a file that the reader finds sound is never questioned, and is counted as the reader counts it;
- on a file that the reader finds unsound, Last and {TALLY} ask before they give a number;
- after Yes, the Pack keeps every document of the sound file that the damage left whole and that the links reach."""

import shutil
import struct
import sys
from pathlib import Path

import drive
import explore
import kavfile
from explore import Fault
from kavfile import ANCHOR, DELETED, FIRST, LAST, RECORDS

SEEDS = [1, 2, 3, 5, 8, 13]
VERBOSE = "--verbose" in sys.argv and not sys.argv.remove("--verbose")
COUNT = 3  # damages
SHAPES = ["plain", "top", "deleted", "moved"]
DAMAGES = ["next", "previous", "flags", "length", "header", "truncate", "zero", "copy"]
WALKS = ["next", "previous", "last", "tally", "search"]
HEADER_FIELDS = [kavfile.REPORT_CHAIN, kavfile.ENTRY_FORM_CHAIN, kavfile.TAGGED_DOCUMENT, kavfile.LIVE_COUNT,
                 kavfile.TAIL, kavfile.NEXT_FREE, kavfile.DOCUMENT_COUNTER, kavfile.TAGGED_NUMBER]
GO = {"first": 2630, "last": 2640, "next": 2610, "previous": 2620}


def plan(rng, count):
    steps = [["shape", rng.choice(SHAPES), rng.randrange(5, 13)]]
    for _ in range(count):
        steps.append(["damage", rng.choice(DAMAGES), rng.random(), rng.random(), rng.randrange(2**32)])
    steps += [["walk", way] for way in rng.sample(WALKS, 2)]
    return steps


# --- the sound files, made by the program, one of each shape and size ---

def text_of(n, count):
    lines = 40 if n in (count, count - 1, count // 2) else 1
    return f"word d{n}" + "".join(f"\nline {k} of d{n}, {'with words to fill it ' * 3}" for k in range(1, lines))


def make(shape, count, path):
    folder = path.parent
    extra = "[File Defaults]\nAdd=1\n" if shape == "top" else ""
    program = drive.Program(drive.settings(folder / f"make-{shape}", extra=extra), name=f"make-{shape}",
                            folder=folder)
    with program:
        program.do("command 1100", f"set 1152 {path}", "press 1")
        if shape == "top":
            typed = [text_of(n, count).replace("\n", "\\n") for n in range(count + 1)]
            program.do("key Delete", f"type {typed[count]}", "command 1400")
            for n in range(count - 1, 0, -1):
                program.do("command 4050", f"type {typed[n]}", "command 1400")
        else:
            source = folder / f"{shape}-{count}.txt"
            source.write_text("".join(text_of(n, count) + "\n\n" for n in range(1, count + 1)))
            # Blank lines apart, as the import options say.
            program.do("command 1800", "press 1202", "press 107", "press 1", "press 2")
            program.do("command 1800", f"set 1152 {source}", "press 1")
            if program.dialog() == "Import Completed":
                program.do("press 2")
            program.do("command 1400")
        if shape == "deleted":  # the 2nd and the last but one
            for skip in (1, count - 3):
                program.do("command 2630", *["command 2610"] * skip, "command 4150", "press 6")
        if shape == "moved":  # the 2nd grows at its top, so that its records move to the file's end
            program.do("command 2630", "command 2610", "command 4365", "key Ctrl+Home",
                       "type " + "grown line, with words to fill it out\\n" * 40, "command 1400")
        program.finish()
    sound = kavfile.KavFile(path)
    assert sound.live_count == len(sound.live_documents()), shape
    return path


def sound_file(shape, count):
    """A copy of the sound file, made once for the whole run."""
    cache = Path.cwd() / "explore-damage-files"
    cache.mkdir(exist_ok=True)
    path = cache / f"{shape}-{count}.kav"
    if not path.exists():
        make(shape, count, path)
    return path


# --- damage ---

def records_of(f):
    return [at for records in f.documents() for at in records]


def damage(f, data, kind, a, b, value):
    """Spoils the bytes `data` of the file `f` (as it was sound), as `kind` says; a and b pick where."""
    records = records_of(f)
    at = records[int(a * len(records))]
    other = records[int(b * len(records))]
    def put(where, number):
        data[where:where + 4] = f._keyed(where, struct.pack("<I", number))
    if kind == "next":  # to another record, into one, to 0, or out of the file
        put(at, [other, other + 1 + value % 30, 0, len(data) + value % 100000][value % 4])
    elif kind == "previous":
        put(at + 4, [other, other + 1 + value % 30, 0, ANCHOR][value % 4])
    elif kind == "flags":
        data[at + 8] ^= [DELETED, FIRST, LAST, 1 << (value % 8)][value % 4]
    elif kind == "length":  # the text ends early, or runs on, or the trailer's length is wrong
        text = f.stored_text(at)
        where = at + 9 + (int(b * len(text)) if text else 0)
        data[where] = [0, 0x41, 0x7F, 0xFF][value % 4] ^ (where & 0xFF if f.scrambled else 0)
        if value % 4 == 1:  # its 0 goes
            end = at + 9 + len(text)
            data[end] = 0x41 ^ (end & 0xFF if f.scrambled else 0)
    elif kind == "header":
        field = HEADER_FIELDS[value % len(HEADER_FIELDS)]
        choices = [0, 1, other, f.live_count + 1, max(0, f.live_count - 1), len(data) + 7, value]
        data[field:field + 4] = struct.pack("<I", choices[(value >> 8) % len(choices)])
    elif kind == "truncate":
        del data[max(RECORDS, int((0.5 + a / 2) * len(data))):]
    elif kind == "zero":
        start = RECORDS + int(a * (len(data) - RECORDS))
        data[start:start + 16 + value % 2048] = bytes(min(16 + value % 2048, max(0, len(data) - start)))
    elif kind == "copy":  # a record's bytes over another one's, or at the file's end
        length = 9 + body_length(f, at)
        copy = bytes(data[at:at + length])
        if value % 2:
            data += copy
        else:
            data[other:other + length] = copy


def body_length(f, at):
    """The record's text, its 0 and trailer, by the prefix behind the 0; None when it does not fit."""
    stored = f.read(at + 9, kavfile.TEXT_ROOM + 2)
    zero = stored.find(b"\0")
    prefix = stored[zero + 1:zero + 3] if zero >= 0 else b""
    if not prefix:
        return None
    if prefix[0] < 128:
        trailer = prefix[0] or 1
    elif len(prefix) < 2:
        return None
    else:
        word = prefix[0] | prefix[1] << 8
        trailer = word & 0x7F7F if prefix[1] >= 128 else word
    return zero + 1 + trailer


# --- the independent reader ---

class Reading:
    """What the reader finds in the spoilt file: the documents along the next links from the anchor, as far as each
    step holds as it does in a sound chain; whether the whole chain is sound; and which records the links reach at all,
    forwards from the anchor and backwards from the tail and from the chain's head."""

    def __init__(self, f):
        self.f, self.size = f, len(f.data)
        self.documents, self.sound = self.judged()
        self.live = [records for records, deleted in self.documents if not deleted]
        self.reached = self.reach()

    def record(self, at):
        """Its next and previous links and flags, or None when no record's head lies there. What its text and trailer
        hold is damage to its document, said when that is loaded, and not to the chain."""
        if not RECORDS <= at <= self.size - 10:
            return None
        return self.f.next(at), self.f.previous(at), self.f.flags(at)

    def moved(self, at):
        return self.f.has_moved(at) and self.f.flags(at) & LAST

    def judged(self):
        documents, at, back, seen, inside, deleted = [], self.f.next(ANCHOR), ANCHOR, set(), False, False
        while at:
            head = self.record(at)
            if head is None or at in seen:
                return documents[:-1] if inside else documents, False
            seen.add(at)
            if self.moved(at):
                at = head[0]
                continue
            following, previous, flags = head
            if previous != back or bool(flags & FIRST) == inside or inside and bool(flags & DELETED) != deleted:
                return documents[:-1] if inside else documents, False
            if flags & FIRST:
                documents.append(([], bool(flags & DELETED)))
                deleted = bool(flags & DELETED)
            documents[-1][0].append(at)
            inside, back, at = not flags & LAST, at, following
        live = sum(not deleted for _, deleted in documents)
        whole = self.f.next_free == self.size  # else the file is offered for packing as it opens
        return documents, whole and not inside and back == self.f.tail and live == self.f.live_count

    def reach(self):
        reached, at = set(), self.f.next(ANCHOR)
        while RECORDS <= at <= self.size - 10 and at not in reached:
            reached.add(at)
            at = self.f.next(at)
        for start in (self.f.tail, self.f.next(ANCHOR)):
            walked, at = set(), start
            while RECORDS <= at <= self.size - 10 and at not in walked:
                walked.add(at)
                reached.add(at)
                at = self.f.next(at) if self.moved(at) else self.f.previous(at)
        return reached

    def lines(self, records):
        try:
            return trimmed([line for at in records for line in self.f.lines(at)])
        except (AssertionError, UnicodeDecodeError, IndexError):
            return None  # no text that a document could show


def trimmed(lines):
    while lines and not lines[-1].strip():
        lines = lines[:-1]
    return [line.rstrip() for line in lines]


def whole_documents(sound, spoilt, reading):
    """The lines of each live document of the sound file that the damage did not touch and that the links reach."""
    def untouched(at):
        end = at + 9 + body_length(sound, at)
        return spoilt.data[at:end] == sound.data[at:end]
    return [trimmed([line for at in records for line in sound.lines(at)]) for records in sound.live_documents()
            if all(untouched(at) and at in reading.reached for at in records)]


# --- the walks ---

class Walk:
    def __init__(self, folder, path, reading, whole, way):
        self.reading, self.whole, self.way = reading, whole, way
        self.program = drive.Program(drive.settings(folder / "station"), file=path, name="station", folder=folder)
        self.shown = set()

    def fault(self, kind, detail):
        raise Fault(kind, f"{self.way}: {detail}")

    def asked(self):
        box = self.program.box()
        if box and "Pack now?" in box:
            # The reader does not judge the attributes behind a record's text.
            if self.reading.sound and not self.reading.bodies_touched:
                self.fault("a question on a sound file", repr(box))
            return True
        if box:
            raise RuntimeError(f"an unknown box: {box!r}")
        return False

    def judge_shown(self, backwards=False):
        """Holds the document shown against the reader's; False at the end of the walk."""
        status = self.program.status()
        if status[0] in ("End of file", "Beginning of file", "End of Search"):
            return False
        lines = trimmed(self.program.document() or [])
        number, of = status[1].removeprefix("Doc ").partition(" of ")[::2]
        live = self.reading.live
        if not number.isdigit() or not 1 <= int(number) <= len(live):
            self.fault("a document shown with a wrong number", f"{status[1]!r}: {lines[:1]}; the reader finds "
                       f"{len(live)} along the chain, sound: {self.reading.sound}")
        expected = self.reading.lines(live[int(number) - 1])
        if expected != lines:
            self.fault("a wrong document shown", f"{status[1]!r}: {lines[:1]} for {(expected or [])[:1]}")
        if self.reading.sound and of != str(len(live)):
            self.fault("a sound file miscounted", f"{status[1]!r}, the reader finds {len(live)}")
        if lines[0] in self.shown and self.way not in ("search",):
            self.fault("a document shown twice", repr(lines[0]))
        self.shown.add(lines[0])
        return True

    def step(self, *lines):
        self.program.do(*lines)
        return self.asked()

    def run(self):
        if self.asked():
            return self.pack()
        live = len(self.reading.live)
        if self.way in ("next", "previous", "last"):
            first, then = ("first", "next") if self.way == "next" else ("last", "previous")
            if self.step(f"command {GO[first]}"):
                return self.pack()
            if self.way != "next" and not self.reading.sound:
                self.fault("Last is silent on damage", repr(self.program.status()))
            if not self.judge_shown():
                return self.finish()
            for _ in range(live + 3 if self.way != "last" else 0):
                if self.step(f"command {GO[then]}"):
                    return self.pack()
                if not self.judge_shown():
                    break
            if self.way == "next":  # and then the count, which Last gives
                if self.step("command 2640"):
                    return self.pack()
                if not self.reading.sound:
                    self.fault("Last is silent on damage", repr(self.program.status()))
        elif self.way == "tally":
            if self.step("search {TALLY}"):
                return self.pack()
            if not self.reading.sound:
                self.fault("{TALLY} is silent on damage", repr(self.program.document()))
            if self.program.document() != [f"{live} "]:
                self.fault("{TALLY} miscounts", f"{self.program.document()}, the reader finds {live}")
        elif self.way == "search":
            if self.step("search word"):
                return self.pack()
            if self.program.look("usable 200"):
                for _ in range(live + 3):
                    if self.step("press 200"):
                        return self.pack()
                    if not self.program.look("usable 200"):
                        break
        self.finish()

    def pack(self):
        """Yes to the question: the Pack keeps every whole document."""
        self.program.do("press 6")
        for _ in range(5):
            box = self.program.box()
            if box is None:
                break
            if "found only" in box or box.startswith("File was corrupted"):
                self.program.do("press 1")
            else:
                raise RuntimeError(f"an unknown box after Yes: {box!r}")
        if self.program.dialog() == "Pack a File":
            self.program.do("press 2")
        kept, first = [], True
        for _ in range(2 * len(self.reading.reached) + 5):
            self.program.do(f"command {GO['first' if first else 'next']}")
            first = False
            if self.program.box() is not None:
                self.fault("the packed file is questioned", repr(self.program.box()))
            if self.program.status()[0] == "End of file":
                break
            kept.append(trimmed(self.program.document() or []))
        lost = [lines[0] for lines in self.whole if lines not in kept]
        if lost:
            self.fault("Pack loses whole documents", f"{lost}; kept {[lines[:1] for lines in kept]}")
        self.finish()

    def finish(self):
        self.program.finish()


def run(steps, folder):
    shape = next((step for step in steps if step[0] == "shape"), None)
    if shape is None:
        raise RuntimeError("no shape")
    path = sound_file(shape[1], shape[2])
    sound = kavfile.KavFile(path)
    data = bytearray(path.read_bytes())
    for step in steps:
        if step[0] == "damage":
            spoilt = bytearray(data)
            try:
                damage(sound, spoilt, *step[1:])
            except IndexError:  # where the file was cut off already
                continue
            data = spoilt
    spoilt_path = folder / "spoilt.kav"
    spoilt_path.write_bytes(data)
    spoilt = kavfile.KavFile(spoilt_path)
    reading = Reading(spoilt)
    reading.bodies_touched = any(spoilt.data[at + 9:at + 9 + body_length(sound, at)] !=
                                 sound.data[at + 9:at + 9 + body_length(sound, at)] for at in records_of(sound))
    whole = whole_documents(sound, spoilt, reading)
    ways = [step[1] for step in steps if step[0] == "walk"] or ["next"]
    for taken, way in enumerate(ways):
        if taken:
            shutil.copy(folder / "spoilt.kav.sound", spoilt_path)
        else:
            shutil.copy(spoilt_path, folder / "spoilt.kav.sound")
        if VERBOSE:
            print(steps, way, flush=True)
        walk = Walk(folder, spoilt_path, reading, whole, way)
        try:
            walk.run()
        except drive.Ended as ended:
            raise Fault("the station stopped", f"{way}: {ended}")
        finally:
            walk.program.kill()


if __name__ == "__main__":
    explore.main(plan, run, SEEDS, COUNT)
