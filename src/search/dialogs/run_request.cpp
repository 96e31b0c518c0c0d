/*
 * Shows a finished request if the settings ask for it, then passes it to the search through the
 * global pRequestText.
 */
#include "search/dialogs/run_request.h"

#include "editor/view/view.h"
#include "platform/dialog.h"
#include "search/engine/search_run.h"
#include "shell/frame.h"
#include "shell/settings.h"

void ShowRequestIfWanted(std::string_view request, std::string_view caption) {
    if (fRequestDialog) MessageBox(hwndFrame, request, caption);
}

std::string RowsAsLines(const RequestRows& rows) {
    std::string text;
    for (const std::string& row : rows) text += row + '\n';
    return text;
}

// The text must be stored first, as RunSearchRequest takes no argument; the repaint follows the
// run.
void RunRequest(std::string request) {
    pRequestText = std::move(request);
    RunSearchRequest();
    InvalidateDocumentView();
}

void ShowAndRunRequest(const std::string& request) {
    ShowRequestIfWanted(request);
    RunRequest(request);
}
