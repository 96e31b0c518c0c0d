#pragma once

#include <string_view>

// The save-changes gate has been passed.
void RunSetBookmarkDialog();
// Passes the gate itself.
void RunViewBookmarkDialog();

// After a store: enters the names on the document's lines in the file's bookmark directory.
void RegisterDocumentBookmarks();
// After a load: takes the names that the directory marks as deleted off the document's lines.
void DropDeletedBookmarks();
// Whether the open file's directory lists a live bookmark of that name, ignoring case.
bool FileHasBookmark(std::string_view name);
