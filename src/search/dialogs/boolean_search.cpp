/*
 * Lets the user build a search from up to ten words joined by operators. Each change goes into
 * rgBoolEntries first and ShowEntries then redraws the list from it, so a row's index is also the
 * entry's index. On OK, Accept takes in a word still in the box, BuildRequest writes the text to
 * szQueryBuf, and RunBooleanSearch runs it. The entries outlive the dialog, even a cancelled one,
 * and show again at the next opening.
 */
#include "search/dialogs/dialog_parts.h"
#include "search/dialogs/elements.h"
#include "search/dialogs/ordered_list.h"
#include "search/dialogs/run_request.h"
#include "search/dialogs/search_dialogs.h"
#include "search/dialogs/search_lists.h"
#include "search/dialogs/strings.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "store/lines/document_state.h"

using namespace query;

namespace {

// clang-format off
enum Control {
    kWord = 301, kAnd = 304, kOr = 305, kNot = 306, kAdd = 307, kReplace = 309, kClear = 310, kList = 311,
    kClearAll = 313, kMoveUp = 314, kMoveDown = 315, kHelp = 16000,
};
// clang-format on
constexpr TermListControls kControls{{kList, kMoveUp, kMoveDown, kClear, kClearAll}, kAnd, kOr, kNot};

constexpr int kMaxWord = 30;
constexpr size_t kMaxEntries = 10;
constexpr size_t kEntryOverhead = 4;  // the blanks and brackets that an entry may need

const DialogTemplate kQuery{
    "QUERY", "Boolean Search",
    Column{Label{"&Word or Phrase"},
           Row{Combo{kWord}.Limit(kMaxWord), Button{kAdd, "A&dd"}, Button{kReplace, "Re&place"}}, Label{"Search &List"},
           Row{List{kList}.Reorderable().TabStops({13}).MinChars(44).Lines(kMaxEntries), ArrangingButtons(kControls)},
           OperatorButtons(kControls), ClosingButtons(kHelp)}};

std::vector<JoinedTerm> rgBoolEntries;
std::string szQueryBuf;

// Drops one star at the end, as the comparison counts as 1: "comput*" has 7 characters and shows
// as "comput".
std::string ShownWord(const JoinedTerm& entry) {
    return entry.term.substr(0, entry.term.size() - entry.term.ends_with('*'));
}

size_t RoomFor(const JoinedTerm& entry) { return entry.Text().size() + kEntryOverhead; }

// Nothing when it would be too long.
std::optional<std::string> BuildRequest(char fieldCharacter) {
    std::string request;
    for (const JoinedTerm& entry : rgBoolEntries) {
        // An estimate from above, made before the entry is appended, so a request that is returned
        // stays below the limit.
        if (request.size() + RoomFor(entry) >= kMaxTypedRequest) return std::nullopt;
        if (!request.empty()) request += ' ';
        // True when the first field character is also the last character. If it were a colon,
        // "AUTHOR:" would pass (6 == 7 - 1), while "A:B:" would not, as its first colon is at 1.
        const bool isFieldName = entry.term.find(fieldCharacter) == entry.term.size() - 1;
        request += entry.Prefix();
        request += isFieldName ? FormatWordElement(entry.term, fieldCharacter) : AsPhrase(entry.term, " ");
    }
    return request;
}

void EnableButtons(Window dialog) {
    EnableListButtons(dialog, kControls);
    // The first entry has nothing before it to be joined to, so And and Or need a later row.
    for (const Control button : {kAnd, kOr}) Enable(dialog, button, GetSelectedItem(dialog, kList) > 0);
    for (const Control button : {kNot, kReplace}) Enable(dialog, button, !rgBoolEntries.empty());
}

void ShowEntries(Window dialog, int selected) {
    std::vector<std::string> lines;
    for (const JoinedTerm& entry : rgBoolEntries) lines.push_back(entry.Prefix() + '\t' + ShownWord(entry));
    ShowRows(dialog, kList, lines, selected);
    EnableButtons(dialog);
}

// Shows the stored term with its star, unlike the list. An index outside the entries empties the
// box.
void ShowWordOf(Window dialog, int index) {
    SetText(dialog, kWord, index >= 0 && index < std::ssize(rgBoolEntries) ? rgBoolEntries[index].term : "");
}

void EnableOk(Window dialog) { Enable(dialog, IDOK, HasText(dialog, kWord) || !rgBoolEntries.empty()); }

void Open(Window dialog) {
    FillSearchHistory(dialog, kWord);
    ShowEntries(dialog, 0);
    ShowOperand(dialog, kWord, {rgBoolEntries.empty() ? "" : ShownWord(rgBoolEntries.front())});
    EnableOk(dialog);
}

// Makes the typed word a new entry, or the word of the selected one. False when it was refused.
bool StoreWord(Window dialog, Control button) {
    const std::optional<std::string> word = RequireText(dialog, kWord, strings::kWordRequired);
    if (!word) return false;
    size_t used = 0;
    for (const JoinedTerm& entry : rgBoolEntries) used += RoomFor(entry);
    if (used > kMaxTypedRequest) {
        AskToCorrect(dialog, kList, strings::kRequestTooLong);
        return false;
    }
    PushSearchHistory(dialog, kWord);
    if (rgBoolEntries.size() == kMaxEntries) {
        AskToCorrect(dialog, kList, strings::kTooManyEntries);
        return false;
    }

    // Add writes behind the last entry; Replace writes to the selected one, or to the first when
    // none is selected, and so needs a list that is not empty. Just the term is set, so a replaced
    // entry keeps its operators.
    const int index = button == kAdd ? std::ssize(rgBoolEntries) : std::max(GetSelectedItem(dialog, kList), 0);
    if (button == kAdd) rgBoolEntries.emplace_back();
    rgBoolEntries[index].term = *word;
    ShowEntries(dialog, index);
    SetText(dialog, kWord, "");
    // After Add the next word can be typed at once; after Replace the list keeps the keyboard.
    SetFocus(dialog, button == kAdd ? kWord : kList);
    return true;
}

// Called when EditTermList has already changed the entries. Moving a row or changing its operator
// by button leaves the word box alone, so a half-typed word survives.
void ShowEdit(Window dialog, const Message& message, int selected) {
    ShowEntries(dialog, selected);
    if (message.IsCommand(kClear) || message.command == kList) ShowWordOf(dialog, selected);
    if (rgBoolEntries.empty()) SetFocus(dialog, kWord);
}

// For a search of one word the user need not press Add or Replace.
bool TakeTypedWord(Window dialog) {
    if (rgBoolEntries.empty()) return StoreWord(dialog, kAdd);
    // With several entries it is unclear which one a typed word is meant for, so the list is taken
    // as it stands and the word is ignored.
    if (rgBoolEntries.size() > 1 || !HasText(dialog, kWord)) return true;
    // The word as the dialog opened with it lacks its star, which must not get lost.
    if (GetTypedText(dialog, kWord, TextReading::kLiteral) == ShownWord(rgBoolEntries.front()) &&
        GetSelectedItem(dialog, kWord) != kNoItem) {
        // For an entry "comput*" the box opened with "comput"; the full term is put back before
        // StoreWord reads the box.
        SetText(dialog, kWord, rgBoolEntries.front().term);
    }
    return StoreWord(dialog, kReplace);
}

void Accept(Window dialog) {
    // On a refusal the dialog stays open, and szQueryBuf keeps its former text until a whole
    // request has been built.
    if (!TakeTypedWord(dialog)) return;
    const std::optional<std::string> request = BuildRequest(doc.header.chField);
    if (!request) return AskToCorrect(dialog, kList, strings::kRequestTooLong);
    szQueryBuf = *request;
    EndDialog(dialog, 1);
}

bool QUERYMSGPROC(Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) {
        Open(dialog);
    } else if (IsEdit(message, kWord)) {
        EnableOk(dialog);
    } else if (message.IsCommand(kAdd) || message.IsCommand(kReplace)) {
        StoreWord(dialog, Control(message.command));
    } else if (message.IsNotice(kList, Notice::kSelChange)) {
        EnableButtons(dialog);
        ShowWordOf(dialog, GetSelectedItem(dialog, kList));
    } else if (const std::optional<int> selected = EditTermList(dialog, message, kControls, rgBoolEntries)) {
        ShowEdit(dialog, message, *selected);
    } else if (message.IsCommand(IDOK)) {
        Accept(dialog);
    } else {
        return HandleCancelAndHelp(dialog, message, cmd::kBooleanSearch, kHelp);
    }
    return true;
}

}  // namespace

void RunBooleanSearch(Window owner) {
    // The search starts after DialogBox has returned, so the dialog is gone by then.
    if (DialogBox(kQuery, owner, QUERYMSGPROC)) ShowAndRunRequest(szQueryBuf);
}
