/*
 * Keeps the table of living windows: a record for each handle, and for each outer widget the
 * handle it belongs to. NewRecord enters a window in both maps and in its parent's children, and
 * ForgetRecord takes it out of all three, so ChildWithRole can look up a listed child without a
 * null check. Handles count up from 1, and one whose record is gone is simply not found, which is
 * how callers learn that a window was destroyed.
 */
#include "platform/qt/windows/record.h"

#include <unordered_map>

namespace {

// Never destroyed: a program's statics may still name windows at exit.
auto& records = *new std::map<Window, RecordPtr>;
auto& windowOfWidget = *new std::unordered_map<const QObject*, Window>;
uint32_t lastSerial = 0;

}  // namespace

RecordPtr NewRecord(Role role, Window parent, int id, QWidget* outer, QWidget* client) {
    auto record = std::make_shared<WindowRecord>();
    record->handle = Window{++lastSerial};
    record->role = role;
    record->id = id;
    record->outer = outer;
    record->client = client;
    if (const RecordPtr holder = FindRecord(parent)) {
        record->parent = parent;
        holder->children.push_back(record->handle);
    }
    windowOfWidget[outer] = record->handle;
    return records[record->handle] = record;
}

void ForgetRecord(const WindowRecord& record) {
    const Window handle = record.handle;
    if (const RecordPtr parent = FindRecord(record.parent)) std::erase(parent->children, handle);
    // Needs the outer widget to exist still: the QPointer turns null with it, and the entry could
    // no longer be found by address.
    windowOfWidget.erase(record.outer.data());
    records.erase(handle);
}

RecordPtr FindRecord(Window window) {
    const auto found = records.find(window);
    return found == records.end() ? nullptr : found->second;
}

RecordPtr RecordOfWidget(const QObject* object) {
    for (auto* widget = qobject_cast<const QWidget*>(object); widget; widget = widget->parentWidget()) {
        const auto found = windowOfWidget.find(widget);
        if (found != windowOfWidget.end()) return FindRecord(found->second);
        // A top-level widget is looked up itself, but the climb does not go on to its owner, which
        // is a different window.
        if (widget->isWindow()) break;
    }
    return nullptr;
}

RecordPtr TopLevelOf(Window window) {
    RecordPtr record = FindRecord(window);
    while (record && !record->IsTopLevel()) record = FindRecord(record->parent);
    return record;
}

RecordPtr ChildWithRole(const WindowRecord& parent, Role role) {
    for (const Window child : parent.children) {
        if (RecordPtr record = FindRecord(child); record->role == role) return record;
    }
    return nullptr;
}

std::vector<RecordPtr> TopLevelRecords() {
    std::vector<RecordPtr> found;
    for (const auto& [handle, record] : records) {
        if (record->IsTopLevel() && !record->dying) found.push_back(record);
    }
    return found;
}

Window HolderOf(const WindowRecord& control) {
    RecordPtr holder = FindRecord(control.parent);
    while (holder && holder->role == Role::kPanel) holder = FindRecord(holder->parent);
    return holder ? holder->handle : Window{};
}

QWidget* ClientWidget(Window window) {
    const RecordPtr record = FindRecord(window);
    return record ? record->client.data() : nullptr;
}

bool IsWindow(Window window) { return records.contains(window); }

Window GetParent(Window window) {
    const RecordPtr record = FindRecord(window);
    return record ? HolderOf(*record) : Window{};
}

bool IsChild(Window parent, Window window) {
    // An owned dialog also has its owner as parent, yet is no child of it: the loop ends at a
    // top-level window, so for a dialog the answer is false at once.
    for (RecordPtr record = FindRecord(window); record && !record->IsTopLevel(); record = FindRecord(record->parent)) {
        if (record->parent == parent) return true;
    }
    return false;
}

int GetWindowId(Window window) {
    const RecordPtr record = FindRecord(window);
    return record ? record->id : 0;
}

std::any& WindowData(Window window) {
    static std::any none;
    // Whatever a caller stored here for an unknown window is dropped before the next one looks.
    none.reset();
    const RecordPtr record = FindRecord(window);
    return record ? record->data : none;
}

void Subclass(Window window, SubclassProc procedure) {
    const RecordPtr record = FindRecord(window);
    if (!record) return;
    record->subclass = std::move(procedure);
    if (!record->control) return;
    // MakeClientWidget turns tracking on for plain windows. A control needs it here, along with
    // the widgets inside it, or moves without a pressed button would not reach the subclass.
    record->outer->setMouseTracking(true);
    for (QWidget* part : record->outer->findChildren<QWidget*>()) part->setMouseTracking(true);
}
