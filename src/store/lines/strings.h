/*
 * Holds the fixed message texts as constexpr arrays, which have internal linkage, so that several
 * source files can include them.
 */
#pragma once

namespace strings {

constexpr char kRetrievingDocument[] = "Retrieving Document...";
constexpr char kLoadedLocked[] = "Document locked by another station.";
constexpr char kEndOfFile[] = "End of file";
constexpr char kBeginningOfFile[] = "Beginning of file";
constexpr char kStoppedAtDamage[] = "The file is damaged here. Pack it when no other station has it open.";
constexpr char kNoDocumentTagged[] = "No Document Tagged";
constexpr char kSaveToReadOnlyFile[] = "The file is read-only, so the document cannot be saved.";
constexpr char kTooMuchForRecord[] =
    "The document cannot be saved: it has too many pictures and objects, or too long a page header and footer.";
constexpr char kPictureTooLarge[] = "The document cannot be saved: one of its pictures is too large.";
// The braces are a format field: this text has to go through a formatting call with one argument
// first.
constexpr char kCannotCreateOutput[] = "Cannot create {}";
// The limit is written out twice here and does not follow any constant.
constexpr char kDocumentTooLong[] =
    "This document has more than 15,999 lines. Only the first 15,999 are shown, and changes to it cannot be saved.";

}  // namespace strings
