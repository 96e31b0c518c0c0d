/*
 * Runs the dialog that chooses what parts the documents in output: blank lines, a line of one
 * character, a page break or nothing. Two header fields hold the choice: bSkipLines is a count, or
 * a special value that hands the decision to bLineChar. Initialize turns them into a radio button
 * and a box, Choose and OnBoxChanged keep buttons and boxes in step, and Accept turns the result
 * back into the two fields.
 */
#include "report/output/output_separator.h"

#include <algorithm>

#include "base/text.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "store/file/header_update.h"
#include "store/lines/document_state.h"

namespace {

// The four choices must stay together and in this order, since the dialog procedure tests for them
// as a range.
enum Control { kLines = 811, kCharacter, kPageBreak, kNothing, kCount, kCharacterChoice, kHelp = 21500 };

constexpr int kListedCounts = 10;
constexpr std::string_view kListedCharacters = "!\"#$%&'()*+,-./:;<=>?@^_~";
constexpr char kUsualCharacter = '-';

const DialogTemplate kOutputSeparator{
    "LINESKIP", "Output Separator",
    Column{Group{"When outputting a report leave:",
                 Grid{2,
                      {Radio{kLines, "&Line(s) between docs"}, Combo{kCount}.Limit(2).Chars(4),
                       Radio{kCharacter, "a line of the &Character"}, Combo{kCharacterChoice}.Limit(1).Chars(4),
                       Radio{kPageBreak, "a &Page break between docs"}, Gap{},
                       Radio{kNothing, "&No separator between docs"}, Gap{}}}},
           OkCancelHelp{kHelp}}};

// Shows the choice, with a value in its own box and none in the other.
void Choose(Window dialog, int choice, int count) {
    const char stored = doc.header.bLineChar;
    // A stored control character or page break cannot be shown in the box, so the usual character
    // is offered instead.
    const char character = stored >= ' ' && stored != header::kPageBreakSeparator ? stored : kUsualCharacter;
    SetText(dialog, kCount, choice == kLines ? std::to_string(count) : "");
    // The comparison serves as the length: one character if that choice is made, otherwise an
    // empty text.
    SetText(dialog, kCharacterChoice, std::string(choice == kCharacter, character));
    SetChecked(dialog, choice);
}

void Initialize(Window dialog) {
    for (int count = 1; count <= kListedCounts; ++count) AddItem(dialog, kCount, std::to_string(count));
    for (const char c : kListedCharacters) AddItem(dialog, kCharacterChoice, {&c, 1});
    const FileHeader& file = doc.header;
    const int byCharacter = file.bLineChar == header::kPageBreakSeparator ? kPageBreak : kCharacter;
    const int byCount = file.bSkipLines > 0 ? kLines : kNothing;
    // If the character decides, the count passed on is the special value, but Choose shows a count
    // for the lines choice alone.
    Choose(dialog, file.bSkipLines == header::kSeparateByCharacter ? byCharacter : byCount, file.bSkipLines);
}

// A value in a box chooses its kind of separator.
void OnBoxChanged(Window dialog, int box) {
    // An empty box chooses nothing. This also ends the matter if clearing the other box below
    // sends a notice of its own.
    if (IsTextEmpty(dialog, box)) return;
    SetChecked(dialog, box == kCount ? kLines : kCharacter);
    SetText(dialog, box == kCount ? kCharacterChoice : kCount, "");
    std::string text = GetNumberText(dialog, box);
    // A count must be all digits and above zero. "1x" is cut back to "1", and "0" to an empty box.
    if (box != kCount || (std::ranges::all_of(text, IsDigit) && LeadingInt(text) > 0)) return;
    WarningBeep();
    text.pop_back();
    SetText(dialog, kCount, text);
}

void Accept(Window dialog) {
    uint8_t skipLines = IsChecked(dialog, kLines) ? GetInt(dialog, kCount) : 0;
    const std::optional<std::string> typed =
        IsChecked(dialog, kCharacter) ? TakeTypedText(dialog, kCharacterChoice, TextReading::kLiteral, 1) : "";
    // Without a usable character the dialog stays open and nothing has been changed.
    if (!typed) return;
    char lineChar = typed->empty() ? 0 : typed->front();
    if (IsChecked(dialog, kPageBreak)) lineChar = header::kPageBreakSeparator;
    // For "*" the fields become the special value and '*'. A character choice with an empty box
    // leaves both at 0, which means no separator.
    if (lineChar != 0) skipLines = header::kSeparateByCharacter;

    // One change serves both cases: the header in memory for a report design, otherwise the file's
    // header, where a failure keeps the dialog open.
    const auto change = [&](FileHeader& file) {
        file.bSkipLines = skipLines;
        file.bLineChar = lineChar;
    };
    // A report keeps the separator among its own settings.
    if (doc.fReportDesign) change(doc.header);
    else if (!ChangeFileHeader(change)) return;
    EndDialog(dialog, 1);
}

bool LINESKIPMSGPROC(Window dialog, const Message& message) {
    // A click on a radio button passes 1 as the count, so choosing lines proposes one line.
    const int id = message.command;
    const bool changed = message.IsNotice(id, Notice::kChange) || message.IsNotice(id, Notice::kSelChange);
    if (message.id == WM_INITDIALOG) Initialize(dialog);
    else if (message.IsCommand(id) && id >= kLines && id <= kNothing) Choose(dialog, id, 1);
    else if (changed && (id == kCount || id == kCharacterChoice)) OnBoxChanged(dialog, id);
    else if (message.IsCommand(IDOK)) Accept(dialog);
    else return HandleCancelAndHelp(dialog, message, cmd::kOutputSeparator, kHelp);
    return true;
}

}  // namespace

bool EditOutputSeparator(Window owner) { return DialogBox(kOutputSeparator, owner, LINESKIPMSGPROC) != 0; }
