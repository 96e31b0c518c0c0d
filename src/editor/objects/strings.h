/*
 * Holds the texts that the object commands and dialogs show. Those with braces are fmt format
 * strings, so their placeholders have to fit the arguments at the call.
 */
#pragma once

namespace strings {

constexpr char kCreateFailed[] = "Failed to create new object.";
constexpr char kStaticObject[] = "Warning:  Static object";
constexpr char kLinkPathTooLong[] = "The path of this file is too long for a link.";
constexpr char kInsertObject[] = "Insert Object";
constexpr char kAllFiles[] = "All files (*.*)";
constexpr char kAllPictures[] = "All pictures";

constexpr char kOpenVerb[] = "Open";
// Takes the file's name first, then the description of its type.
constexpr char kConfirmOpen[] =
    "This object is the file \"{}\" ({}).\n\nOpen it only if you trust its origin. Open it now?";
constexpr char kProgramNotOpened[] = "\"{}\" is a program or script, and will not be opened.";
constexpr char kNoProgramForObject[] = "No program is available to open this object.";
constexpr char kOpenFailed[] = "Failed to open \"{}\".";
// PollOpenObject shows this once for each new version, however many polls that version then waits.
constexpr char kChangeWaits[] = "The changes to \"{}\" will be taken when its document is shown and can be edited";
// After this message TakeChange counts the version as dealt with, so it is not tried again.
constexpr char kChangeUnreadable[] = "The changes to \"{}\" could not be taken into the document.";

constexpr char kUpdateLinks[] = "This file contains links to other\ndocuments.\n\nUpdate links now?";
constexpr char kOutsideSources[] = "\n\nThese lie outside this file's directory:";
constexpr char kMoreSources[] = "\n...";
constexpr char kLinkBroken[] = "Failed to connect;\nLink may be broken.";
constexpr char kAutomatic[] = "Automatic";
constexpr char kManual[] = "Manual";
constexpr char kCanceled[] = "Canceled";
constexpr char kChangeLink[] = "Change Link";
// ChangeSource passes the old source's name as {0}, which is used twice, and the document's name
// as {1}.
constexpr char kUpdateAdditionalLinks[] =
    "The selected links to {0} have been \nupdated. {1} contains additional links \nto {0}\n\n Update additional "
    "links?";

}  // namespace strings
