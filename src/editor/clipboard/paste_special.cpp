/*
 * Shows the forms in which the clipboard's content can be pasted or linked, and carries out the
 * choice once the dialog has closed. Each row carries its form as item data; a change of row
 * copies that into a variable of the caller and sets the two paste buttons to match. The dialog
 * ends with the id of the button pressed, so the caller knows whether to paste or link, and
 * another result does nothing. Permission to change the document is asked for before the dialog
 * opens.
 */
#include "editor/clipboard/clipboard.h"
#include "editor/clipboard/paste_formats.h"
#include "editor/clipboard/strings.h"
#include "editor/objects/object_commands.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/frame.h"

namespace {

enum Control { kPaste = 101, kPasteLink = 102, kHelp = 104, kFormats = 105 };

const DialogTemplate kPasteSpecial{"PASTESPECIAL", "Paste Special",
                                   Column{Label{"Data Type:"}, List{kFormats}.Lines(5),
                                          Buttons{Button{kPaste, "&Paste"}.Default(), Button{kPasteLink, "Paste &Link"},
                                                  Button{IDCANCEL, "&Cancel"}, Button{kHelp, "&Help"}}}};

// The order is that of the list, and its first available row is selected at the start, so an
// object comes before text here.
constexpr std::pair<PasteFormat, const char*> kFormatNames[]{{PasteFormat::kObject, strings::kOleObject},
                                                             {PasteFormat::kRichText, strings::kFormattedText},
                                                             {PasteFormat::kText, strings::kUnformattedText},
                                                             {PasteFormat::kBitmap, strings::kBitmap}};

bool CanLink(PasteFormat format) { return format == PasteFormat::kObject && CanPasteObjectLink(); }

// A form that can only be linked is listed too; its row then greys Paste and enables Paste Link.
void FillFormats(Window dialog) {
    for (const auto& [format, name] : kFormatNames)
        if (IsOnClipboard(format) || CanLink(format)) AddItem(dialog, kFormats, name, static_cast<int>(format));
    SelectItem(dialog, kFormats, 0);
}

void TakeChoice(Window dialog, PasteFormat& format) {
    const int row = GetSelectedItem(dialog, kFormats);
    // In an empty list the value read here means nothing; the row tests below keep both buttons
    // grey.
    format = static_cast<PasteFormat>(GetItemData(dialog, kFormats, row));
    Enable(dialog, kPaste, row != kNoItem && IsOnClipboard(format));
    Enable(dialog, kPasteLink, row != kNoItem && CanLink(format));
}

// Ends with the button chosen, or 0.
bool PASTESPECIALMSGPROC(Window dialog, const Message& message, PasteFormat& format) {
    if (message.id == WM_INITDIALOG) {
        FillFormats(dialog);
        TakeChoice(dialog, format);
    } else if (message.IsNotice(kFormats, Notice::kSelChange)) {
        TakeChoice(dialog, format);
    } else if (message.IsCommand(kPaste) || message.IsCommand(kPasteLink)) {
        EndDialog(dialog, message.command);
    } else {
        return HandleCancelAndHelp(dialog, message, cmd::kPasteSpecial, kHelp);
    }
    return true;
}

}  // namespace

void RunPasteSpecialDialog() {
    if (!PrepareClipboardCommand()) return;
    PasteFormat format{};
    const int button = DialogBox(kPasteSpecial, hwndFrame, [&](Window dialog, const Message& message) {
        return PASTESPECIALMSGPROC(dialog, message, format);
    });
    if (button == kPaste) PasteAs(format);
    else if (button == kPasteLink) PasteObjectLink();
}
