#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Characters that came in as "?" because a Kavrel file can neither hold nor spell them. A paste or an import goes on
// with them, and then tells the user how many there were and where they went: a silent "?" would pass for one that the
// user wrote, and a search takes it for any character. Only documents that were stored are told of.
class UnheldCharacters {
  public:
    // Of the document being built.
    void Add(size_t count) { inDocument_ += count; }

    // The offsets, in order, in the decoded text of the file about to be read, of the characters that came in as "?"
    // (DecodeImportText); Reach then counts them into the document being built as the reader gets past them.
    void BeginFile(std::vector<size_t> offsets);
    void Reach(uint64_t position);
    // Counts into the document being built those of the offsets that lie in [begin, end): of a record, only the text
    // of the fields that are stored counts.
    void AddWithin(uint64_t begin, uint64_t end);

    // The document being built is on its way to the file, and the next one begins. It counts once it is stored.
    void EndDocument();
    void Stored();
    // The documents on their way were not stored after all.
    void DropPending() { pending_.clear(); }
    // The document being built is dropped.
    void DropDocument() { inDocument_ = 0; }

    // Nothing when there were none.
    void ReportPaste() const;
    void ReportImport() const;

  private:
    struct Pending {
        int document;
        size_t count;
    };
    std::vector<size_t> offsets_;
    size_t reached_ = 0;  // of offsets_
    size_t inDocument_ = 0, total_ = 0;
    std::vector<Pending> pending_;
    int ended_ = 0, documents_ = 0, first_ = 0;
};
