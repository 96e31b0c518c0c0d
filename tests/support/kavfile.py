"""A reader of Kavrel document files, for the journeys that look into a file or spoil it the way damage would: the
header's fields, the records of the document chain and the documents that they make. It reads an unscrambled file of
the current layout, and asserts that its chain is whole: journeys find what to spoil in a sound file."""

import mmap
import struct

HEAD = 9  # next link, previous link, flags
DELETED, FIRST, LAST = 0x01, 0x02, 0x08
LIVE_COUNT, TAIL, NEXT_FREE, ANCHOR = 229, 237, 241, 246
LINE_END, FILLER = 0x1C, 0x01


class KavFile:
    """The file as it is on disk, mapped, so that a large file with holes costs no memory. What `put` changes is
    written to the file itself when the object is saved."""

    def __init__(self, path, write=False):
        self.path = path
        with open(path, "r+b" if write else "rb") as f:
            self.data = mmap.mmap(f.fileno(), 0, access=mmap.ACCESS_WRITE if write else mmap.ACCESS_READ)

    def save(self):
        self.data.flush()

    def u32(self, at):
        return struct.unpack_from("<I", self.data, at)[0]

    def put(self, at, value):
        struct.pack_into("<I", self.data, at, value)

    # --- the header ---

    @property
    def live_count(self):
        return self.u32(LIVE_COUNT)

    @property
    def tail(self):
        return self.u32(TAIL)

    @property
    def next_free(self):
        return self.u32(NEXT_FREE)

    # --- records ---

    def next(self, at):
        return self.u32(at)

    def previous(self, at):
        return self.u32(at + 4)

    def flags(self, at):
        return self.data[at + 8]

    def text(self, at):
        """The record's text without its padding, lines ended by the line-end byte."""
        end = self.data.find(b"\0", at + HEAD)
        return bytes(self.data[at + HEAD:end]).split(bytes([FILLER]))[0]

    def has_moved(self, at):
        text = self.data[at + HEAD:self.data.find(b"\0", at + HEAD)]
        return bool(text) and all(b == FILLER for b in text) and self.previous(at) == 0 and self.next(at) != 0

    def chain(self):
        """The addresses of the chain's records from its head, those that have moved left out."""
        at, seen, records = self.next(ANCHOR), set(), []
        while at:
            assert 256 <= at <= self.next_free - HEAD and at not in seen, at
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
        return self.text(records[0]).split(bytes([LINE_END]))[0].decode("cp1252")
