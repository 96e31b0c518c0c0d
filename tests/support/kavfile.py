"""A reader of Kavrel document files, for the journeys that look into a file, spoil it the way damage would, or hold it
against an earlier copy: the header's fields by name, the chains of records and the documents that they make, and the
bytes in which two copies differ. It reads files of the current layout, scrambled or not, and asserts that a chain that
it walks is whole: journeys find what to spoil in a sound file, and a file that they compare has to be sound."""

import codecs
import mmap
import struct


class Field(int):
    """A field of the header. As a number it is the address of the field's first byte, so that it can be given where an
    address is asked for; `size` is its length, and `name` what docs/file-format.md calls it."""

    def __new__(cls, offset, size, name):
        field = super().__new__(cls, offset)
        field.size, field.name = size, name
        return field

    @property
    def end(self):
        return self + self.size


# The header, as docs/file-format.md lays it out. Bytes that no field names are kept by the program as they were read.
MAGIC = Field(0, 7, "magic")
LOCK_PASSWORD_SET = Field(7, 1, "lock password set")
EDIT_PASSWORD_SET = Field(8, 1, "edit password set")
SCRAMBLED = Field(9, 1, "scrambled")
IMPORTS_GO = Field(10, 1, "where imports go")
HIGHLIGHT_COLOURS = Field(12, 1, "highlight colours")
HITS_HIGHLIGHTED = Field(13, 1, "hits are highlighted")
EXPORT_SCOPE = Field(14, 1, "export scope")
STAMPS = Field(15, 1, "stamps")
ALL_OCCURRENCES = Field(20, 1, "all occurrences")
TAB_WIDTH = Field(23, 1, "tab width")
DELIMITER_SETTINGS_APPLY = Field(24, 1, "the import delimiter settings apply")
OUTPUT_SEPARATOR = Field(27, 2, "output separator")
IMAGE_OUTPUT = Field(29, 1, "image output")
FIELD_NAMES_OUTPUT = Field(30, 1, "field names are output")
IGNORE_CASE = Field(31, 1, "searches ignore case")
LAYOUT_VERSION = Field(32, 2, "layout version")
DECIMAL_PLACES = Field(34, 1, "decimal places")
DATE_SEPARATOR = Field(35, 1, "date separator")
DATE_ORDER = Field(36, 1, "date order")
DATE_CODE = Field(37, 1, "date code letter")
OUTPUT_MARGINS = Field(39, 2, "left and right output margin")
EDIT_PASSWORD = Field(41, 8, "edit password")
LOCK_PASSWORD = Field(49, 8, "lock password")
STORED_VALUE = Field(57, 8, "the stored value ?")
REPORT_CHAIN = Field(65, 4, "first record of the report chain")
ENTRY_FORM_CHAIN = Field(69, 4, "first record of the entry-form chain")
PICTURES_STORED = Field(73, 4, "pictures stored so far")
FONT_TABLE = Field(77, 4, "address of the font table")
FONT_TABLE_SIZE = Field(81, 4, "size of the font table")
DOCUMENT_COUNTER = Field(85, 4, "document counter")
TAGGED_NUMBER = Field(89, 4, "number of the tagged document")
OBJECTS_STORED = Field(93, 4, "objects stored so far")
OBJECT_NAME_COUNTER = Field(97, 4, "counter of object names")
PAGE_HEADER = Field(101, 4, "address of the page header text")
PAGE_FOOTER = Field(105, 4, "address of the footer text")
PAGE_HEADER_LENGTH = Field(109, 2, "length of the page header text")
PAGE_FOOTER_LENGTH = Field(111, 2, "length of the footer text")
DEFAULT_FONT = Field(113, 32, "face of the default font")
BOOKMARK_DIRECTORY = Field(145, 4, "first entry of the bookmark directory")
DELIMITER_STRING = Field(149, 4, "import delimiter string")
DATA_ENTRY = Field(153, 1, "data entry is on")
FIELD_CHARACTER = Field(154, 2, "the field character")
UPDATE_LINKS = Field(156, 1, "linked objects are updated without asking")
PAGE_MARGINS = Field(157, 4, "page margins")
NEW_DOCUMENTS_GO = Field(161, 1, "where new documents go")
FILE_PAGE_SETTINGS = Field(162, 1, "printing uses the file's page settings")
DEFAULT_STYLE = Field(163, 1, "default style")
POINT_SIZE = Field(164, 1, "default point size")
LINE_MARGINS = Field(201, 3, "left, first-line and right margin of new lines")
IMPORT_STATE = Field(206, 3, "import state")
IMPORT_DELIMITER = Field(209, 3, "import delimiter")
RESERVED_FLAGS = Field(212, 1, "reserved flags")
CURRENT_RECORD = Field(213, 4, "the current record when the header was written")
TAGGED_DOCUMENT = Field(225, 4, "first record of the tagged document")
LIVE_COUNT = Field(229, 4, "documents that are not deleted")
TAIL = Field(237, 4, "last record of the document chain")
NEXT_FREE = Field(241, 4, "next free address")
FIELDS = [value for value in dict(globals()).values() if isinstance(value, Field)]

ANCHOR = 246  # the anchor record, which heads the document chain; its first 10 bytes end the header's block
RECORDS = 256  # where everything else begins

# A record: its next link, previous link and flags, then its text.
NEXT_LINK, PREVIOUS_LINK, FLAGS, HEAD = 0, 4, 8, 9
TEXT_ROOM = 1620  # for the text, its 0 and the trailer
DELETED, FIRST, LAST = 0x01, 0x02, 0x08
LINE_END, FILLER, LONG_BLANKS = 0x1C, 0x01, 0x1B  # and 2 to 26: that many blanks


# Windows-1252 leaves five codes unused (0x81, 0x8D, 0x8F, 0x90, 0x9D); a file's text may hold them all the same, and
# each stands for the character of its own number.
codecs.register_error("kavfile.unused", lambda error: (chr(error.object[error.start]), error.start + 1))


def decoded(text):
    """Text of the file as characters."""
    return bytes(text).decode("cp1252", errors="kavfile.unused")


def header_span(first, last=None):
    """The addresses of a header field, or from the first byte of one field to the last of another, those between them
    included."""
    return range(first, (last or first).end)


def next_link(at):
    """The bytes of a record's next link."""
    return range(at + NEXT_LINK, at + PREVIOUS_LINK)


def links(at):
    """The bytes of a record's next and previous links."""
    return range(at + NEXT_LINK, at + FLAGS)


class KavFile:
    """The file as it is on disk, mapped, so that a large file with holes costs no memory. What `put` changes is
    written to the file itself when the object is saved."""

    def __init__(self, path, write=False):
        self.path = path
        with open(path, "r+b" if write else "rb") as f:
            self.data = mmap.mmap(f.fileno(), 0, access=mmap.ACCESS_WRITE if write else mmap.ACCESS_READ)
        self.scrambled = self.data[SCRAMBLED] == 1

    def save(self):
        self.data.flush()

    def read(self, at, length):
        """The bytes at `at` as the file means them: the anchor and the records of a scrambled file unscrambled."""
        return self._keyed(at, self.data[at:at + length])

    def write(self, at, meant):
        """Stores bytes at `at`, scrambled where the file is."""
        self.data[at:at + len(meant)] = self._keyed(at, meant)

    def _keyed(self, at, data):
        """Scrambling is its own inverse: each byte from the anchor on XORed with the low byte of its address."""
        if not self.scrambled or at + len(data) <= ANCHOR:
            return bytes(data)
        return bytes(b ^ ((at + i) & 0xFF) if at + i >= ANCHOR else b for i, b in enumerate(data))

    def u32(self, at):
        return struct.unpack("<I", self.read(at, 4))[0]

    def put(self, at, value):
        """Writes a number of 4 bytes at a header field or a record's link."""
        self.write(at, struct.pack("<I", value))

    # --- the header ---

    def field(self, field):
        """A field's value: a number where it has 1, 2 or 4 bytes, else its bytes."""
        stored = self.read(field, field.size)
        return struct.unpack({1: "<B", 2: "<H", 4: "<I"}[field.size], stored)[0] if field.size in (1, 2, 4) else stored

    def header(self, first, last=None):
        """The bytes of a header field, or of the fields from `first` to `last` and those between them."""
        span = header_span(first, last)
        return self.read(span.start, len(span))

    @property
    def live_count(self):
        return self.field(LIVE_COUNT)

    @property
    def tail(self):
        return self.field(TAIL)

    @property
    def next_free(self):
        return self.field(NEXT_FREE)

    # --- records ---

    def next(self, at):
        return self.u32(at + NEXT_LINK)

    def previous(self, at):
        return self.u32(at + PREVIOUS_LINK)

    def flags(self, at):
        return self.read(at + FLAGS, 1)[0]

    def set_previous(self, at, value):
        self.put(at + PREVIOUS_LINK, value)

    def set_flags(self, at, flags):
        self.write(at + FLAGS, bytes([flags]))

    def stored_text(self, at):
        """The record's text up to its 0, padding included."""
        return bytes(self.read(at + HEAD, TEXT_ROOM).split(b"\0")[0])

    def text(self, at):
        """The record's text without its padding, lines ended by the line-end byte, blank runs as they are stored."""
        text, _, padding = self.stored_text(at).partition(bytes([FILLER]))
        assert padding.count(FILLER) == len(padding), at  # padding runs up to the 0
        return text

    def lines(self, at):
        """The record's lines, blank runs written out."""
        lines = []
        for stored in self.text(at).split(bytes([LINE_END])):
            line, i = bytearray(), 0
            while i < len(stored):
                if stored[i] == LONG_BLANKS and i + 1 < len(stored):
                    line += b" " * stored[i + 1]
                    i += 1
                else:
                    line += b" " * stored[i] if 2 <= stored[i] <= 26 else stored[i:i + 1]
                i += 1
            lines.append(decoded(line))
        return lines

    def has_moved(self, at):
        text = self.stored_text(at)
        return bool(text) and all(b == FILLER for b in text) and self.previous(at) == 0 and self.next(at) != 0

    def chain(self, head=None):
        """The addresses of a chain's records from its first, those that have moved left out: the document chain's
        unless the first record is given, such as the value of REPORT_CHAIN or ENTRY_FORM_CHAIN."""
        at, seen, records = self.next(ANCHOR) if head is None else head, set(), []
        while at:
            assert RECORDS <= at <= self.next_free - HEAD and at not in seen, at
            seen.add(at)
            if not self.has_moved(at):
                records.append(at)
            at = self.next(at)
        return records

    def documents(self):
        """Each document of the chain as the addresses of its records, in order, deleted ones too."""
        documents = []
        for at in self.chain():
            if self.flags(at) & FIRST or not documents:
                documents.append([])
            documents[-1].append(at)
        return documents

    def live_documents(self):
        return [records for records in self.documents() if not self.flags(records[0]) & DELETED]

    def first_line(self, records):
        """A document's first line, blank runs as they are stored."""
        return decoded(self.text(records[0]).split(bytes([LINE_END]))[0])


def changed_bytes(before, after, allowed=(), within=None):
    """The addresses at which the file `after` does not hold the bytes of `before`, apart from those in the spans of
    `allowed`: every address of either file, or those of the spans `within`. A byte that one of them lacks differs."""
    allowed = set().union(*allowed)
    spans = within or [range(max(len(before.data), len(after.data)))]
    return [at for span in spans for at in span
            if at not in allowed and before.data[at:at + 1] != after.data[at:at + 1]]


def named(addresses):
    """Addresses as a reader of a failure wants them: each with the header field that it falls into, if any."""
    def place(at):
        field = next((f for f in FIELDS if f <= at < f.end), None)
        return f"{at} ({field.name})" if field else f"{at}"
    return ", ".join(place(at) for at in addresses)
