/*
 * Texts of the help window; {} in kHelpMissing takes the manual's folder.
 */
#pragma once

namespace strings {

constexpr char kHelpTitle[] = "Kavrel Help";
constexpr char kHelpMissing[] = "The help pages cannot be found in {}.\nRun Setup again to restore them.";
constexpr char kNoTopicFound[] = "No topic holds these words.";

}  // namespace strings
