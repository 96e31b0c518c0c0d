/*
 * Holds the messages shown when the index is refused for a protected file or when its files cannot
 * be created or written.
 */
#pragma once

namespace strings {

constexpr char kCannotCreateIndex[] = "Error Creating Index File";
constexpr char kProtectedFileNotIndexed[] =
    "This file has a File Lock Password or is encrypted, so it is not indexed: the index files would show its words "
    "to anyone who can read them.";
constexpr char kCannotWriteIndex[] = "ERROR WHILE WRITING FILE - Record Number 0\n";
constexpr char kIndexCaption[] = "Kavrel Index";

}  // namespace strings
