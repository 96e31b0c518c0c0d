/*
 * Collects the names that a hypertext link of a given kind can lead to. For the current file it
 * passes on the lists of bookmarks or reports; for another file it uses the handle of an open
 * window or opens the file for reading, decodes the header, and reads the report chain or the
 * bookmark directory. A file that is refused on the way brings a message and an empty list.
 */
#include "editor/links/link_targets.h"

#include <fmt/format.h>

#include <set>

#include "editor/links/bookmarks.h"
#include "editor/links/strings.h"
#include "report/design/report_document.h"
#include "shell/bars/button_catalog.h"
#include "shell/dialog_kit.h"
#include "shell/files/document_windows.h"
#include "store/file/record.h"
#include "store/file/scramble_reading.h"
#include "store/file/strings.h"
#include "store/file/text_primitives.h"
#include "store/lines/record_text.h"

namespace {

using Names = std::vector<std::string>;

// For a file that is not the current one: it neither uses the record cache nor offers to pack.
Names ReadReportNames(const File& file, const FileHeader& header) {
    Names names;
    std::set<FileAddress> seen;
    // An address below the header's size ends the chain. The set ends it too when an address comes
    // a second time, as in A, B, A, so that a damaged chain cannot run for ever.
    for (FileAddress address = header.reportChain; address >= kFileHeaderSize && seen.insert(address).second;) {
        std::string bytes(kMaxRecordSize, '\0');
        // Near the end of the file fewer bytes come back than a record can hold, so the buffer is
        // cut to what was read; a failed read leaves it empty.
        bytes.resize(file.ReadAt(address, bytes).value_or(0));
        // Has to come before parsing, and needs the address that the bytes were read from.
        if (header.scrambled) ScrambleBytes(bytes, address);
        Record record;
        if (ParseRecord(bytes, header.IsOldLayout(), record) == RecordState::kIncomplete) break;

        const std::string name = RecordTextToText(record.text.substr(0, FindRecordLine(record.text, 1)));
        // Records that are left out still lead on to the next one.
        if (record.StartsLiveDocument() && !name.empty() && !name.starts_with(kLetterPrefix)) names.push_back(name);
        address = record.next;
    }
    return names;
}

std::optional<FileHeader> ReadHeaderOf(const File& file) {
    HeaderBytes bytes;
    // A file too short to hold a whole header is turned away here, before any byte of it is
    // interpreted.
    if (file.ReadAt(0, bytes) != bytes.size()) return {};
    // A damaged scramble flag says nothing: the file is read as its records tell, as opening it would read it.
    if (!IsScrambleFlagSound(bytes[kScrambleFlagOffset])) bytes[kScrambleFlagOffset] = TellScrambling(file, bytes);
    FileHeader header = DecodeFileHeader(bytes);
    if (CheckFileMagic(header) != FileKind::kCurrent) return {};
    return header;
}

Names Refuse(std::string_view reason) {
    ShowMessage(reason, MB_ICONEXCLAMATION);
    return {};
}

Names ListOtherFile(LinkKind kind, const Path& path) {
    // Serves twice: its handle is read from when there is one, and an open window counts as the
    // password having been given.
    const File inWindow = FindDocumentWindowId(path);
    const File file = inWindow ? inWindow : File::Open(path, Access::kRead);
    if (!file) return Refuse(fmt::format(strings::kCannotReadFile, PathText(path)));
    const std::optional<FileHeader> header = ReadHeaderOf(file);
    if (!header) return Refuse(strings::kForeignFile);
    if (header->hasLockPassword && !inWindow)
        return Refuse(fmt::format(strings::kOpenProtectedFileFirst, PathText(path)));

    if (kind == LinkKind::kReportInOtherFile) return ReadReportNames(file, *header);
    return LiveBookmarkNames(ReadBookmarkDirectory(file, header->bookmarkDirectory));
}

Names ListCommands() {
    Names names;
    // Starts behind the gap entry, so the first name belongs to entry kGapEntry + 1. The link
    // dialog relies on this when it turns rows into entries.
    for (const ButtonCatalogEntry& entry : ButtonCatalog().subspan(kGapEntry + 1)) names.emplace_back(entry.name);
    return names;
}

}  // namespace

Names ListLinkTargets(LinkKind kind, const Path& otherFile) {
    switch (kind) {
        case LinkKind::kCurrentDocument: return DocumentBookmarkNames();
        case LinkKind::kCurrentFile: return LiveBookmarkNames(ReadBookmarkDirectory());
        case LinkKind::kReportInCurrentFile: return ListReportNames();
        case LinkKind::kOtherFile:
        // An empty path only means that no file has been chosen yet, so it brings no message.
        case LinkKind::kReportInOtherFile: return otherFile.empty() ? Names() : ListOtherFile(kind, otherFile);
        case LinkKind::kMenuCommand: return ListCommands();
    }
    return {};
}
