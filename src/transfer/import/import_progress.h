#pragma once

#include <cstdint>

// Controls of the import's progress dialog, beside those of transfer_state.h.
constexpr int kImportFileControl = 102;
constexpr int kImportCounterControl = 104;
constexpr int kImportPassControl = 106;

// A reader's side of the progress dialog, file by file.
class ImportProgress {
  public:
    // Also withdraws a cancel of the file before.
    void BeginFile(uint64_t size);

    // Cheap enough for every character. False when the user has cancelled this file; with several files the user is
    // first asked what the cancel is meant to end.
    bool Report(uint64_t position);

    // Fills the meter, unless the file was cancelled.
    void EndFile() const;

    // Whether the user has stopped this file before its end: the document being read is cut short, and only the
    // whole ones before it are kept. A stop once all of the file has been read cuts nothing.
    bool IsFileCut() const { return fileCut_; }

    // Whether no further file is to be read.
    bool IsAllCancelled() const { return allCancelled_; }

  private:
    uint64_t fileSize_ = 0;
    bool fileCancelled_ = false;
    bool fileCut_ = false;
    bool allCancelled_ = false;
};
