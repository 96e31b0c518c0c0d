/*
 * Reads the format at the caret once and spreads it over the command check marks, the font boxes,
 * the ruler and the Edit menu. The format can include attributes that were chosen but not yet
 * typed, because GetFormatAtCaret lays those over the stored ones. Nothing in this code changes
 * the document.
 */
#include "editor/format/format_display.h"

#include "editor/format/pending_format.h"
#include "editor/format/ruler.h"
#include "shell/bars/font_boxes.h"
#include "shell/colors.h"
#include "shell/command_states.h"
#include "shell/commands.h"

namespace {

// Colour numbers count from 1: number 3 checks firstCommand + 2 and unchecks the other items of
// the row, while 0 leaves the whole row unchecked.
void CheckTextColorItem(int firstCommand, int number) {
    for (int index = 0; index < kColorCount; ++index) SetCommandChecked(firstCommand + index, index + 1 == number);
}

}  // namespace

void ShowFormatAtCaret() {
    const ParagraphFormat format = GetFormatAtCaret();
    // The spacing items don't mirror each other: a value below kSingle is shown as single too,
    // while the wider two need an exact match.
    const std::pair<int, bool> checks[] = {
        {cmd::kBold, format.bold},
        {cmd::kItalic, format.italic},
        {cmd::kUnderline, format.underline},
        {cmd::kStrikeout, format.strikeout},
        {cmd::kSuperscript, format.script == kSuperscript},
        {cmd::kSubscript, format.script == kSubscript},
        {cmd::kAlignLeft, format.alignment == Alignment::kLeft},
        {cmd::kAlignCenter, format.alignment == Alignment::kCenter},
        {cmd::kAlignRight, format.alignment == Alignment::kRight},
        {cmd::kSingleSpacing, format.spacing <= LineSpacing::kSingle},
        {cmd::kOneAndHalfSpacing, format.spacing == LineSpacing::kOneAndAHalf},
        {cmd::kDoubleSpacing, format.spacing == LineSpacing::kDouble},
    };
    for (const auto& [command, checked] : checks) SetCommandChecked(command, checked);
    CheckTextColorItem(cmd::kFirstTextColor, format.color);
    CheckTextColorItem(cmd::kFirstBackgroundColor, format.background);
    ShowFontInBoxes(format.font, format.size);
    RefreshRuler();
    UpdateEditMenu();
}
