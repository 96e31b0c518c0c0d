#pragma once

#include <string>
#include <string_view>

#include "search/engine/request.h"

// Running what a dialog has built.

constexpr char kCommandStringCaption[] = "Command String";

// Only while the user has asked to see the requests of dialogs.
void ShowRequestIfWanted(std::string_view request, std::string_view caption = kCommandStringCaption);

// The rows as they are shown to the user: each ended by a line feed.
std::string RowsAsLines(const RequestRows& rows);

// Runs the request on the current file and has the window repainted. The caller has passed ConfirmSaveChanges.
void RunRequest(std::string request);

void ShowAndRunRequest(const std::string& request);
