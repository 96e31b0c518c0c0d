/*
 * Keeps the wording of messages, questions, status texts and log lines in one place, as constants
 * that the rest of the program shares.
 */
#pragma once

#include "base/charset.h"

namespace strings {

// ---- Start-up and the log
constexpr char kErrorRegisteringClass[] = "Error registering window class";
constexpr char kWindowCreationFailed[] = "Window creation failed!";
// The {} here and in the next three takes the path. Fail in settings_file.cpp receives them as
// fmt::format_string with one std::string argument, so they must be compile-time constants and may
// ask for no second argument.
constexpr char kCouldNotOpen[] = "Could not open {}";
constexpr char kUnableToCreate[] = "Unable to create {}";
constexpr char kMasterReadError[] = "Read error on {}";
constexpr char kSettingsWriteError[] = "Write error on {}";
constexpr char kLogStarted[] = "Kavrel for Windows started";
constexpr char kLogStopped[] = "Kavrel for Windows stopped";

// ---- Export

// ---- Documents
constexpr char kDocumentAdded[] = "Document added";
constexpr char kDocumentAddedWithForm[] = "Document added with an Entry Form";
constexpr char kNoEntryFormAvailable[] = "No Entry Form available";
constexpr char kAskDeleteDocument[] = "Are you sure you want to Delete this Document?";
constexpr char kAskUndeleteDocument[] = "Are you sure you want to UnDelete this Document?";
constexpr char kAskDeleteSelection[] = "Are you sure you want to Delete the Selected Document(s)?";
constexpr char kDeletedStatus[] = "DELETED";

// ---- Searches
constexpr char kSearchCompleted[] = "Search Completed";
using ::kUnwritableText;  // every box refuses such a text with the same words

}  // namespace strings
