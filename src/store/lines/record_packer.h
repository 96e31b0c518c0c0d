#pragma once

#include <optional>
#include <span>

#include "store/lines/trailer.h"

// Packs the next record of a document from the front of the lines that remain, of which there is at least one. It takes
// as many as `capacity` allows, and more only when that is too few to make a sound record. Nothing when not even the
// largest record can hold them.
//
// A record without text ends a document for its readers, so an empty line never gets a record to itself, unless it is
// the whole document.
std::optional<RecordBuilder> PackRecord(std::span<const RecordLine> lines, size_t capacity);
