/*
 * Holds message texts of the editor; those with braces are fmt patterns, whose arguments must
 * match the braces in number and order.
 */
#pragma once

namespace strings {

constexpr char kCannotDeleteFields[] = "Can't delete multiple fields in Data Entry mode";

constexpr char kDropPosition[] = "Col Pos: {}\"   Ln Pos: {}\"";

constexpr char kEndOfDocument[] = "End of document.";
constexpr char kMatchNotFound[] = "Match not found.";
constexpr char kReplaceComplete[] = "Replace complete.";
constexpr char kNoMatches[] = "No Matches Found.";
constexpr char kReplaceIncomplete[] =
    "Replace incomplete: {} of the matches had no room in their lines and were left as they are.";

// SpellingSession::Summary passes the checked words first, then the incorrect ones.
constexpr char kSpellSummary[] = "Words Checked: {},  Incorrect Words: {}";
constexpr char kSpellSessionOver[] = "Spell Session Over";
constexpr char kSpellLibraryMissing[] =
    "The spelling library {} could not be loaded.\n\nSpelling is not available until Kavrel is started again.";

}  // namespace strings
