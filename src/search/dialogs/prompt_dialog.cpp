/*
 * Runs the dialog for a prompt's label and default text, both for a prompt element of its own and
 * for other dialogs that turn a value into a prompt. The text passes through szPromptElement in
 * both directions: it is loaded before the dialog opens, and Accept replaces it on OK. EditPrompt
 * wraps this exchange for callers that have only a text, and OnPromptBoxClicked ties it to a check
 * box and a combo box.
 */
#include "search/dialogs/dialog_parts.h"
#include "search/dialogs/element_dialogs.h"
#include "search/dialogs/elements.h"
#include "search/dialogs/search_lists.h"
#include "shell/dialog_kit.h"
#include "shell/help.h"

namespace query {
namespace {

enum Control { kLabel = 461, kDefault = 462, kHelp = 14200 };
constexpr int kMaxLabel = 69, kMaxDateLabel = 39, kMaxDefault = 39;

const DialogTemplate kPrompt{"PROMPT", "Prompt",
                             Column{Form{Label{"&Prompt"}, Combo{kLabel}.Limit(kMaxLabel).MinChars(36),
                                         Label{"&Default prompt"}, Edit{kDefault}.Limit(kMaxDefault)},
                                    ClosingButtons(kHelp)}};

std::string StoredPromptText() {
    // TakeOperand works on this local view, so the stored element itself stays whole for the next
    // reading.
    std::string_view element = szPromptElement;
    return TakeOperand(element, "").text;
}

void Open(Window dialog, PromptFor value) {
    // Labels of date prompts are held to 39 characters in place of the template's 69.
    if (value == PromptFor::kDate) SetTextLimit(dialog, kLabel, kMaxDateLabel);
    FillSearchHistory(dialog, kLabel);
    const PromptElement prompt = ParsePromptText(StoredPromptText());
    ShowOperand(dialog, kLabel, {prompt.label});
    SetText(dialog, kDefault, prompt.defaultValue);
}

void Accept(Window dialog, PromptFor value) {
    const std::optional<std::string> label = TakeTypedText(dialog, kLabel, TextReading::kPrompt);
    // The default is read only once the label was accepted, so one OK runs into at most one
    // refusal, and either one keeps the dialog open.
    const std::optional<std::string> defaultValue =
        label ? TakeTypedText(dialog, kDefault, TextReading::kRequest) : std::nullopt;
    if (!defaultValue) return;
    const PromptElement prompt{*label, *defaultValue};
    szPromptElement = AsPrompt(FormatPromptText(prompt, value == PromptFor::kDate));
    PushSearchHistory(dialog, kLabel);
    EndDialog(dialog, 1);
}

bool PROMPTMSGPROC(Window dialog, const Message& message, PromptFor& value) {
    if (message.id == WM_INITDIALOG) Open(dialog, value);
    else if (message.IsCommand(IDOK)) Accept(dialog, value);
    else if (!IsEdit(message, kLabel)) return HandleCancelAndHelp(dialog, message, help::kPromptDialog, kHelp);
    // An edit of the label has no branch of its own and comes straight here. Only the label is
    // required; the default may stay empty.
    Enable(dialog, IDOK, HasText(dialog, kLabel));
    return true;
}

}  // namespace

bool RunPromptDialog(Window owner) { return RunDialog(kPrompt, owner, PROMPTMSGPROC, PromptFor::kText); }

std::optional<std::string> EditPrompt(Window owner, std::string_view text, PromptFor value) {
    // Overwrites the stored element even if the user then cancels; in that case the result is
    // nullopt and the caller keeps its own text.
    szPromptElement = AsPrompt(text);
    if (!RunDialog(kPrompt, owner, PROMPTMSGPROC, value)) return std::nullopt;
    return StoredPromptText();
}

void OnPromptBoxClicked(Window dialog, int checkBox, int combo) {
    // Unticking needs no work here: the text stays in the combo box and simply no longer counts as
    // a prompt.
    if (!IsChecked(dialog, checkBox)) return;
    // What the box holds becomes the prompt's default, which must say what the user wrote.
    const std::optional<std::string> typed = TakeTypedText(dialog, combo, TextReading::kRequest);
    const std::optional<std::string> prompt = typed ? EditPrompt(dialog, *typed, PromptFor::kText) : std::nullopt;
    // The combo box changes only after OK. A refused text or a cancelled dialog takes the tick
    // back, so that it doesn't claim a prompt that was never made.
    if (prompt) ShowOperand(dialog, combo, {*prompt, true});
    else SetChecked(dialog, checkBox, false);
}

}  // namespace query
