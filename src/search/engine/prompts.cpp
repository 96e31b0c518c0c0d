/*
 * Replaces the prompts in stored requests with what the user types. JoinRequestRows expands the
 * rows one by one through ExpandStoredCommand, which copies ordinary text and shows a modal dialog
 * for each prompt, in the order they stand.
 */
#include <utility>

#include "base/text.h"
#include "platform/dialog.h"
#include "search/engine/plain_text.h"
#include "search/engine/request.h"
#include "shell/dialog_kit.h"
#include "shell/frame.h"

using namespace search;

namespace {

enum Control { kAnswer = 101, kLabel = 102 };
constexpr int kMaxAnswer = 254;

const DialogTemplate kPrompt{"DISPLAYEDIT", kProductName,
                             Column{Label{kLabel}, Edit{kAnswer}.Limit(kMaxAnswer).MinChars(40), OkCancel{}}};

// The two views point into the caller's text, which outlives the modal dialog.
struct Prompt {
    std::string_view label, defaultValue;
    std::string answer;
};

bool DISPLAYEDITMSGPROC(Window dialog, const Message& message, Prompt& prompt) {
    if (message.id == WM_INITDIALOG) {
        SetText(dialog, kLabel, prompt.label);
        SetText(dialog, kAnswer, prompt.defaultValue);
        SetFocus(dialog, kAnswer);
    } else if (message.IsCommand(IDOK)) {
        const std::optional<std::string> answer = TakeTypedText(dialog, kAnswer, TextReading::kRequest);
        // Without a usable answer the message counts as handled, but the dialog stays open.
        if (!answer) return true;
        prompt.answer = *answer;
        EndDialog(dialog, 1);
    } else if (message.IsCommand(IDCANCEL)) {
        EndDialog(dialog, 0);
    } else {
        return false;
    }
    return true;
}

// `text` is the label, and behind a "]" the default. Several words become a phrase, unless they are a date.
std::string PromptQuotedValue(std::string_view text, bool isDate) {
    const size_t labelEnd = std::min(text.find(kValueEnd), text.size());
    std::string_view value = text.substr(std::min(labelEnd + 1, text.size()));
    // Brackets around the default are taken off for editing: "Name][John Smith]" offers John
    // Smith, and the blank in the answer puts them back at the end.
    if (value.size() > 2 && value.starts_with('[') && value.ends_with(kValueEnd))
        value = value.substr(1, value.size() - 2);

    // The answer starts as the default, so Cancel gives the default.
    Prompt prompt{text.substr(0, labelEnd), value, std::string(value)};
    DialogBox(kPrompt, hwndFrame,
              [&](Window dialog, const Message& message) { return DISPLAYEDITMSGPROC(dialog, message, prompt); });
    return Contains(prompt.answer, ' ') && !isDate ? '[' + prompt.answer + kValueEnd : prompt.answer;
}

}  // namespace

std::string ExpandStoredCommand(std::string_view stored) {
    std::string text, expanded;
    ExpandRecordText(text, stored);
    bool isDate = false;
    for (size_t at = 0; at < text.size();) {
        const std::string_view rest = std::string_view(text).substr(at);
        // {TO} leaves the mark as it is, and any other keyword that does not begin with {CAL
        // clears it.
        if (rest.starts_with('{')) isDate = rest.starts_with("{CAL") || (isDate && rest.starts_with("{TO}"));
        if (!rest.starts_with("\"\"") && !rest.starts_with("''")) {
            expanded += text[at++];
            continue;
        }
        const char quote = rest.front();
        // Offsets here count from `rest`. A prompt without its closing quote ends with the line.
        const Extent prompt{2, std::min(rest.find(quote, 2), EndOfLine(rest, 2))};
        expanded += PromptQuotedValue(prompt.In(rest), std::exchange(isDate, false));
        // Two quotes open a prompt but one closes it: ""Name]x" moves on by 9. A line end is not
        // skipped and is copied next.
        at += prompt.end + (CharAt(rest, prompt.end) == quote);
    }
    return expanded;
}

std::string JoinRequestRows(const RequestRows& rows) {
    std::string request;
    for (const std::string& row : rows) {
        // Tests the text so far, so rows at the front that expand to nothing leave no separator.
        if (!request.empty()) request += kRequestSeparator;
        request += ExpandStoredCommand(row);
    }
    return request;
}
