/*
 * Holds the wording of the search dialogs: messages, changing labels, list rows and the pieces
 * from which an element's line is put together. A text with {} is a pattern to be filled in before
 * it is shown, "\n" breaks a message into lines, and & marks the letter that works as the
 * shortcut.
 */
#pragma once

namespace strings {

constexpr char kWordRequired[] = "Word or Phrase required";
constexpr char kSearchTermRequired[] = "Search term required";
constexpr char kFieldRequired[] = "A Field name required.";
constexpr char kFieldHasBlank[] = "Field name may not include space.";
constexpr char kFieldUnterminated[] = "Field name must terminate with the field character.";
// The limit is spelled out in the text, so it does not follow a change of the constant that sets
// it.
constexpr char kRequestTooLong[] = "The request exceeds 180 characters\n shorten request";
constexpr char kTooManyEntries[] = "The list may not exceed 10 entries";
// Must agree with kMaxSortKeys, which is also 10.
constexpr char kTooManySortKeys[] = "The Sort list may not exceed 10";
constexpr char kAskNoSort[] = "Sort not specified or deleted.\nIs this correct?";
constexpr char kAskDeleteFoundText[] = "Word/Phrase/Field will be deleted";
constexpr char kAskSecondWordPrompt[] = "{}\nin Second Word or Phrase;\nIs this to be a runtime dialog prompt?";
constexpr char kBadDialogDate[] = "Date value is incorrect";
constexpr char kRangeNeedsDirection[] =
    "Previous operator must contain\n the greater than (>) or the less than (<) operator ";

// Labels that change.
constexpr char kAddKey[] = "&Add";
// The shortcut is E here, as the & stands before that letter.
constexpr char kClearKey[] = "Cl&ear";
constexpr char kSortSelected[] = "&Sort selected documents...";
constexpr char kViewDeleted[] = "V&iew deleted docs";
constexpr char kInTheSameUnit[] = "&In the same {}";
constexpr char kFirstUnit[] = "&First {} ";
constexpr char kSelectedUnit[] = "Selec&ted {} ";
constexpr char kSelectedUnits[] = "Selec&ted {} s ";

// Rows of the Sort dialog's lists.
constexpr char kByWholeField[] = "Multiple words in field";
constexpr char kByFirstWordInField[] = "First word in field";
constexpr char kByFirstWordInDocument[] = "First word in doc";
constexpr char kFirstWordKey[] = "(First Word)";

// The pieces of an element's line.
constexpr char kWordLine[] = "Search: ";
constexpr char kNumericLine[] = "Numeric: ";
constexpr char kDateLine[] = "Date: ";
constexpr char kPromptLine[] = "Prompt: ";
constexpr char kTodayLine[] = "Today ";
constexpr char kNothing[] = "Nothing";
constexpr char kSomething[] = "Something";
constexpr char kIn[] = " in ";
constexpr char kFirst[] = "First";
constexpr char kAfter[] = "after ";
constexpr char kBefore[] = "before ";
constexpr char kEitherSide[] = "on either side of ";
constexpr char kContaining[] = "containing ";
constexpr char kLongField[] = "long ";
constexpr char kOutput[] = " output";
// The units have no blanks around them, so they also fit into patterns such as kInTheSameUnit,
// which gives "&In the same line".
constexpr char kWord[] = "word";
constexpr char kLine[] = "line";
constexpr char kSentence[] = "sentence";
constexpr char kParagraph[] = "paragraph";

}  // namespace strings
