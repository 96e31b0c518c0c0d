/*
 * Builds the request that replaces a text across documents, and runs it after the dialog has
 * closed. Accept checks both texts and fills a ReplaceRequest, which RunGlobalReplace owns and the
 * procedure gets by reference. If only selected documents are wanted, the multiple request dialog
 * is run from within this one; its rows stay in doc.rgRequestRows, from where RunGlobalReplace
 * reads them and sets them between the settings and the assignment.
 */
#include <fmt/format.h>

#include <algorithm>

#include "search/dialogs/dialog_parts.h"
#include "search/dialogs/multiple_request.h"
#include "search/dialogs/run_request.h"
#include "search/dialogs/search_dialogs.h"
#include "search/dialogs/search_lists.h"
#include "search/dialogs/sort_dialog.h"
#include "search/dialogs/strings.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "store/lines/document_state.h"

using namespace query;

namespace {

// clang-format off
enum Control {
    kMatchCase = 421, kAllOccurrences = 422, kFind = 425, kReplacement = 426, kReplaceAll = 427, kOnlySelected = 428,
    kHelp = 18500,
};
// clang-format on
constexpr int kMaxText = 69;

const DialogTemplate kGlobalReplace{"SRCH_RPL", "Global Replace ",
                                    Column{Form{Label{"Fi&nd what:"}, Combo{kFind}.Limit(kMaxText).MinChars(36),    //
                                                Label{"Re&place with:"}, Combo{kReplacement}.Limit(kMaxText),       //
                                                Gap{}, CheckBox{kMatchCase, "&Match Case"},                         //
                                                Gap{}, CheckBox{kAllOccurrences, "A&ll occurrences per document"},  //
                                                Gap{}, CheckBox{kOnlySelected, "Only in &Selected documents"}},
                                           Buttons{Button{IDOK, "&Replace"}, Button{kReplaceAll, "Replace &All"},
                                                   Button{IDCANCEL, "&Cancel"}, Button{kHelp, "&Help"}}}};

// The rows that select documents go between the two texts.
struct ReplaceRequest {
    // `assignment` starts with a blank, so it can be put straight behind `settings`.
    std::string settings, assignment;
    bool onlySelected = false;
};

void Open(Window dialog) {
    for (const Control combo : {kFind, kReplacement}) FillSearchHistory(dialog, combo);
    SetChecked(dialog, kAllOccurrences);
    // Both buttons stay greyed until the text to find is edited or chosen.
    Enable(dialog, IDOK, false);
    Enable(dialog, kReplaceAll, false);
}

// The box stays checked only when something narrows the documents down.
void OnOnlySelectedClicked(Window dialog) {
    if (!IsChecked(dialog, kOnlySelected)) return;
    const bool accepted = RunMultipleRequestDialog(dialog, RequestPurpose::kSelectDocuments);
    // Rows that only sort do not select anything. all_of is also true for an empty list, so having
    // no rows at all unchecks the box too.
    SetChecked(dialog, kOnlySelected, accepted && !std::ranges::all_of(doc.rgRequestRows, IsSortRow));
}

// Empty to delete what is found; nothing when the user thought better of that.
std::optional<std::string> AcceptReplacement(Window dialog) {
    const std::optional<std::string> typed = TakeTypedText(dialog, kReplacement, TextReading::kRequest);
    if (!typed) return std::nullopt;
    const std::string& text = *typed;
    // A text that starts with "]" is treated like an empty one: it is not used as a replacement,
    // and the user is asked whether to delete what is found.
    if (!text.empty() && !text.starts_with(']')) return AsPhrase(text, " ");
    WarningBeep();
    if (ShowMessage(strings::kAskDeleteFoundText, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK) return "";
    SetFocus(dialog, kReplacement);
    return std::nullopt;
}

void Accept(Window dialog, bool showDocuments, ReplaceRequest& request) {
    const std::optional<std::string> find = RequireText(dialog, kFind, strings::kSearchTermRequired);
    // The replacement is looked at only after the text to find has been accepted, so the user gets
    // one complaint at a time and no question about deleting too early.
    const std::optional<std::string> replacement = find ? AcceptReplacement(dialog) : std::nullopt;
    if (!replacement) return;
    request.settings = fmt::format("{} {}", IsChecked(dialog, kMatchCase) ? "{CASE}" : "{CAPS}",
                                   IsChecked(dialog, kAllOccurrences) ? "{ALL}" : "{FIR}");
    request.assignment =
        fmt::format(" {{STR}} {}{} -> {}", showDocuments ? "" : " {NOP} ", AsPhrase(*find), *replacement);
    request.onlySelected = IsChecked(dialog, kOnlySelected);
    // Both texts enter the history only here, when neither can be refused any more.
    PushSearchHistory(dialog, kFind);
    PushSearchHistory(dialog, kReplacement);
    EndDialog(dialog, 1);
}

bool SRCH_RPLMSGPROC(Window dialog, const Message& message, ReplaceRequest& request) {
    if (message.id == WM_INITDIALOG) {
        Open(dialog);
    } else if (IsEdit(message, kFind)) {
        Enable(dialog, IDOK, HasText(dialog, kFind));
        Enable(dialog, kReplaceAll);
    } else if (message.IsCommand(kOnlySelected)) {
        OnOnlySelectedClicked(dialog);
    } else if (message.IsCommand(IDOK) || message.IsCommand(kReplaceAll)) {
        // The two buttons differ only in `showDocuments`, which is true for IDOK.
        Accept(dialog, message.IsCommand(IDOK), request);
    } else {
        return HandleCancelAndHelp(dialog, message, cmd::kGlobalReplace, kHelp);
    }
    return true;
}

}  // namespace

void RunGlobalReplace(Window owner) {
    ReplaceRequest request;
    const auto procedure = [&](Window dialog, const Message& message) {
        return SRCH_RPLMSGPROC(dialog, message, request);
    };
    if (!DialogBox(kGlobalReplace, owner, procedure)) return;
    // Without a selection there are no rows to set in between, and any left in doc.rgRequestRows
    // are ignored.
    if (!request.onlySelected) return ShowAndRunRequest(request.settings + request.assignment);

    // The user sees the rows on lines of their own, while the request that runs is joined with
    // kRequestSeparator. Both are built from the same parts in the same order, so a change to one
    // belongs in the other.
    ShowRequestIfWanted(request.settings + '\n' + RowsAsLines(doc.rgRequestRows) + request.assignment, kProductName);
    RunRequest(request.settings + kRequestSeparator + JoinRequestRows(doc.rgRequestRows) + kRequestSeparator +
               request.assignment);
}
