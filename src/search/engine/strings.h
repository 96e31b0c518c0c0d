#pragma once

namespace strings {

constexpr char kErrorCaption[] = "Error";
constexpr char kCommandError[] = "Command error at: ";
constexpr char kBeforeRestOfRequest[] = ": ";  // between another error's text and the request that follows
constexpr char kBadDate[] = "Bad date";
constexpr char kDivideByZero[] = "Divide by zero.";
constexpr char kInvalidAssignment[] = "Invalid assignment";
constexpr char kNoSortSpace[] = "Insufficient space on sort work disk";

constexpr char kNoMatches[] = "No matches found";
constexpr char kCannotCreateResults[] = "Cannot create the results file {}";
constexpr char kDone[] = "Done";
constexpr char kEndOfSearch[] = "End of Search";
constexpr char kHitCount[] = "{} hit(s) in this document";
constexpr char kAlreadyDeleted[] = "Document already deleted";
constexpr char kEnterRequest[] = "Enter the word or phrase you wish to find in the command line and press ENTER.";

// The pieces of a line of statistics.
constexpr char kOccurs[] = "occurs";
constexpr char kOccursIn[] = "occurs in";
constexpr char kTimes[] = "times";
constexpr char kDocuments[] = "documents";
constexpr char kDividedBy[] = "/";
constexpr char kGivesAverage[] = "->";

}  // namespace strings
