#include "transfer/unheld_characters.h"

#include <fmt/format.h>

#include "shell/dialog_kit.h"
#include "transfer/strings.h"

void UnheldCharacters::EndDocument() {
    ++stored_;
    if (inDocument_ == 0) return;
    if (documents_++ == 0) first_ = stored_;
    total_ += inDocument_;
    inDocument_ = 0;
}

void UnheldCharacters::ReportPaste() const {
    const size_t count = total_ + inDocument_;
    if (count > 0) ShowMessage(fmt::format(strings::kUnheldPasted, count), MB_ICONINFORMATION);
}

void UnheldCharacters::ReportImport() const {
    if (total_ > 0) ShowMessage(fmt::format(strings::kUnheldImported, total_, documents_, first_), MB_ICONINFORMATION);
}
