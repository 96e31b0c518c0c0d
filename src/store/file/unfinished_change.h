#pragma once

#include <span>
#include <string_view>

#include "store/file/file_header.h"

// In a shared file a station that writes a change of more than one write first sets the header's byte
// kChangeUnderwayOffset, and its last write, the header's, clears it again. It writes only while it holds the header
// lock, so a station that has just taken that lock and read the header finds the byte set only where the writer is
// gone: it died before its change was whole. That station takes the change up before it reads anything else:
//
// The document chain is walked along its next links, which every change writes before the links back. A moved record
// is left behind and the link to it made to name its new place; a link back that does not name the record in front is
// made to; a record of a document that another record of it says is deleted, or is not, is made alike. The chain's
// tail, the count of live documents and the number of the tagged document are then what the walk found. So an edit that
// moved a record is finished once the old place leads to the new one, an Add once the record in front names the new
// one, and a Delete or Undelete once its first record is flagged; before that, what was written of them lies outside
// the chain.
//
// A chain whose walk meets damage that no change leaves (a link out of the file, a document that begins inside another,
// no end) is left as it is, for the judge of the chain to find. Either way the byte is cleared.
//
// A station that may not write plans the same and keeps it: what it reads of the file from then on has the planned
// writes laid over it, and its header says what the finished change would, so that it walks the chain as the others
// will once one of them has finished it.
//
// Call it with the header lock held, or the file alone, the header just read, and no FileUpdate open; `storedTail` is
// the header's tail as read. True when doc.header has changed and must be written.
bool FinishUnfinishedChange(std::string_view storedTail);

// For a header just read with the tail `storedTail`: when the mending that this station keeps was planned for that very
// tail, the header is made what the finished change would make it, and true. Otherwise the mending is dropped.
bool SeeMendingOf(FileHeader& header, std::string_view storedTail);

// Lays the kept mending's writes over bytes read from the address.
void LaySeenMendingOver(FileAddress address, std::span<char> bytes);
