#include "transfer/unheld_characters.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "shell/dialog_kit.h"
#include "transfer/strings.h"

void UnheldCharacters::BeginFile(std::vector<size_t> offsets) {
    offsets_ = std::move(offsets);
    reached_ = 0;
}

void UnheldCharacters::AddOffsets(const std::vector<size_t>& offsets) {
    offsets_.erase(offsets_.begin(),
                   offsets_.begin() + static_cast<ptrdiff_t>(reached_));  // kept no longer than needed
    reached_ = 0;
    offsets_.insert(offsets_.end(), offsets.begin(), offsets.end());
}

void UnheldCharacters::Reach(uint64_t position) {
    for (; reached_ < offsets_.size() && offsets_[reached_] < position; ++reached_) ++inDocument_;
}

void UnheldCharacters::AddWithin(uint64_t begin, uint64_t end) {
    if (begin >= end) return;
    const auto first = std::ranges::lower_bound(offsets_, begin);
    inDocument_ += static_cast<size_t>(std::lower_bound(first, offsets_.end(), end) - first);
}

void UnheldCharacters::EndDocument() {
    ++ended_;
    if (inDocument_ > 0) pending_.push_back({ended_, inDocument_});
    inDocument_ = 0;
}

void UnheldCharacters::Stored() {
    for (const Pending& stored : pending_) {
        if (unheldImported.documents++ == 0) unheldImported.first = stored.document;
        unheldImported.count += stored.count;
    }
    pending_.clear();
}

void UnheldCharacters::ReportPaste() const {
    if (inDocument_ == 0) return;
    const std::string said =
        inDocument_ == 1 ? strings::kUnheldPastedOne : fmt::format(strings::kUnheldPasted, inDocument_);
    ShowMessage(said, MB_ICONINFORMATION);
}

void ReportUnheldImport() {
    const auto [count, documents, first] = std::exchange(unheldImported, {});
    if (count == 0) return;
    const std::string said = count == 1       ? fmt::format(strings::kUnheldImportedOne, first)
                             : documents == 1 ? fmt::format(strings::kUnheldImportedInOne, count, first)
                                              : fmt::format(strings::kUnheldImported, count, documents, first);
    ShowMessage(said, MB_ICONINFORMATION);
}
