/*
 * Runs the dialog that edits a page header or footer as text with "^" codes. EditPageArea is the
 * way in: while a report is designed it hands over to EditLayoutArea, which works on the layout's
 * own lines, and otherwise it edits one of the stored strings in doc. Both paths build a
 * HeaderEdit with StartEdit, let RunEditor change it in place, and store the result after OK.
 */
#include "report/print/header_editor.h"

#include <algorithm>

#include "editor/format/character_format.h"
#include "editor/view/resolution.h"
#include "editor/window/gates.h"
#include "platform/control_font.h"
#include "report/print/header_text.h"
#include "report/print/layout_areas.h"
#include "report/print/strings.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/font_table.h"
#include "shell/settings.h"
#include "store/file/document_file.h"
#include "store/lines/line_store.h"

namespace {

enum Control { kFont = 105, kLines = 106, kHelp = 1600 };

constexpr int kMaxHeaderText = 499;

struct CodeButton {
    int id;
    const char* code;
    const char* icon;
    const char* tip;
};

// InsertCode finds the pressed button here by its id and types the code as it stands. "^f" and
// "^F" differ by case alone, so the case of a code matters.
constexpr CodeButton kCodeButtons[] = {
    {149, "^P", "gnumeric-pagesetup-hf-page", "Page number"},
    {139, "^N", "gnumeric-pagesetup-hf-pages", "Page count"},
    {159, "^D", "view-calendar-day", "Date"},
    {169, "^T", "clock", "Time"},
    {129, "^f", "text-field", "File name"},
    {119, "^F", "document-open-folder", "Full path"},
    {179, "^L", "format-justify-left", "Align left"},
    {189, "^C", "format-justify-center", "Center"},
    {199, "^R", "format-justify-right", "Align right"},
};

Node ButtonRow() {
    std::vector<Node> buttons;
    for (const CodeButton& button : kCodeButtons) buttons.push_back(ToolButton{button.id, button.icon}.Tip(button.tip));
    return Row{Row(std::move(buttons)).Tight(), Stretch{}, Button{kFont, "&Font..."}};
}

const DialogTemplate kHeaderDialog{
    "HEADER", strings::kHeaderCaption,
    Column{Edit{kLines}.Lines(6).MinChars(64), ButtonRow(), Label{"to insert a new line press Ctrl+Enter"},
           Buttons{Button{IDOK, "&OK"}, Button{IDCANCEL, "&Cancel"}, Button{kHelp, "&Help"}}}};

struct HeaderEdit {
    PageArea area;
    HeaderFormat format;
    std::string lines;
};

// The format starts from the default character format and then takes the codes of the whole text,
// not just those of the prefix, so the last code of a kind wins. The prefix itself is cut from the
// lines, since EditPageArea builds a new one: "^@^B^S12^@^CPage ^P" leaves "^CPage ^P" to edit,
// shown bold in size 12.
HeaderEdit StartEdit(PageArea area, std::string_view text) {
    const DefaultCharFormat& start = defaultCharFormat;
    HeaderFormat format{{.font = start.font,
                         .size = start.size,
                         .color = start.color,
                         .bold = start.bold,
                         .italic = start.italic,
                         .underline = start.underline,
                         .strikeout = start.strikeout}};
    ParseHeaderFormat(format, text);
    return {area, format, std::string(WithoutFormatPrefix(text))};
}

void ShowFont(Window dialog, const ParagraphFormat& format) {
    SetControlFont(dialog, kLines,
                   {GetFontEntry(format.font).name, std::max(PointsToScreenHeight(format.size), 1), format.bold != 0,
                    format.italic != 0, format.underline != 0, format.strikeout != 0});
}

// Ctrl+Enter breaks the line and plain Enter acts as OK. True tells the subclass that the key is
// dealt with.
bool TakeEnterKey(Window dialog, const Message& message) {
    if (message.id != WM_KEYDOWN || message.key != VK_RETURN) return false;
    if (message.modifiers & kCtrl) ReplaceSelectedText(dialog, kLines, "\r\n");
    else PostCommand(dialog, IDOK);
    return true;
}

void Fill(Window dialog, const HeaderEdit& edit) {
    SetText(dialog, edit.area == PageArea::kHeader ? strings::kHeaderCaption : strings::kFooterCaption);
    // A layout takes back the lines without a format, so a font chosen for it would be lost.
    Show(dialog, kFont, !doc.fReportDesign);
    // A layout's lines may be longer already, and must not be cut.
    SetTextLimit(dialog, kLines, std::max(kMaxHeaderText, static_cast<int>(edit.lines.size())));
    SetText(dialog, kLines, edit.lines);
    ShowFont(dialog, edit.format.text);
    Subclass(GetDlgItem(dialog, kLines), [dialog](Window, const Message& key) { return TakeEnterKey(dialog, key); });
}

bool InsertCode(Window dialog, const Message& message) {
    for (const CodeButton& button : kCodeButtons) {
        if (!message.IsCommand(button.id)) continue;
        ReplaceSelectedText(dialog, kLines, button.code);
        SetFocus(GetDlgItem(dialog, kLines));
        return true;
    }
    return false;
}

bool HEADERMSGPROC(HeaderEdit& edit, Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) {
        Fill(dialog, edit);
    } else if (message.IsCommand(kFont)) {
        // Leaving the font dialog without a choice keeps the format as it was.
        edit.format.text = AskForFont(dialog, edit.format.text).value_or(edit.format.text);
        ShowFont(dialog, edit.format.text);
    } else if (message.IsCommand(IDOK)) {
        // Without a value the dialog stays open and edit keeps its old lines.
        const std::optional<std::string> lines = TakeTypedText(dialog, kLines, TextReading::kLiteral);
        if (!lines) return true;
        edit.lines = *lines;
        EndDialog(dialog, 1);
    } else {
        return InsertCode(dialog, message) || HandleCancelAndHelp(dialog, message, cmd::kPageSetup, kHelp);
    }
    return true;
}

bool RunEditor(Window owner, HeaderEdit& edit) {
    // The handler works on the caller's edit by reference, which outlives the modal dialog. OK
    // ends it with 1.
    return DialogBox(kHeaderDialog, owner, std::bind_front(HEADERMSGPROC, std::ref(edit))) == 1;
}

bool EditLayoutArea(Window owner, PageArea area) {
    HeaderEdit edit = StartEdit(area, GetLayoutArea(area));
    if (!RunEditor(owner, edit)) return false;
    // On failure the layout is as it was, so the document is not marked changed.
    if (!SetLayoutArea(area, edit.lines)) {
        ShowMessage(strings::kLayoutFull, MB_ICONEXCLAMATION);
        return false;
    }
    MarkDocumentChanged();
    return true;
}

// Gives a reference, so that EditPageArea can both read the document's text and assign to it.
std::string& StoredTextOf(PageArea area, PageSettings settings) {
    if (settings == PageSettings::kFile) return area == PageArea::kHeader ? doc.hHeaderTextFile : doc.hFooterTextFile;
    return area == PageArea::kHeader ? doc.hHeaderTextDoc : doc.hFooterTextDoc;
}

}  // namespace

bool EditPageArea(Window owner, PageArea area, PageSettings settings) {
    if (doc.fReportDesign) return EditLayoutArea(owner, area);

    const bool file = settings == PageSettings::kFile;
    // The file's texts are refreshed before the copy is taken, so that the dialog starts from the
    // refreshed text.
    if (file) RefreshPageTexts();
    const std::string shown = StoredTextOf(area, settings);
    HeaderEdit edit = StartEdit(area, shown);
    if (!RunEditor(owner, edit)) return false;
    // RenderHeaderFooter prefers these report lines to the stored texts. They go even when the
    // text is unchanged, since after OK the page settings have to print in their place.
    FreeAreaLines(*doc.headerLines);
    FreeAreaLines(*doc.footerLines);
    // Empty lines are stored as an empty text; a prefix alone would make it look as if there were
    // something to print.
    const std::string text = edit.lines.empty() ? "" : BuildHeaderFormat(edit.format) + edit.lines;
    // The prefix is part of the comparison, so a change of font alone is stored too.
    if (text == shown) return true;
    if (!file) {
        StoredTextOf(area, settings) = text;
        MarkDocumentChanged();
    } else {
        StorePageText(area == PageArea::kHeader ? PageText::kHeader : PageText::kFooter, text);
    }
    return true;
}
