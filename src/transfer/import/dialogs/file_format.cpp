/*
 * Runs two dialogs that let the user correct the format of one file, or of several files in a
 * list. Both fill their format list from OfferedFormats and store the format itself as item data,
 * so a choice is read back from the item and not from its position. The procedures write into the
 * by-value parameters of the Run functions, which return them on OK and drop them on Cancel.
 */
#include "transfer/import/dialogs/file_format.h"

#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "store/lines/document_state.h"

namespace {

// kFormat and kNames may share 101 because they belong to different dialogs.
enum Control { kFormat = 101, kNames = 101, kTypes, kHelp };

const DialogTemplate kTypeDialog{"TYPE", "File Format",
                                 Column{Row{Label{"Convert from:"}, DropList{kFormat}.MinChars(32)}, OkCancel{}}};

const DialogTemplate kNewTypeDialog{"NEWTYPE", "File Format",
                                    Column{Row{Column{Label{"File &Names"}, List{kNames}.MinChars(30).Lines(13)}.Grow(),
                                               Column{Label{"File &Types"}, List{kTypes}.MinChars(32).Lines(13)}}
                                               .Grow(),
                                           OkCancelHelp{kHelp}}};

void ListFormats(Window dialog, int list) {
    for (const FormatLabel& label : OfferedFormats()) AddItem(dialog, list, label.name, static_cast<int>(label.format));
}

// Needs a selected item, whose data ListFormats has set. PositionOfFormat goes the other way, from
// a format to its row.
FormatIndex SelectedFormat(Window dialog, int list) {
    return static_cast<FormatIndex>(GetItemData(dialog, list, GetSelectedItem(dialog, list)));
}

bool TYPEMSGPROC(Window dialog, const Message& message, FormatIndex& format) {
    if (message.id == WM_INITDIALOG) {
        ListFormats(dialog, kFormat);
        SelectItem(dialog, kFormat, PositionOfFormat(format));
    } else if (message.IsCommand(IDOK)) {
        format = SelectedFormat(dialog, kFormat);
        EndDialog(dialog, 1);
    } else {
        return HandleCancelAndHelp(dialog, message, cmd::kImport);
    }
    return true;
}

bool NEWTYPEMSGPROC(Window dialog, const Message& message, std::vector<TypedFile>& files) {
    // A negative selection counts as row 0, so the list of files must not be empty.
    const auto selectedFile = [&]() -> TypedFile& { return files[std::max(GetSelectedItem(dialog, kNames), 0)]; };
    if (message.id == WM_INITDIALOG) {
        for (const TypedFile& file : files) AddItem(dialog, kNames, PathText(file.path.filename()));
        ListFormats(dialog, kTypes);
        SelectItem(dialog, kNames, 0);
    }
    // A separate test, not an else, so that opening the dialog also goes on to show the first
    // file's format. After that, selecting a name shows its format, and selecting a format changes
    // that file at once.
    if (message.id == WM_INITDIALOG || message.IsNotice(kNames, Notice::kSelChange))
        SelectItem(dialog, kTypes, PositionOfFormat(selectedFile().format));
    else if (message.IsNotice(kTypes, Notice::kSelChange)) selectedFile().format = SelectedFormat(dialog, kTypes);
    else if (message.IsCommand(IDOK)) EndDialog(dialog, 1);
    else return HandleCancelAndHelp(dialog, message, cmd::kImport, kHelp);
    return true;
}

}  // namespace

std::optional<FormatIndex> RunTypeDialog(FormatIndex proposed) {
    const auto procedure = [&](Window dialog, const Message& message) {
        return TYPEMSGPROC(dialog, message, proposed);
    };
    if (DialogBox(kTypeDialog, hwndCurDoc, procedure) == 0) return {};
    return proposed;
}

std::vector<TypedFile> RunNewTypeDialog(std::vector<TypedFile> files) {
    const auto procedure = [&](Window dialog, const Message& message) {
        return NEWTYPEMSGPROC(dialog, message, files);
    };
    if (DialogBox(kNewTypeDialog, hwndCurDoc, procedure) == 0) return {};
    return files;
}
