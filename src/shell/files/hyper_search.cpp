/*
 * Runs a search for a piece of text from the document or from a caller, by placing it in the
 * shared request and starting the search engine.
 */
#include "shell/files/hyper_search.h"

#include "editor/view/selection.h"
#include "editor/view/view.h"
#include "platform/window.h"
#include "search/engine/request.h"
#include "search/engine/retrieve_bar.h"
#include "search/engine/search_run.h"
#include "store/lines/document_state.h"

void HyperOnSelection() { HyperOnText(SelectedTextInLine()); }

void HyperOnText(std::string_view text) {
    // Without text the previous request stays untouched and nothing runs.
    if (text.empty()) return;
    pRequestText = text;
    fLiteralRequest = true;
    RunSearchRequest();
    if (!hwndRetrieveBar) SetFocus(hwndCurDoc);
    InvalidateDocumentView();
}
