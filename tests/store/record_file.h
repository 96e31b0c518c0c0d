#pragma once

#include <string>
#include <vector>

#include "base/path.h"
#include "store/file/record.h"

// Document files at the level of records, for the tests of store/file.

// The texts of a document's records.
using RecordTexts = std::vector<std::string>;

// Creates a named file with these documents, and leaves it open as the file of `doc`.
Path CreateRecordFile(const std::vector<RecordTexts>& documents, const Path& name = "test.kav");

// Closes the file of `doc` and opens it again.
void ReopenRecordFile();

// Adds a document at the end of the file of `doc`.
bool AddRecords(const RecordTexts& texts);

// The live documents of the file at the path, read from its bytes. Fails the test unless the links in both directions,
// the flags, the tail, the count and the length all agree.
std::vector<RecordTexts> CheckedDocuments(const Path& path);

// The same from the next links alone, which is all that a file promises after a crash.
std::vector<RecordTexts> ReachableDocuments(const Path& path);
