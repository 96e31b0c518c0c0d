#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The request to run next. It may be of any length and may hold the blank codes of record text.
inline std::string pRequestText;

// Ends a line of a request of several lines.
constexpr char kRequestSeparator = 0x1C;

// The most that the command line and the search dialogs accept.
constexpr size_t kMaxTypedRequest = 180;

// Set just before a run to search for text selected in a document: braces, arrows, operators and field characters are
// then ordinary text. It holds for that one run.
inline bool fLiteralRequest = false;

// The elements of a multiple search request; none is empty.
using RequestRows = std::vector<std::string>;
constexpr size_t kMaxRequestRows = 20;

// The rows as one request, with the user asked for the value of each prompt in them.
std::string JoinRequestRows(const RequestRows& rows);

// The text with each prompt in it (""Label]default" or ''Label]default') replaced by the user's answer.
std::string ExpandStoredCommand(std::string_view text);
