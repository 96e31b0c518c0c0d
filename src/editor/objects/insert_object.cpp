// The ways in which an object comes into a document: Insert Object, the clipboard, and a dropped file.

#include "editor/clipboard/clipboard.h"
#include "editor/input/fields.h"
#include "editor/input/line_edits.h"
#include "editor/objects/object_commands.h"
#include "editor/objects/object_files.h"
#include "editor/objects/object_record.h"
#include "editor/objects/object_trust.h"
#include "editor/objects/strings.h"
#include "editor/view/view.h"
#include "platform/clipboard.h"
#include "platform/objects.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/frame.h"
#include "shell/frame_timers.h"
#include "store/lines/line_store.h"
#include "transfer/import/caret_insertion.h"
#include "transfer/rtf/export_rtf.h"

namespace {

enum Control { kClasses = 521 };

const DialogTemplate kInsertObject{"INSERTOBJECT", "Insert New Object",
                                   Column{Label{"Object Type:"}, List{kClasses}.Lines(5).MinChars(32), OkCancel{}}};

// A dropped file gets this fixed size, half the package icon's each way, whereas PlaceNewObject
// asks the object for its size.
constexpr Size kDroppedFileSize{kPackageIconSize / 2, kPackageIconSize / 2};

// Of the rich text that CopyObject last put on the clipboard.
std::optional<size_t> copiedObject;

bool INSERTOBJECTMSGPROC(Window dialog, const Message& message, std::string& className) {
    if (message.id == WM_INITDIALOG) {
        for (const std::string_view name : {kPackageClass, kPictureClass}) AddItem(dialog, kClasses, name);
        SelectItem(dialog, kClasses, 0);
    } else if (message.IsCommand(IDOK) || message.IsNotice(kClasses, Notice::kDoubleClick)) {
        className = GetSelectedItemText(dialog, kClasses);
        // OK without a class ends the dialog with 0, which InsertNewObject treats like Cancel.
        EndDialog(dialog, !className.empty());
    } else {
        return HandleCancelAndHelp(dialog, message, cmd::kInsertObject);
    }
    return true;
}

// False, with a message, when there is no object or the document can take no more.
bool CheckNewObject(const std::optional<std::string>& data) {
    const bool sound = data && doc.objects->Count() <= kLastItemSlot;
    // The same words serve for an object that could not be made and for a full document.
    if (!sound) ShowOleWarning(strings::kCreateFailed);
    return sound;
}

void PlaceObject(ObjectType type, std::string data, Size size) {
    // Has to read the data before it is moved into the insertion below.
    TrustObject(data);
    CaretInsertion insertion(CaretPosition());
    insertion.AddObject({.type = type, .data = std::move(data), .bounds = {0, 0, size.width, size.height}});
    insertion.Finish();
}

void PlaceNewObject(ObjectType type, std::optional<std::string> data) {
    if (!CheckNewObject(data)) return;
    // Asked in a statement of its own: inside the call below, the data might be moved away before
    // its size is taken, since the order of arguments is not fixed.
    const Size size = QueryObjectSize(*data);
    PlaceObject(type, std::move(*data), size);
}

// An image becomes a picture, any other file a package.
std::optional<std::string> CreateFromFile(const Path& file, decltype(CreateEmbeddedObject) create) {
    const BusyScope busy;
    // No test of the file's type comes first; that no picture can be made of it is what leads to
    // the package.
    std::optional<std::string> picture = create(kPictureClass, file);
    return picture ? picture : create(kPackageClass, file);
}

std::optional<Path> ClipboardFile() {
    if (!IsClipboardFormatAvailable(ClipboardFormat::kFiles)) return {};
    const std::vector<Path> files = GetClipboardFiles();
    // Of several files on the clipboard only the first is used.
    return files.empty() ? std::nullopt : std::optional(files.front());
}

void AddLinesDownTo(int y) {
    while (const std::optional<Rect> band = GetLineTop(doc.wLastLine)) {
        const LineView last = ViewLine(doc.wLastLine);
        if (y < band->bottom || !AddLine(doc.wLastLine + 1, TailOf(last, last.text.size()))) return;
    }
}

void MoveCaretToDropPoint(Point point) {
    const bool dataEntry = IsDataEntry();
    // In data entry no lines are added, and the caret goes to a field instead of staying at the
    // bare drop point.
    if (!dataEntry) AddLinesDownTo(point.y);
    MoveCaretTo(PositionFromPoint(point));
    if (dataEntry) SnapCaretToField();
}

}  // namespace

void InsertNewObject() {
    std::string className;
    const int chosen = DialogBox(kInsertObject, hwndFrame, [&](Window dialog, const Message& message) {
        return INSERTOBJECTMSGPROC(dialog, message, className);
    });
    if (!chosen) return;
    if (const std::optional<Path> file = GetNewLinkName(hwndFrame, strings::kInsertObject, className))
        PlaceNewObject(ObjectType::kEmbedded, CreateEmbeddedObject(className, *file));
}

void PlaceDroppedFile(const Path& file, Point point) {
    if (doc.fReportDesign) return;
    // Made and checked before the caret moves, so that a failure leaves both the caret and the
    // number of lines as they were.
    std::optional<std::string> data = CreateEmbeddedObject(kPackageClass, file);
    if (!CheckNewObject(data)) return;
    MoveCaretToDropPoint(point);
    PlaceObject(ObjectType::kEmbedded, std::move(*data), kDroppedFileSize);
}

void CopyObject(const OleObjectRecord& object) {
    const std::string rtf = CopyObjectAsRtf(object);
    // Lets CanPasteObject tell later whether the clipboard still holds this object or something
    // else has replaced it.
    copiedObject = ObjectFingerprint(rtf);
    SetClipboard({.richText = rtf, .bitmap = ObjectPicture(object.data)});
}

bool CanPasteObject() {
    // As long as nothing has been copied, the rich text need not be fetched from the clipboard at
    // all.
    return ClipboardFile() || (copiedObject && copiedObject == ObjectFingerprint(GetClipboardRichText()));
}

void PasteOleObject() {
    // A file comes before rich text, in the same order as CanPasteObject asks for them.
    if (const std::optional<Path> file = ClipboardFile())
        PlaceNewObject(ObjectType::kEmbedded, CreateFromFile(*file, CreateEmbeddedObject));
    else PasteRichText(GetClipboardRichText()).ReportPaste();
}

bool CanPasteObjectLink() { return !doc.fReportDesign && ClipboardFile(); }

void PasteObjectLink() {
    const std::optional<Path> file = ClipboardFile();
    // The clipboard is read afresh, as it may have changed since CanPasteObjectLink was asked.
    if (!file || !CheckLinkPath(*file)) return;
    // Comes before the object is made, since making it reads the source.
    TrustSource(*file);
    PlaceNewObject(ObjectType::kLink, CreateFromFile(*file, CreateLinkedObject));
    // The source of a link can change later, so the timer that UpdateLoadedObjectLinks starts for
    // loaded links is needed here too.
    StartFrameTimer(kObjectPollTimer);
}
