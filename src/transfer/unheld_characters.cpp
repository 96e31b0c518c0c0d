/*
 * Moves counts through three stages: the document being built, the ended documents that wait to be
 * stored, and the totals. EndDocument takes a count from the first stage to the second, and Stored
 * from there to the totals, so an imported document that is dropped on the way is not reported.
 * The offsets have to ascend, since Reach walks them forward and AddWithin searches them by
 * halves.
 */
#include "transfer/unheld_characters.h"

#include <algorithm>

#include <fmt/format.h>

#include "shell/dialog_kit.h"
#include "transfer/strings.h"

void UnheldCharacters::BeginFile(std::vector<size_t> offsets) {
    offsets_ = std::move(offsets);
    reached_ = 0;
}

// With offsets 3, 8 and 12, Reach(8) counts one and Reach(9) one more; a position already passed
// counts nothing.
void UnheldCharacters::Reach(uint64_t position) {
    for (; reached_ < offsets_.size() && offsets_[reached_] < position; ++reached_) ++inDocument_;
}

void UnheldCharacters::AddWithin(uint64_t begin, uint64_t end) {
    if (begin >= end) return;
    const auto first = std::ranges::lower_bound(offsets_, begin);
    // Offsets 3, 8 and 12 within [3, 12) give 2. This leaves reached_ alone, so using Reach over
    // the same text as well would count its characters twice.
    inDocument_ += static_cast<size_t>(std::lower_bound(first, offsets_.end(), end) - first);
}

void UnheldCharacters::EndDocument() {
    // Documents without such characters are numbered too, so the number in the message is the
    // place in the import.
    ++ended_;
    if (inDocument_ > 0) pending_.push_back({ended_, inDocument_});
    inDocument_ = 0;
}

void UnheldCharacters::Stored() {
    for (const Pending& stored : pending_) {
        if (documents_++ == 0) first_ = stored.document;
        total_ += stored.count;
    }
    pending_.clear();
}

void UnheldCharacters::ReportPaste() const {
    // Pasted text may not have passed through EndDocument, so the count still being built is
    // added.
    const size_t count = total_ + inDocument_;
    if (count == 0) return;
    const std::string said = count == 1 ? strings::kUnheldPastedOne : fmt::format(strings::kUnheldPasted, count);
    ShowMessage(said, MB_ICONINFORMATION);
}

void UnheldCharacters::ReportImport() const {
    if (total_ == 0) return;
    const std::string said = total_ == 1       ? fmt::format(strings::kUnheldImportedOne, first_)
                             : documents_ == 1 ? fmt::format(strings::kUnheldImportedInOne, total_, first_)
                                               : fmt::format(strings::kUnheldImported, total_, documents_, first_);
    ShowMessage(said, MB_ICONINFORMATION);
}
