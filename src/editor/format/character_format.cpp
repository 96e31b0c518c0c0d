/*
 * Changes fonts, styles and colours of the selection, or of the text typed next when nothing is
 * selected. The commands funnel into Format, which either writes attributes into the lines and
 * then updates layout and view, or only records them as pending. MayChangeDocument has to agree
 * before that. Pending choices are shared state, so they are dropped before a selection is
 * formatted. The Font dialog works on a copy of the paragraph format and can also be used on its
 * own.
 */
#include "editor/format/character_format.h"

#include <algorithm>

#include "editor/format/pending_format.h"
#include "editor/input/reflow.h"
#include "editor/view/caret.h"
#include "editor/view/view.h"
#include "editor/window/gates.h"
#include "platform/font_dialog.h"
#include "report/print/pagination.h"
#include "shell/colors.h"
#include "shell/font_table.h"
#include "shell/frame.h"
#include "store/lines/attribute_runs.h"

namespace {

constexpr int kMinDialogPoints = 8;

struct Attribute {
    RunCode code;
    int value;
};

// Colours leave the line breaks as they are, so Format skips the reflow when nothing else is set.
bool ChangesWidths(const Attribute& attribute) {
    return attribute.code != RunCode::kColor && attribute.code != RunCode::kBackground;
}

// Formats the selection or, without one, the text typed next.
void Format(std::initializer_list<Attribute> attributes) {
    if (HasSelection()) {
        const BusyScope busy;
        ClearPendingFormat();
        for (const auto& [code, value] : attributes) ApplyAttribute(code, value);
        if (std::ranges::any_of(attributes, ChangesWidths)) ReflowAfterEdit();
        MarkDocumentChanged();
        SetRepagination(Repagination::kRequest);
        InvalidateDocumentView();
    } else {
        // A link is not kept as pending; the one that SetNormalStyle passes takes effect only on a
        // selection.
        for (const auto& [code, value] : attributes)
            if (code != RunCode::kLink) SetPendingAttribute(code, value);
    }
    UpdateCaret();
}

void FormatAndMarkChanged(std::initializer_list<Attribute> attributes) {
    if (!MayChangeDocument()) return;
    MarkDocumentChanged();
    Format(attributes);
}

void Toggle(RunCode code, int value = 1) {
    // The format at the caret decides for the whole selection. In subscript text the superscript
    // command finds another value and sets superscript; a second time it finds its own value and
    // sets 0.
    FormatAndMarkChanged({{code, GetFormatAtCaret().*AttributeField(code) == value ? 0 : value}});
}

int ColorNumberOf(Color color, int fallback) {
    const auto found = std::ranges::find(rgColorTable, color, &NamedColor::color);
    // Colour numbers start at 1: the entry at index 0 gives 1. A colour outside the table gives
    // the fallback.
    return found == rgColorTable.end() ? fallback : static_cast<int>(found - rgColorTable.begin()) + 1;
}

}  // namespace

void ToggleBold() { Toggle(RunCode::kBold); }
void ToggleItalic() { Toggle(RunCode::kItalic); }
void ToggleUnderline() { Toggle(RunCode::kUnderline); }
void ToggleStrikeout() { Toggle(RunCode::kStrikeout); }
void ToggleSuperscript() { Toggle(RunCode::kScript, kSuperscript); }
void ToggleSubscript() { Toggle(RunCode::kScript, kSubscript); }

void SetNormalStyle() {
    using enum RunCode;
    ClearPendingFormat();
    FormatAndMarkChanged({{kBold, 0}, {kItalic, 0}, {kUnderline, 0}, {kStrikeout, 0}, {kScript, 0}, {kLink, 0}});
}

void SetTextColor(int number) { FormatAndMarkChanged({{RunCode::kColor, number}}); }
void SetBackgroundColor(int number) { FormatAndMarkChanged({{RunCode::kBackground, number}}); }
void SetTextFont(int font) { FormatAndMarkChanged({{RunCode::kFont, font}}); }
void SetTextSize(int points) { FormatAndMarkChanged({{RunCode::kSize, std::clamp(points, 1, kMaxPointSize)}}); }

std::optional<ParagraphFormat> AskForFont(Window owner, ParagraphFormat format) {
    FontDialog dialog{.owner = owner,
                      .initial = {GetFontEntry(format.font).name, format.size, format.bold != 0, format.italic != 0,
                                  format.underline != 0, format.strikeout != 0, ColorFromNumber(format.color)},
                      .minimumPoints = kMinDialogPoints,
                      .maximumPoints = kMaxPointSize};
    for (const FontTableEntry& entry : lpFontTable) dialog.faces.push_back(entry.name);
    const std::optional<FontChoice> choice = ChooseFont(dialog);
    if (!choice) return {};

    format.color = static_cast<uint8_t>(ColorNumberOf(choice->color, format.color));
    format.font = static_cast<uint8_t>(FindInstalledFont(choice->face).value_or(format.font));
    // The cast keeps eight bits, so kMaxPointSize, the dialog's upper limit, must not exceed 255.
    format.size = static_cast<uint8_t>(choice->points);
    format.bold = choice->bold;
    format.italic = choice->italic;
    format.underline = choice->underline;
    format.strikeout = choice->strikeout;
    return format;
}

void ChooseFontForSelection() {
    const std::optional<ParagraphFormat> choice = AskForFont(hwndFrame, GetFormatAtCaret());
    // Permission is asked for after the dialog, so Cancel ends the command without calling
    // MayChangeDocument.
    if (!choice || !MayChangeDocument()) return;

    using enum RunCode;
    ClearPendingFormat();
    // Calls Format directly, so a choice that only becomes pending does not mark the document as
    // changed here.
    Format({{kColor, choice->color},
            {kFont, choice->font},
            {kSize, choice->size},
            {kBold, choice->bold},
            {kItalic, choice->italic},
            {kUnderline, choice->underline},
            {kStrikeout, choice->strikeout}});
}
