#pragma once

#include <string>

#include "store/file/file_state.h"

// Opening, creating, copying and closing document files. There is nothing to flush: a change, header and all, is in the
// file when its FileUpdate is committed.

// Opens the file (in multi-user mode as bWantedAccess says), verifies it and asks for its passwords; then it replaces
// the DocumentFileState of `doc`, so store the previous window's state first. When it fails, the user has been told why
// and `doc` is as it was. A damaged header sets fPackPending if the user agrees, and fails the open if not.
bool OpenDocumentFile(const Path& path);

// Opens doc.szDocPath again in the mode in force, unverified, with an empty cache: after a rebuild has replaced it.
bool OpenFileRaw();

// Creates an empty, untitled file from the "File Defaults" settings in place of any at the path, and makes it the file
// of `doc`. When it fails nothing is reported and `doc` is as it was.
bool CreateDocumentFile(const Path& path);

// Copies the current file to `target`, which is replaced only by a complete copy. Unless `keepOld`, the window goes on
// with the copy, open exclusively, and takes its path as title; an untitled file is deleted. A failure is reported.
bool CopyDocumentFile(const Path& target, bool keepOld);

// Returns once all is on the disk; an untitled file is not worth the wait. A failure is reported and unwinds.
void ReopenAfterSync();

// Gives up the document lock and the change mark, wipes the cache and closes the file, if one is open. It
// reports a failure, but never unwinds.
void CloseDocumentFile();

// The file's options as request words: "{CAP VAL FIR SKI 0 FIE [".
std::string FormatFileFlagsText();

// The file's page texts, doc.hHeaderTextFile and doc.hFooterTextFile.
enum class PageText { kHeader, kFooter };

// Loads them from the file, as it is opened.
void LoadHeaderFooterTexts();

// Reads them again, under the header lock, where other stations may have stored others since: before they are shown,
// printed or measured for page breaks.
// A station that holds the file read-only keeps those that it set itself.
void RefreshPageTexts();

// Stores that one of them, which this station has changed, and reads the other again; nothing else of the file's page
// texts is written, so another station's newer one stays. A station that holds the file read-only keeps the text to
// itself, in memory. False when it could not be stored, which has been reported.
bool StorePageText(PageText which, const std::string& text);

// A fresh path for a temporary document file or work file.
Path MakeTempFileName();
