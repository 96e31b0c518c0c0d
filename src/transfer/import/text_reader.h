#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/file.h"
#include "transfer/import/parsers/plain_text.h"

// Reads a text file to import a window at a time and decodes it as DecodeImportText decodes the whole, so that an
// import holds no more of the file than a window, however large the file.
class ImportTextReader {
  public:
    static constexpr size_t kWindow = 1 << 20;

    ImportTextReader(const File& file, LegacyCharset legacy, size_t window = kWindow);

    // The last few characters of the text, which say how its NULs part it.
    const std::string& End() const { return end_; }

    // The text of the next window; nothing once all has been read. Adds to `unheld` the offsets, in all of the text, of
    // the characters that came in as "?" (DecodeImportText). A failed read unwinds.
    std::optional<std::string> Next(std::vector<size_t>& unheld);
    bool AtEnd() const { return position_ == size_; }

    uint64_t Size() const { return size_; }
    uint64_t BytesRead() const { return position_; }

  private:
    std::string Read(uint64_t position, size_t length) const;
    TextEncoding EncodingOfRest() const;
    size_t CharacterCut(std::string_view bytes) const;

    File file_;
    LegacyCharset legacy_;
    size_t window_;
    uint64_t size_;
    uint64_t position_ = 0;
    uint64_t decoded_ = 0;  // of the text
    bool marked_ = false;
    TextEncoding encoding_ = TextEncoding::kAscii;  // of an unmarked file, until the first byte beyond ASCII
    std::string end_;
};
