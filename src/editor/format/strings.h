/*
 * Holds the texts of the indents and tabs dialogs: list rows, messages for refused entries and the
 * limits that complete two of them.
 */
#pragma once

namespace strings {

// CheckPosition fills the braces at run time with one of the two limits below.
constexpr char kMarginLimit[] = "Margins positions may not exceeded {}";
constexpr char kTabLimit[] = "Tab positions may not exceeded {}";
constexpr char kInchLimit[] = "22in.";
constexpr char kCentimetreLimit[] = "40cm.";
// Names kMaxPosition: 255 sixteenths are 15 15/16 inches.
constexpr char kBeyondRuler[] = "Positions beyond 15 15/16in. cannot be set.";

constexpr char kRightOfLeft[] = "The right indent must be to the right of the left indent";
constexpr char kRightOfFirst[] = "The right indent must be to the right of the hanging or first line indent";
constexpr char kNoSpecialIndent[] = "(none)";
constexpr char kFirstLine[] = "First Line";
constexpr char kHanging[] = "Hanging";

// The number is plain text and does not follow kMaxTabStops.
constexpr char kTooManyTabs[] = "Total assigned tabs may not exceeded 12";
constexpr char kInvalidTab[] = "This is not a valid Tab position";

}  // namespace strings
