#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/scoped.h"
#include "shell/frame.h"
#include "store/file/record_writer.h"
#include "store/lines/trailer.h"
#include "transfer/import/delimiter.h"
#include "transfer/import/import_progress.h"
#include "transfer/import/parsers/line_fit.h"
#include "transfer/saved_view.h"
#include "transfer/unheld_characters.h"

// Whether an import goes on at the end of the current document, as the file's import setting asks; else it adds new
// documents.
bool ImportsIntoCurrentDocument();

// Writes unformatted documents straight into the current file, many at a time, where its import settings say. It is
// used as DocumentImport is, but leaves the window's lines alone until Finish.
class PlainImport {
  public:
    struct Options {
        bool wrap = true;
        bool breakWideWords = true;  // see LineFit
        bool mayAppend = true;       // else "End of Current Document" means behind it
        int lineLimit = DocumentDelimiter::kMaxImportedLines;
    };

    explicit PlainImport(const Options& options);

    // False when the text is to be appended to a document that another station has.
    bool BeginFile(uint64_t size);

    // Wraps the text and expands its tabs. A document that has reached the line limit is ended first.
    void AddLine(std::string_view text);

    // Does nothing while the import is appended to the current document. A document without text is dropped.
    void EndDocument();

    // Ends a document of one record of a table: the first may be appended to the current document, but those after it
    // are documents of their own behind it.
    void EndRow();

    // False when the user has cancelled this file, or nothing more can be stored.
    bool ReportProgress(uint64_t position) { return !stopped_ && progress_.Report(position); }

    // Stores all that has been added; when the user has stopped the file, all but the document that was being built,
    // which would be cut short, unless it has all the lines that it may have. False when no further file is to be read.
    bool EndFile();

    // Whether what the file begun last gave has been stored, as documents or appended to the current one.
    bool FileAddedText() const { return fileAddedText_; }

    // Gives a file that has no entry form one with these fields.
    void OfferEntryForm(const std::vector<std::string>& names);

    // Shows the user's document again, and tells of characters that came in as "?". False when the import was cancelled
    // or stopped.
    bool Finish();

    // Of the document being built.
    UnheldCharacters& Unheld() { return unheld_; }

  private:
    bool Place();
    void PutLine(std::string_view text);
    bool IsDocumentFull() const;
    // Ends the document that has all the lines that it may have: the next line begins another.
    void EndFullDocument();
    void TakeLines();
    bool AppendToCurrent();
    bool ReplacePlaceholder();
    void StoreBatch();
    void Stop();

    ScopedValue<bool> longOperation_{fLongOperation, true};
    SavedView view_;
    ImportProgress progress_;
    Options options_;
    LineFit fit_;
    UnheldCharacters unheld_;

    std::vector<RecordLine> lines_;  // of the document being built
    int linesBefore_ = 0;            // that the document appended to has already
    RecordBatch batch_;
    FileAddress behind_ = 0;  // a record of the document that the batch is to follow; 0 for the file's last
    bool placed_ = false, appending_ = false, mayReplace_ = true, stopped_ = false, fileAddedText_ = false;
};
