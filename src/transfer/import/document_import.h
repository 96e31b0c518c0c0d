#pragma once

#include <cstdint>

#include "base/scoped.h"
#include "shell/frame.h"
#include "transfer/import/delimiter.h"
#include "transfer/import/import_progress.h"
#include "transfer/import/line_builder.h"
#include "transfer/saved_view.h"

// Builds documents in the current window and stores them where the file's import settings say. The reader finds the
// delimiters; a document that reaches the line limit is stored without its help. Pass the save-changes gate first.
//
//     DocumentImport documents;
//     for (each file) {
//         if (!documents.BeginFile(size)) break;
//         while (more && !documents.IsStopped() && documents.ReportProgress(position)) documents.AddCharacter(...);
//         if (!documents.EndFile()) break;
//     }
//     return documents.Finish();
class DocumentImport : public LineBuilder {
  public:
    DocumentImport();

    // None when the import is appended to the current document.
    const DocumentDelimiter& Delimiter() const { return delimiter_; }

    bool IsAppending() const { return appending_; }

    // False when the text is to be appended to a document that another station has.
    bool BeginFile(uint64_t size);

    // Stores the lines so far, unless they hold no text, counts them in lDocsAdded and begins a new document. When the
    // store is refused the builder stops and the import is cancelled.
    void StoreImportedDocument();

    // Cheap enough for every character. False when the user has cancelled this file, or the builder has stopped.
    bool ReportProgress(uint64_t position) { return !stopped_ && progress_.Report(position); }
    ImportProgress& Progress() { return progress_; }

    // Adds text, with LF for a paragraph's end, that reaches up to that position of the file. False as above.
    bool AddFileText(std::string_view text, uint64_t end);

    // Stores the file's last document. When the user has stopped the file, that document is cut short and is dropped
    // instead: text for the current document is not appended. False when no further file is to be read.
    bool EndFile();

    // Whether the file begun last has given a document, or text to the one appended to.
    bool FileAddedText() const { return fileAddedText_; }

    // Shows the user's document again, and tells of characters that came in as "?". False when the import was cancelled
    // or could not begin.
    bool Finish();

  private:
    NextLine WhereIsNextLine() const override;
    int OpenNextLine() override;

    bool BeginAppending();
    void GoToInsertPosition();
    void StoreLines();
    void BeginDocument();
    void DropOpenDocument();

    ScopedValue<bool> longOperation_{fLongOperation, true};
    SavedView view_;
    DocumentDelimiter delimiter_;
    bool appending_;  // the lines are those of the user's current document
    bool placed_ = false;
    bool fileAddedText_ = false;
    ImportProgress progress_;
};
