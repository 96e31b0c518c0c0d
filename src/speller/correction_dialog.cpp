/*
 * Shows the spelling dialog for one word and turns the user's choice into an SPELLRESULT.
 * RunCorrectionDialog attaches a Question to the dialog before STCORRECTION sees WM_INITDIALOG,
 * because Initialize and the later handlers read it. Each way of answering ends in Answer, whose
 * flag comes back as the result of DialogBox; Change also stores the replacement. The dialog's
 * corner outlives the dialog, so the next one opens where the last was answered.
 */
#include "speller/correction_dialog.h"

#include "platform/dialog.h"
#include "speller/dictionary_format.h"
#include "speller/strings.h"

namespace {

enum Control { kSuggestions = 100, kIgnore = 101, kAdd = 102, kHelp = 104, kWord = 106, kChangeTo = 107 };

constexpr int kMostPlacements = 200;  // a desktop need not let the dialog be moved at all

const DialogTemplate kCorrection{
    "STCORRECTION", "Spelling",
    Row{Form{Label{"Not in Dictionary:"}, Label{kWord}, Label{"Change &To:"}, Edit{kChangeTo}.Limit(dict::kLongestWord),
             Label{"Suggestio&ns:"}, List{kSuggestions}.Lines(8)},
        Column{Button{IDOK, "&Change"}, Button{kIgnore, "&Ignore"}, Button{kAdd, "&Add to Dict"},
               Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}}}};

// The dialog's WindowData.
struct Question {
    // The word and the result are borrowed from the caller of RunCorrectionDialog, which waits in
    // DialogBox while the dialog is open.
    Window parent;
    std::string_view word;
    SPELLRESULT* result;
};

// Empty until the first answer; until then the dialog is centred on its parent.
std::optional<Point> rememberedCorner;

const Question& QuestionOf(Window dialog) { return std::any_cast<const Question&>(WindowData(dialog)); }

// The parent is asked again for as long as it replies 1; any other reply ends the loop, as does
// the limit.
void AskParentToPlace(Window dialog) {
    const Message request{.id = WM_COMMAND, .command = kSpellPlaceDialog, .other = dialog};
    for (int i = 0; i < kMostPlacements && SendMessage(QuestionOf(dialog).parent, request) == 1; ++i) continue;
}

void Initialize(Window dialog) {
    const Question& question = QuestionOf(dialog);
    SetText(dialog, kWord, question.word);
    AddItems(dialog, kSuggestions, question.result->suggestions);
    SelectItem(dialog, kSuggestions, 0);
    SetText(dialog, kChangeTo, GetSelectedItemText(dialog, kSuggestions));
    // With no suggestions there is nothing to pick in the list, so the focus starts on Ignore.
    SetFocus(dialog, question.result->suggestions.empty() ? kIgnore : kSuggestions);

    const Size size = GetPreferredSize(dialog);
    const Rect parent = GetWindowRect(question.parent);
    // Centring halves the difference in size: a parent at left 100, 600 wide, puts a dialog 400
    // wide at 200.
    const Point corner = rememberedCorner.value_or(
        Point{parent.left + (parent.Width() - size.width) / 2, parent.top + (parent.Height() - size.height) / 2});
    MoveWindow(dialog, Rect{0, 0, size.width, size.height}.Offset(corner.x, corner.y));
    // Comes after the move, so that the parent judges the dialog at its real place and size.
    AskParentToPlace(dialog);
}

// The corner must be read before EndDialog, while the window still has one.
void Answer(Window dialog, SpellFlag flag) {
    const Rect rect = GetWindowRect(dialog);
    rememberedCorner = {rect.left, rect.top};
    EndDialog(dialog, static_cast<int>(flag));
}

void Change(Window dialog) {
    // Pasted text may hold characters that document text cannot; they would be written as "?".
    const std::optional<std::string> typed = GetTypedText(dialog, kChangeTo, TextReading::kLiteral);
    if (!typed) return RefuseUnwritableText(dialog, kChangeTo, GetCaption(dialog));
    const std::string& text = *typed;
    // An empty replacement is not accepted: the dialog stays open with the focus on the field.
    if (text.empty()) return SetFocus(dialog, kChangeTo);
    QuestionOf(dialog).result->replacement = text;
    // Compared with the selected suggestion only. With "their" selected and left alone the answer
    // is kSpellChanged; edited to "there" it is kSpellRetyped, even if "there" is also in the
    // list.
    Answer(dialog, text == GetSelectedItemText(dialog, kSuggestions) ? kSpellChanged : kSpellRetyped);
}

}  // namespace

// Returns false for messages it does not handle. A double click runs Change, which takes the text
// from the Change To field, not from the list; the selection notice has to have copied it there.
bool STCORRECTION(Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) Initialize(dialog);
    else if (message.IsNotice(kSuggestions, Notice::kSelChange))
        SetText(dialog, kChangeTo, GetSelectedItemText(dialog, kSuggestions));
    else if (message.IsCommand(IDOK) || message.IsNotice(kSuggestions, Notice::kDoubleClick)) Change(dialog);
    else if (message.IsCommand(kIgnore)) Answer(dialog, kSpellIgnored);
    else if (message.IsCommand(kAdd)) Answer(dialog, kSpellAdded);
    else if (message.IsCommand(IDCANCEL)) Answer(dialog, kSpellCancelled);
    else if (message.IsCommand(kHelp) || message.id == WM_DIALOGHELP)
        SendCommand(QuestionOf(dialog).parent, kSpellShowHelp);
    else return false;
    return true;
}

void RunCorrectionDialog(Window parent, std::string_view word, SPELLRESULT& result) {
    const int answer = DialogBox(kCorrection, parent, [&](Window dialog, const Message& message) {
        if (message.id == WM_INITDIALOG) WindowData(dialog) = Question{parent, word, &result};
        return STCORRECTION(dialog, message);
    });
    // A result of 0 counts as cancelled, so the flags hold an answer in every case. They replace
    // whatever flags the result had.
    result.flags = kSpellDialogShown | (answer != 0 ? static_cast<SpellFlag>(answer) : kSpellCancelled);
}
