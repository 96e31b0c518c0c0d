/*
 * Runs the dialog that edits the left, right and special indents of the selected lines.
 * ShowIndents turns the stored absolute positions of the first selected line into distances from
 * the document's margins, and Accept does the reverse, checks the results and writes them to the
 * lines. Between the two, the entries live in the controls alone, so cancelling leaves the lines
 * as they were.
 */
#include <algorithm>
#include <cmath>

#include "editor/format/line_changes.h"
#include "editor/format/paragraph_format.h"
#include "editor/format/strings.h"
#include "editor/view/selection.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/frame.h"

namespace {

// The anonymous values that follow kBy count up from 101, so a new control belongs at the end if
// the others are to keep their numbers.
enum Control { kBy = 101, kHelp, kLeft, kRight, kType, kByLabel };

// The rows of the type box.
enum IndentType { kNone, kFirstLine, kHanging };

const DialogTemplate kIndentsDialog{
    "FORMAT_MARGINS", "Indents",
    Column{Form{Label{"&Left:"}, Edit{kLeft}.MinChars(10), Label{"&Right:"}, Edit{kRight}, Label{"&Type"},
                DropList{kType}, Label{kByLabel, "&By:"}, Edit{kBy}},
           OkCancelHelp{kHelp}}};

// Cuts the length instead of letting the format round it, so the text never names more than the
// position: position 1 is 0.0625 inches and shows as 0.062, which ParsePosition still reads as 1.
void ShowPosition(Window dialog, int control, int position) {
    constexpr double kThousandths = 1000;
    const double length = std::trunc(PositionToLength(position) * kThousandths) / kThousandths;
    SetText(dialog, control, LengthText(length, "{:.3f}"));
}

int ReadPosition(Window dialog, int control) { return ParsePosition(GetNumberText(dialog, control)); }

// Rests on kNone being the first row; the two special indents after it are the ones that need a
// distance.
void EnableBy(Window dialog) {
    for (const int control : {kByLabel, kBy}) Enable(dialog, control, GetSelectedItem(dialog, kType) > kNone);
}

// The dialog counts inward from the file's own margins.
void ShowIndents(Window dialog) {
    const ParagraphFormat format = ViewLine(GetOrderedSelection().first.line).format;
    // The sign tells the type. With the margin at 16, leftIndent 32 and firstIndent 16 give -16: a
    // hanging indent, shown as Left 0 and By 16 positions. Accept rebuilds 16 + 0 + 16 = 32 and 16
    // from that.
    const int by = format.firstIndent - format.leftIndent;
    AddItems(dialog, kType, {strings::kNoSpecialIndent, strings::kFirstLine, strings::kHanging});
    SelectItem(dialog, kType, by == 0 ? kNone : by > 0 ? kFirstLine : kHanging);
    EnableBy(dialog);
    ShowPosition(dialog, kLeft, std::min(format.leftIndent, format.firstIndent) - doc.header.lineLeftMargin);
    ShowPosition(dialog, kRight, doc.header.lineRightMargin - format.rightIndent);
    ShowPosition(dialog, kBy, std::abs(by));
}

void Accept(Window dialog) {
    const int type = GetSelectedItem(dialog, kType);
    const int start = ReadPosition(dialog, kLeft) + doc.header.lineLeftMargin;
    const int left = start + (type == kHanging ? ReadPosition(dialog, kBy) : 0);
    const int first = start + (type == kFirstLine ? ReadPosition(dialog, kBy) : 0);
    // A negative entry moves the right indent out past the margin; the cap holds it at
    // kMaxPosition instead of having it refused.
    const int right = std::min(doc.header.lineRightMargin - ReadPosition(dialog, kRight), kMaxPosition);

    const auto check = [&](int control, int position) {
        return CheckPosition(dialog, control, position, strings::kMarginLimit);
    };
    // Both ends must be in range before they are compared, and all checks come before the casts to
    // uint8_t below, which would wrap a value outside 0 to 255. A refused entry returns early, so
    // the dialog stays open and no line is touched.
    if (!check(kLeft, left) || !check(kRight, right)) return;
    if (left >= right) return RefuseEntry(dialog, kRight, strings::kRightOfLeft);
    if (!check(kBy, first)) return;
    if (first >= right) return RefuseEntry(dialog, kRight, strings::kRightOfFirst);

    ChangeSelectedLines(true, [&](WorkingLine& line) {
        line.format.leftIndent = static_cast<uint8_t>(left);
        line.format.firstIndent = static_cast<uint8_t>(first);
        line.format.rightIndent = static_cast<uint8_t>(right);
    });
    EndDialog(dialog, 1);
}

bool LeavesPositionBox(const Message& message) {
    return std::ranges::any_of(std::array{kLeft, kRight, kBy},
                               [&](int box) { return message.IsNotice(box, Notice::kKillFocus); });
}

bool MARGINSWNDMSGPROC(Window dialog, const Message& message) {
    // Leaving a position box rewrites its text as the position it was read as: 0.1 inches is 1.6
    // sixteenths, becomes position 1 and shows as 0.062.
    if (message.id == WM_INITDIALOG) ShowIndents(dialog);
    else if (message.IsNotice(kType, Notice::kSelChange)) EnableBy(dialog);
    else if (LeavesPositionBox(message)) ShowPosition(dialog, message.command, ReadPosition(dialog, message.command));
    else if (message.IsCommand(IDOK)) Accept(dialog);
    else return HandleCancelAndHelp(dialog, message, cmd::kIndents, kHelp);
    return true;
}

}  // namespace

void RunIndentsDialog() { DialogBox(kIndentsDialog, hwndFrame, MARGINSWNDMSGPROC); }
