#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/path.h"
#include "platform/file.h"
#include "transfer/formats.h"

// The files of the running import.

inline bool fMultiFileImport = false;  // several were chosen; else szTransferPath names the one
inline int64_t lDocsAdded = 0;

// Those of several that are not of the chosen format. They get a second pass.
inline std::vector<Path> lpszMismatchedFiles;

// Makes them the files to read, and szTransferPath the first.
void ChooseImportFiles(std::vector<Path> files);

// The recogniser's verdict; nothing for an unknown format.
std::optional<FormatIndex> QueryFileFormat(const Path& path);

// The first bytes of a file; none when it cannot be read.
std::string ReadFileHead(const Path& path);

// The file, open for reading. Closed when it is empty, too large or cannot be opened, which is reported (an empty one
// of several only with `reportEmpty`).
File OpenImportInput(const Path& path, bool reportEmpty);

// All of the file, opened as above; a failed read unwinds.
std::optional<std::string> ReadImportFile(const Path& path, bool reportEmpty = false);

// Hands the content of each chosen file to `read` until that returns false, with szTransferPath and the progress dialog
// naming the file. Of several, those not recognised as `expected` are noted as mismatched. False when none was read.
bool ForEachImportFile(FormatIndex expected, const std::function<bool(std::string bytes)>& read);
// The same, with each file open, for a reader that reads it a piece at a time.
bool ForEachOpenImportFile(FormatIndex expected, const std::function<bool(const File& file)>& read);

// Tells the user that a file of the import could be read only in part, and whether any of it came in.
void ReportDamagedImportFile(const Path& path, bool anythingImported);

// The file of that name, in whatever case, in the directory of the one being imported.
std::optional<Path> FindBesideImportFile(const Path& name);
