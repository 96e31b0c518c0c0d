#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/message.h"
#include "store/file/file_state.h"
#include "store/lines/document_items.h"
#include "store/lines/line_table.h"

// Everything that belongs to one document window. The program works on `doc`, the current window's state; each of the
// other windows keeps its own, and switching windows copies the one struct. Copies share the lines and the items.

constexpr int kMaxLines = 15999;
constexpr int kMaxAreaLines = 19;
constexpr size_t kMaxHitHighlights = 50;
constexpr int kViewLeftEdge = -20;  // the horizontal scroll position that shows the start of the lines

enum class EditState { kNormal = 0, kReadOnly = 1, kDataEntry = 3 };

// A match of the last search, shown highlighted.
struct HitHighlight {
    int line = 0, column = 0, length = 0;
    bool operator==(const HitHighlight&) const = default;
};

// The file's default font.
struct NewTextFormat {
    uint8_t size = 0;
    uint8_t font = 0;  // an index into the table of installed fonts
    bool bold = false, italic = false, underline = false, strikeout = false;
    bool operator==(const NewTextFormat&) const = default;
};

// The text deleted last, as rich text, and where it stood. Empty when there is none.
struct UndeleteSnapshot {
    Window owner;
    int line = 0, column = 0;  // the first line of its paragraph, and the characters of that before it
    std::string text;
    std::string movedBookmark;  // of the last line, which the deletion gave to the first
};

// lDocNumber while the place of the shown document in the file is not known, as after a jump there by a bookmark or a
// link. It stays so until a walk from an end of the file, such as First or Last, numbers a document again. It is not 0,
// which is a known place too: before the first document, once that has been deleted.
constexpr uint32_t kUnknownDocumentNumber = std::numeric_limits<uint32_t>::max();

// A stored document that was shown, to be shown again: its first record, its number, and the count of live documents
// that the number was given among.
struct ShownDocument {
    FileAddress address = 0;  // none
    uint32_t number = 0, liveDocuments = 0;
};

// The number of the document that many places on, at most the last one; a number that is not known stays unknown.
constexpr uint32_t CountOn(uint32_t number, int by, uint32_t last = kUnknownDocumentNumber) {
    return number == kUnknownDocumentNumber ? number : std::min<uint32_t>(number + by, last);
}

// Where a document lies from one that has been deleted, undeleted or added: in front of it, behind it, or not known.
enum class Side { kInFront, kBehind, kUnknown };

// The number of a document once the one numbered `at` has been deleted (`by` -1) or undeleted (+1), or a new one has
// been added behind the one numbered `at` (+1, with `at` 0 at the top). The changed document itself counts as behind.
// Only those that share the number `at` need their side: a live one is in front, a deleted one may be either.
constexpr uint32_t Renumbered(uint32_t number, uint32_t at, int by, Side side) {
    if (number == kUnknownDocumentNumber || at == kUnknownDocumentNumber) return kUnknownDocumentNumber;
    if (by < 0) return number >= at ? number - 1 : number;
    if (number != at) return number > at ? number + 1 : number;
    if (side == Side::kUnknown) return kUnknownDocumentNumber;
    return side == Side::kBehind ? number + 1 : number;
}

struct DocumentWindowState : DocumentFileState {
    Window window;  // the owner
    Window hwndRuler;

    // ---- The document
    std::shared_ptr<LineTable> lines = std::make_shared<LineTable>(kMaxLines);
    int wLastLine = 0;  // while lines are being loaded or collected, the next free slot
    std::shared_ptr<PictureTable> pictures = std::make_shared<PictureTable>();
    std::shared_ptr<OleObjectTable> objects = std::make_shared<OleObjectTable>();
    std::shared_ptr<LinkTable> links = std::make_shared<LinkTable>();
    // Of a live document, its place among the live ones, from 1; of a deleted one, the number of live ones in front of
    // it. So Next counts on by one from either, and Previous back by one from a live one only.
    uint32_t lDocNumber = 1;
    bool fDocChanged = false;
    bool fFilledBySearch = false;  // the changes are a search's output, which the user has not edited
    bool fEntryFormShown = false;  // the document has no records yet: storing it adds a new one
    ShownDocument shownBeforeNew;  // while a new document that Add began is shown, the one it was begun from
    bool fDocumentCut = false;     // loaded without the lines that found no room, which storing it would lose
    bool fEntryFormEdit = false;
    NewTextFormat newTextFormat;

    // ---- Its pages
    PageMargins rgbDocMargins;
    bool fLandscape = false;
    std::string hHeaderTextDoc, hFooterTextDoc;  // with CR LF between lines
    std::shared_ptr<LineTable> headerLines = std::make_shared<LineTable>(kMaxAreaLines);
    std::shared_ptr<LineTable> footerLines = std::make_shared<LineTable>(kMaxAreaLines);

    // ---- The editor
    EditState wEditState = EditState::kNormal;
    int wCaretLine = 0, nCaretCol = 0;
    int wSelAnchorLine = 0, nSelAnchorCol = 0;
    int wSelEndLine = 0, nSelEndCol = 0;
    int wTopLine = 0;
    int nHScroll = kViewLeftEdge;
    bool fPictureSelected = false, fObjectSelected = false;
    int nSelectedPicture = 0, nSelectedObject = 0;  // slots
    std::vector<HitHighlight> rgHitHighlights;
    UndeleteSnapshot undelete;

    // ---- Reports
    bool fReportDesign = false;
    bool fDefineReport = false;  // editing of a layout was asked for
    bool fNewReport = false;
    bool fRunReport = false;
    bool fLoadLayout = false;  // the next load is that of a layout
    bool fReportBusy = false;  // a report, a global replace or an export of selected documents is at work
    bool fMailMerge = false;
    bool wReportCodeReady = false;  // a report code waits for a click in the layout
    bool fReportRequestChanged = false;
    bool fCancelIsClose = false;  // in the report dialogs
    std::string szReportName;
    uint32_t lReportAddr = 0, lReportListAddr = 0;
    std::vector<std::string> rgRequestRows;  // those in use, of the multiple search request
};

extern DocumentWindowState doc;
inline Window hwndCurDoc;

// Whether the document on show is a stored one that is marked deleted.
inline bool IsDocumentDeleted() { return !doc.fEntryFormShown && !doc.fEntryFormEdit && doc.curRecord.IsDeleted(); }

// For a window that is being created: makes it current, with no lines yet, on the file that `doc` has open. The state
// of the window that was current must have been stored.
void CreateDocumentState(Window window);

// Keeps `doc` with the window, and makes the window's state `doc`. Both ignore a window that is gone; neither changes
// hwndCurDoc. The window's WindowData is where it is kept.
void StoreDocumentState(Window window);
void ActivateDocumentState(Window window);

// A window's state without switching to it: `doc` itself for the current one, null for one that has none.
DocumentWindowState* FindDocumentState(Window window);

// Makes another window's document current, hwndCurDoc included, for the life of the object: to paint it or to save it.
class ScopedDocument {
  public:
    explicit ScopedDocument(Window window);
    ~ScopedDocument();
    ScopedDocument(const ScopedDocument&) = delete;
    ScopedDocument& operator=(const ScopedDocument&) = delete;

  private:
    std::unique_ptr<DocumentWindowState> previous_;  // null when the window was current already
    Window previousWindow_;
};
