#pragma once

#include <string_view>

// The "->" of requests, which changes stored documents. These work from the request lexer's state, inside a record
// edit that whoever leaves the record ends.

// The current term has matched in the current record and "->" comes next: replaces the match, or with fAllOccurrences
// every match in the document, by the value behind the operator, or removes it when nothing follows.
void ApplyAssignment();

// Passes the "->" that comes next and makes the term behind it current.
void SkipReplaceOperator();

// Writes a computed value at the current term's first match in the document. The term "?" stores the running result in
// the file header instead. True when something was written.
bool ReplaceAtMatch(std::string_view value);
