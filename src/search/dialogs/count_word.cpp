/*
 * Asks for a word and for what to count, then runs the matching OCCURS request. Accept stores the
 * answer in lastRequest, and RunCountWord turns it into text once the dialog has closed.
 */
#include <fmt/format.h>

#include "search/dialogs/dialog_parts.h"
#include "search/dialogs/run_request.h"
#include "search/dialogs/search_dialogs.h"
#include "search/dialogs/search_lists.h"
#include "search/dialogs/strings.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"

using namespace query;

namespace {

enum Control { kWord = 401, kOccurrences = 413, kDocuments = 414, kHelp = 19000 };
constexpr int kMaxWord = 170;

const DialogTemplate kCountWord{"COUNT_WORD", "Count Word",
                                Column{Form{Label{"&Word/Phrase"}, Combo{kWord}.Limit(kMaxWord),                  //
                                            Gap{}, Radio{kOccurrences, "Count &All occurrences of word/phrase"},  //
                                            Gap{}, Radio{kDocuments, "Count # of &Documents with word/phrase"}},
                                       ClosingButtons(kHelp)}};

struct CountRequest {
    std::string word;
    bool documents = false;

    // Doubled braces are literal ones in fmt. Counting documents gives {OCCURS :D, a blank, the
    // phrase and a closing brace; counting occurrences leaves out the :D and its blank.
    std::string Text() const { return fmt::format("{{OCCURS {}{}}}", documents ? ":D " : "", AsPhrase(word)); }
};

// Changed by OK alone, so a cancelled dialog leaves the last word and choice for the next opening.
CountRequest lastRequest;

void Open(Window dialog) {
    FillSearchHistory(dialog, kWord);
    ShowOperand(dialog, kWord, {lastRequest.word});
    SetChecked(dialog, lastRequest.documents ? kDocuments : kOccurrences);
}

void Accept(Window dialog) {
    const std::optional<std::string> word = RequireText(dialog, kWord, strings::kWordRequired);
    if (!word) return;
    lastRequest = {*word, IsChecked(dialog, kDocuments)};
    PushSearchHistory(dialog, kWord);
    EndDialog(dialog, 1);
}

bool OCCURSMSGPROC(Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) Open(dialog);
    else if (message.IsCommand(IDOK)) Accept(dialog);
    else if (!IsEdit(message, kWord)) return HandleCancelAndHelp(dialog, message, cmd::kCountWord, kHelp);
    Enable(dialog, IDOK, HasText(dialog, kWord));
    return true;
}

}  // namespace

void RunCountWord(Window owner) {
    if (DialogBox(kCountWord, owner, OCCURSMSGPROC)) ShowAndRunRequest(lastRequest.Text());
}
