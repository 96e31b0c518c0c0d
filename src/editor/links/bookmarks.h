#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/file/bookmark_directory.h"

// A bookmark is the name of a line. Names are compared ignoring case.

// The save-changes gate has been passed.
void RunSetBookmarkDialog();
// Passes the gate itself.
void RunViewBookmarkDialog();

// After a store: enters the names on the document's lines in the file's bookmark directory.
void RegisterDocumentBookmarks();
// After a load: takes the names that the directory marks as deleted off the document's lines.
void DropDeletedBookmarks();
// Whether the open file's directory lists a live bookmark of that name.
bool FileHasBookmark(std::string_view name);

// The names on the current document's lines, and the first line that has a given one.
std::vector<std::string> DocumentBookmarkNames();
std::optional<int> FindBookmarkLine(std::string_view name);

std::vector<std::string> LiveBookmarkNames(const std::vector<BookmarkRecord>& directory);

// The open file's record of that name, deleted or not.
std::optional<BookmarkRecord> FindBookmarkRecord(std::string_view name);

// Loads the record's document and puts the caret, in the column that it had, on the named line if that is still there.
// Pass the save-changes gate first.
void GoToBookmark(const BookmarkRecord& record);

// Takes the name out of the directory and off its line. The document that the directory names is loaded and stored for
// that, and stays on show.
void DeleteBookmark(std::string_view name);
