/*
 * Two windows take turns with the one global `doc`, to show that text, caret and change flag go
 * back to the window they belong to.
 */
#include "store/lines/document_state.h"

#include <gtest/gtest.h>

#include "platform/window.h"
#include "store/lines/line_store.h"

namespace {

Window NewWindowWith(const char* text) {
    RegisterClass({"Holder", DefWindowProc});
    const Window window = CreateWindow("Holder", {.kind = WindowKind::kPopup, .visible = false});
    CreateDocumentState(window);
    AppendLine(WorkingLine{text});
    doc.szReportName = text;
    StoreDocumentState(window);
    return window;
}

TEST(DocumentState, EachWindowKeepsItsOwn) {
    const Window first = NewWindowWith("first"), second = NewWindowWith("second");
    doc.nCaretCol = 3;
    {
        const ScopedDocument painted(first);
        EXPECT_EQ(ViewLine(0).text, "first");
        EXPECT_EQ(FindDocumentState(second)->nCaretCol, 3);
        // This belongs to the first window: it must vanish at the end of the scope and return on
        // activation.
        doc.fDocChanged = true;
    }
    EXPECT_TRUE(hwndCurDoc == second && doc.nCaretCol == 3 && !doc.fDocChanged);

    ActivateDocumentState(first);
    EXPECT_TRUE(doc.fDocChanged);
    DestroyWindow(second);
    // The window is gone, so the first one's state must stay in place.
    ActivateDocumentState(second);
    EXPECT_EQ(doc.szReportName, "first");
    DestroyWindow(first);
}

}  // namespace
