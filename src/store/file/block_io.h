#pragma once

#include <span>
#include <string_view>

#include "store/file/file_header.h"

// Transfers to and from the current document file. A failure offers Retry, then reports itself and unwinds. Writes go
// to the file at once, keep the record cache true, and are skipped while the file is read-only.
//
// A station that holds the file read-only but has it lifted to add documents (ReadOnlyLift) writes only what adding
// changes: the blocks that it appends, in a block that was there before a single link that leads to one of them (the
// neighbour of a new record, the last bookmark record), and in the header the shared fields and the tag's number. Any
// other write is a fault of its caller: it is refused before a byte is written, said so, and unwinds, so that the
// update that it belongs to is undone. Callers decide what such a station may do; this only makes sure.

// For what is never scrambled: pictures, fonts, objects, links, bookmarks. A read is short only at the file's end.
size_t ReadFileBlock(FileAddress address, std::span<char> buffer);
void WriteFileBlock(FileAddress address, std::string_view bytes);

// Writes at the next free address, which it returns and moves on. Call it inside a FileUpdate.
FileAddress AppendFileBlock(std::string_view bytes);

// For what is scrambled when the file is: records and page texts. An empty write, or one into the header, is refused
// with a message.
size_t ReadBlockAt(FileAddress address, std::span<char> buffer);
bool WriteBlockAt(FileAddress address, std::string_view bytes);

// AppendFileBlock for what is scrambled.
FileAddress AppendBlock(std::string_view bytes);

// Whether the file can grow by `bytes` and one more record. If not, says why: that would take it past the largest size
// that a document file can have, or the disk has too little room ("Insufficient disk space").
[[nodiscard]] bool CheckDiskSpace(uint64_t bytes = 0);
