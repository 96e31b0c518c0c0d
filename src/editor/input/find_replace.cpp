#include "editor/input/find_replace.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/text.h"
#include "editor/clipboard/undelete.h"
#include "editor/input/editing.h"
#include "editor/input/reflow.h"
#include "editor/input/strings.h"
#include "editor/view/caret.h"
#include "editor/view/scrolling.h"
#include "editor/view/view.h"
#include "platform/find_dialog.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/frame.h"
#include "shell/help.h"
#include "shell/settings.h"
#include "store/lines/line_store.h"

namespace {

constexpr int kLinesAboveMatch = 5;

std::string szReplaceText;
bool fMatchCase = false;

// One way through the document. It goes on at the top, once, when the document ends with an empty line.
struct SearchPass {
    TextPosition start;
    bool wrapped = false;
};

SearchPass pass;

size_t FindInLine(TextPosition from) {
    const std::string_view text = ViewLine(from.line).text;
    return fMatchCase ? text.find(szFindText, from.column) : ToLower(text).find(ToLower(szFindText), from.column);
}

std::optional<TextSpan> FindNextQuiet(TextPosition from, SearchPass& search) {
    if (szFindText.empty()) return {};
    for (; from.line <= (search.wrapped ? search.start.line : doc.wLastLine); from = {from.line + 1, 0}) {
        if (const size_t found = FindInLine(from); found != std::string::npos) {
            const int column = static_cast<int>(found);
            return TextSpan{{from.line, column}, {from.line, column + static_cast<int>(szFindText.size())}};
        }
    }
    if (search.wrapped || GetLineLength(doc.wLastLine) > 0) return {};
    search.wrapped = true;
    return FindNextQuiet({}, search);
}

void Tell(std::string_view text, unsigned style) {
    MessageBox(IsWindow(hwndFindDlg) ? hwndFindDlg : hwndFrame, text, kProductName, style);
}

void SelectNextMatch() {
    const std::optional<TextSpan> match = FindNextQuiet(CaretPosition(), pass);
    if (!match) return Tell(szFindText.empty() ? strings::kMatchNotFound : strings::kEndOfDocument, MB_ICONEXCLAMATION);
    DeselectItem();
    SelectRange(match->first, match->last);
    ScrollToLine(match->first.line - kLinesAboveMatch);
    UpdateCaret();
    MoveFindDialogOffSelection(hwndFindDlg);
}

// A selection within one line becomes the text to find, and the search starts behind it.
void StartSearch() {
    if (const TextSpan span = GetOrderedSelection(); span.IsWithinLine()) {
        szFindText = SelectedTextInLine();
        SelectRange(span.first, span.last);
    }
    pass = {CaretPosition()};
}

bool BeginReplacing() {
    if (doc.wEditState != EditState::kReadOnly) return BeginEdit();
    WarningBeep();
    return false;
}

void ReplaceSelection() {
    if (!GetOrderedSelection().IsWithinLine() || !BeginReplacing()) return;
    const TextSpan span = GetOrderedSelection();
    // A match without room stays as it is, and so is no deletion to undo.
    if (!span.IsWithinLine() || !MayReplace(span) || !HasRoomToReplace(span, szReplaceText)) return WarningBeep();
    TakeUndeleteSnapshot(hwndCurDoc);
    if (ReplaceSpan(span, szReplaceText)) FinishEdit();
}

struct Replacements {
    std::vector<int> changedLines;
    int left = 0;  // matches that had no room for the replacement
    bool rewrapped = false;
};

// Whether a line too full for the replacement can be wrapped anew to make room.
bool MayRewrap(const TextSpan& match) {
    return fWordWrap && GetLineLength(match.first.line) + GrowthOf(match, szReplaceText) > kMaxLineLength;
}

// Wraps the match's paragraph anew and returns where the match went, with the caret behind it. The start of the search
// goes with its text, and the changed lines below the match with theirs.
TextSpan Rewrap(const TextSpan& match, SearchPass& search, Replacements& done) {
    const int lines = doc.wLastLine;
    SetSelection(match.first, match.last);
    SetCaret(search.start);
    done.rewrapped |= ReflowParagraph(match.first.line);
    search.start = CaretPosition();
    for (int& line : done.changedLines)
        if (line > match.first.line) line += doc.wLastLine - lines;
    const TextSpan moved{SelectionAnchor(), SelectionEnd()};
    MoveCaretTo(moved.last);
    return moved;
}

// The lines are wrapped anew only afterwards, so that no text moves back into the part yet to be searched; only a
// line that has no room left is wrapped at once.
Replacements ReplaceMatches() {
    Replacements done;
    SearchPass search{GetOrderedSelection().first};
    for (TextPosition from = search.start; std::optional<TextSpan> match = FindNextQuiet(from, search);) {
        if (search.wrapped && match->last > search.start) break;
        from = match->last;
        if (!MayReplace(*match)) continue;
        if (!HasRoomToReplace(*match, szReplaceText) && MayRewrap(*match)) {
            match = Rewrap(*match, search, done);
            from = match->last;
        }
        if (!match->IsWithinLine() || !HasRoomToReplace(*match, szReplaceText)) {
            ++done.left;
            continue;
        }
        const int length = GetLineLength(match->first.line);
        if (!ReplaceSpan(*match, szReplaceText)) continue;
        from = CaretPosition();
        done.changedLines.push_back(from.line);
        if (search.wrapped && from.line == search.start.line) search.start.column += GetLineLength(from.line) - length;
    }
    return done;
}

void ReplaceAllInDocument() {
    if (!BeginReplacing()) return;
    Replacements done = ReplaceMatches();
    if (!done.changedLines.empty() || done.rewrapped) {
        // From the bottom up, the numbers of the lines still to do stay true.
        std::ranges::sort(done.changedLines, std::greater());
        for (const int line : done.changedLines) ReflowParagraph(line);
        ScrollToLine(doc.wCaretLine - kLinesAboveMatch);
        FinishEdit();
    }
    if (done.left > 0) return Tell(fmt::format(fmt::runtime(strings::kReplaceIncomplete), done.left), MB_OK);
    Tell(done.changedLines.empty() ? strings::kNoMatches : strings::kReplaceComplete, MB_OK);
}

void OnFindReplaceMessage(const FindRequest& request, int command) {
    if (request.action == FindRequest::kHelp) return ShowHelp(command);
    if (request.action == FindRequest::kClosed) {
        hwndFindDlg = {};
        SetFocus(hwndCurDoc);
        return UpdateCaret();
    }
    if (!IsWindow(hwndCurDoc)) return;
    // Both texts are taken as they stand, and the one that goes into the document must hold only what it can.
    const std::optional<std::string> findText = TakeTypedText(hwndFindDlg, kFindWhatId, TextReading::kLiteral);
    const bool replacing = command == cmd::kReplace;
    const std::optional<std::string> replaceText =
        findText && replacing ? TakeTypedText(hwndFindDlg, kReplaceWithId, TextReading::kLiteral) : std::nullopt;
    if (!findText || (replacing && !replaceText)) return;
    szFindText = *findText;
    fMatchCase = request.matchCase;
    if (replacing) szReplaceText = *replaceText;

    if (request.action == FindRequest::kReplaceAll) return ReplaceAllInDocument();
    if (request.action == FindRequest::kReplace) ReplaceSelection();
    SelectNextMatch();
}

void OpenDialog(decltype(&FindText) create, int command) {
    SendCommand(hwndFindDlg, IDCANCEL);
    StartSearch();
    if (szFindText.empty()) szFindText = " ";
    fMatchCase = false;
    hwndFindDlg = create(hwndFrame, {.findText = szFindText, .replaceText = szReplaceText},
                         [command](const FindRequest& request) { OnFindReplaceMessage(request, command); });
    MoveFindDialogOffSelection(hwndFindDlg);
}

}  // namespace

void RunFindDialog() { OpenDialog(FindText, cmd::kFind); }
void RunReplaceDialog() { OpenDialog(ReplaceText, cmd::kReplace); }

void FindNextInDocument() {
    StartSearch();
    SelectNextMatch();
}

void FindFromTop(std::string text) {
    szFindText = std::move(text);
    fMatchCase = false;
    MoveCaretTo({});
    FindNextInDocument();
}

void MoveFindDialogOffSelection(Window dialog) {
    const Rect selection = GetSelectionBounds();
    if (!IsWindow(dialog) || selection.IsEmpty()) return;
    const int top = ClientToScreen(hwndCurDoc, {0, selection.top}).y;
    const int bottom = top + selection.Height();
    const Rect rect = GetWindowRect(dialog);
    if (rect.bottom <= top || rect.top >= bottom) return;
    MoveWindow(dialog, rect.Offset(0, top > GetScreenSize().height / 2 ? top - rect.bottom : bottom - rect.top));
}
