// Handing an object to another program, and taking back what that makes of it.

#include <fmt/format.h>

#include <list>
#include <utility>

#include "editor/objects/link_updates.h"
#include "editor/objects/object_commands.h"
#include "editor/objects/object_record.h"
#include "editor/objects/object_trust.h"
#include "editor/objects/strings.h"
#include "editor/view/caret.h"
#include "editor/view/view.h"
#include "editor/window/gates.h"
#include "platform/file_types.h"
#include "platform/objects.h"
#include "shell/bars/status_line.h"
#include "shell/dialog_kit.h"
#include "shell/frame_timers.h"
#include "store/lines/document_state.h"

namespace {

// An embedded object whose file another program may be editing. Its record is looked up anew each time: the object may
// have been deleted, or its document left and loaded again.
struct OpenObject {
    Window window;
    std::string name;
    size_t fingerprint;  // of its stored form
    Path file;
    FileStamp stamp;       // of the version seen last
    bool pending = false;  // that version is not in the document yet

    bool Is(const OleObjectRecord& object) const {
        return object.name == name && ObjectFingerprint(object.data) == fingerprint;
    }
};

std::list<OpenObject> openObjects;

OleObjectRecord* FindRecord(const OpenObject& open) {
    if (const DocumentWindowState* state = FindDocumentState(open.window))
        for (auto& [slot, object] : *state->objects)
            if (open.Is(object)) return &object;
    return nullptr;
}

// Says why not. `name` is the file's real one, and `bytes` at least its beginning.
bool MayOpen(const Path& name, std::string_view bytes, bool executable, bool trusted) {
    const FileType type = FindFileType(name, bytes);
    if (type.isProgram || executable) {
        ShowOleWarning(fmt::format(strings::kProgramNotOpened, PathText(name)));
        return false;
    }
    return trusted || ShowMessage(fmt::format(strings::kConfirmOpen, PathText(name), type.description),
                                  MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) == IDYES;
}

void HandToDesktop(const std::optional<Path>& file, const Path& name) {
    if (file && OpenWithDesktop(*file)) StartFrameTimer(kObjectPollTimer);
    else ShowOleWarning(fmt::format(strings::kOpenFailed, PathText(name)));
}

std::optional<std::string> ReadBeginning(const Path& path) {
    const File file = File::Open(path, Access::kRead);
    std::string bytes(kFileTypeSample, '\0');
    const std::optional<size_t> count = file ? file.ReadAt(0, bytes) : std::nullopt;
    return count ? std::optional(bytes.substr(0, *count)) : std::nullopt;
}

void OpenLinkSource(const Path& source) {
    const Path real = RealSourcePath(source);
    const std::optional<std::string> beginning = ReadBeginning(real);
    if (!beginning) return InvalidLinkBox();
    if (!MayOpen(real, *beginning, GetFileInfo(real).value_or(FileInfo{}).executable, IsSourceTrusted(source))) return;
    TrustSource(source);
    HandToDesktop(real, real);
}

// An object that is open already keeps its file, so that there are never two versions under edit.
std::optional<Path> ExtractOnce(const OleObjectRecord& object, const ObjectFile& file) {
    for (const OpenObject& open : openObjects)
        if (open.window == hwndCurDoc && open.Is(object) && FileExists(open.file)) return open.file;
    const std::optional<Path> path = ExtractObjectFile(file);
    if (path) openObjects.push_back({hwndCurDoc, object.name, ObjectFingerprint(object.data), *path, StampOf(*path)});
    return path;
}

void ActivateOleObject(const OleObjectRecord& object) {
    if (object.type == ObjectType::kStatic) return ShowOleWarning(strings::kStaticObject);
    if (const std::optional<ObjectStream> link = GetLinkData(object)) return OpenLinkSource(link->topic);

    const std::optional<ObjectFile> file = FindObjectFile(ParseObjectStream(object.data).value_or(ObjectStream{}));
    if (!file) return ShowOleWarning(strings::kNoProgramForObject);
    if (!MayOpen(file->name, file->bytes, false, IsObjectTrusted(object.data))) return;
    TrustObject(object.data);
    HandToDesktop(ExtractOnce(object, *file), file->name);
}

bool HoldsSameFile(const OleObjectRecord& object, const Path& file) {
    return ReadWholeFile(file) == FindObjectFile(*ParseObjectStream(object.data))->bytes;
}

// False when the change has to wait. The lock is asked for only once for each version, since a refusal is reported.
bool TakeChange(OpenObject& open, bool isNewVersion) {
    const OleObjectRecord* shown = FindRecord(open);
    if (!shown) return false;
    if (isNewVersion && HoldsSameFile(*shown, open.file)) return true;

    const ScopedDocument owner(open.window);
    if (doc.fReadOnly || (doc.fLockedByOther && !isNewVersion) || !MayChangeDocument()) return false;
    OleObjectRecord* object = FindRecord(open);  // taking the lock may have reloaded the document
    if (!object) return false;

    std::optional<std::string> data = CreateEmbeddedObject(ParseObjectStream(object->data)->className, open.file);
    if (!data) {
        ShowStatus(fmt::format(strings::kChangeUnreadable, PathText(open.file.filename())));
        return true;
    }
    TrustObject(*data);
    open.fingerprint = ObjectFingerprint(*data);
    ReplaceObjectData(*object, std::move(*data));
    return true;
}

void PollOpenObject(OpenObject& open) {
    const FileStamp stamp = StampOf(open.file);
    if (stamp == FileStamp{}) return;  // an editor that saves by renaming is between its steps
    const bool changed = std::exchange(open.stamp, stamp) != stamp;
    if (changed || open.pending) open.pending = !TakeChange(open, changed);
    if (changed && open.pending) ShowStatus(fmt::format(strings::kChangeWaits, PathText(open.file.filename())));
}

}  // namespace

std::optional<ObjectClass> FindObjectClass(const OleObjectRecord& object) {
    const std::optional<ObjectStream> stream = ParseObjectStream(object.data);
    if (!stream || stream->className.empty()) return {};
    ObjectClass objectClass{std::string(stream->className)};
    if (stream->format == ObjectFormat::kLink || FindObjectFile(*stream)) objectClass.verbs = {strings::kOpenVerb};
    return objectClass;
}

void ActivateSelectedObject() {
    if (!std::exchange(doc.fObjectSelected, false)) return;
    InvalidateDocumentView();
    UpdateCaret();
    if (const OleObjectRecord* object = doc.objects->Find(doc.nSelectedObject)) ActivateOleObject(*object);
}

void PollObjectFiles() {
    std::erase_if(openObjects, [](const OpenObject& open) { return !IsWindow(open.window); });
    for (OpenObject& open : openObjects) PollOpenObject(open);
    if (hwndCurDoc) PollAutomaticLinks();
}
