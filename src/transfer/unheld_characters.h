#pragma once

#include <cstddef>

// Characters that came in as "?" because a Kavrel file can neither hold nor spell them. A paste or an import goes on
// with them, and then tells the user how many there were and where they went: a silent "?" would pass for one that the
// user wrote, and a search takes it for any character.
class UnheldCharacters {
  public:
    // Of the document being built.
    void Add(size_t count) { inDocument_ += count; }

    // The document being built has been stored: the next that is stored is the next one of the import.
    void EndDocument();

    // Nothing when there were none.
    void ReportPaste() const;
    void ReportImport() const;

  private:
    size_t inDocument_ = 0, total_ = 0;
    int stored_ = 0, documents_ = 0, first_ = 0;
};
