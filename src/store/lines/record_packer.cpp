/*
 * Fills a record greedily from the front, then gives lines back until neither the record nor what
 * remains is a single empty line. If no line is left at the capacity asked for, it tries once more
 * with the largest body.
 */
#include "store/lines/record_packer.h"

#include "store/file/record.h"

namespace {

RecordBuilder Fill(std::span<const RecordLine> lines, size_t capacity) {
    RecordBuilder record;
    for (const RecordLine& line : lines)
        if (!record.Add(line, capacity)) break;
    return record;
}

bool MayEndAfter(std::span<const RecordLine> lines, size_t count) {
    if (count == lines.size()) return true;
    const auto isOneEmptyLine = [](std::span<const RecordLine> part) {
        return part.size() == 1 && part[0].text.empty();
    };
    return count > 0 && !isOneEmptyLine(lines.first(count)) && !isOneEmptyLine(lines.subspan(count));
}

std::optional<RecordBuilder> PackWithin(std::span<const RecordLine> lines, size_t capacity) {
    RecordBuilder record = Fill(lines, capacity);
    // Refilled with one line fewer each time: of "a", "b", "" with room for two, "" would be left
    // alone, so only "a" is taken.
    while (record.lineCount > 0 && !MayEndAfter(lines, record.lineCount))
        record = Fill(lines.first(record.lineCount - 1), capacity);
    if (record.lineCount == 0) return {};
    return record;
}

}  // namespace

std::optional<RecordBuilder> PackRecord(std::span<const RecordLine> lines, size_t capacity) {
    if (std::optional<RecordBuilder> record = PackWithin(lines, capacity)) return record;
    return PackWithin(lines, kMaxRecordBody);
}
