/*
 * Builds dialogs from templates and runs them, modal or not. Either way the dialog gets
 * WM_INITDIALOG while still hidden and is shown only if it survives that; a modal one then runs a
 * message loop of its own until it has a result or is dying. The list of open modal dialogs is
 * shared state: it gives new dialogs their owner, switches off the program's cursor and tells the
 * focus code where blocked input belongs. IsDialogMessage adds the keyboard rules of dialogs
 * before a key is dispatched.
 */
#include "platform/dialog.h"

#include <QApplication>
#include <QLayout>

#include "platform/qt/controls/control.h"
#include "platform/qt/windows/queue.h"
#include "platform/qt/windows/record.h"

namespace {

std::vector<Window> modalDialogs;
MessageFilter messageFilter;

std::vector<const DialogTemplate*>& Templates() {
    // Built on first use and never destroyed, so templates with static lifetime can register and
    // unregister in whatever order their files are set up and torn down.
    static auto& all = *new std::vector<const DialogTemplate*>;
    return all;
}

// A dialog opened over a modal one belongs to that, whatever owner was named, or it could appear behind it.
RecordPtr OwnerFor(Window owner) {
    if (!modalDialogs.empty()) return FindRecord(modalDialogs.back());
    RecordPtr top = TopLevelOf(owner);
    if (!top) top = TopLevelOf(GetFocus());
    while (top && top->dying) top = TopLevelOf(top->parent);
    // May be null, and then the dialog has no parent widget.
    return top;
}

RecordPtr NewDialog(const DialogTemplate& dialog, Window ownerWindow, DialogProc procedure) {
    const RecordPtr owner = OwnerFor(ownerWindow);
    auto* widget = new QWidget(owner ? owner->outer.data() : nullptr,
                               dialog.caption.empty() ? Qt::SplashScreen : Qt::WindowType::Dialog);
    const RecordPtr record = NewRecord(Role::kDialog, owner ? owner->handle : Window{}, 0, widget, widget);
    SetText(record->handle, dialog.caption);
    SetLayout(record->handle, dialog.layout);
    record->procedure = [procedure = std::move(procedure)](Window window, const Message& message) -> Result {
        if (procedure && procedure(window, message)) return 1;
        // An unhandled close becomes the Cancel command, so the procedure ends the dialog in one
        // place for both. Nothing is destroyed here.
        if (message.id == WM_CLOSE) PostCommand(window, IDCANCEL);
        return 0;
    };
    return record;
}

// False when the dialog ended or destroyed itself on WM_INITDIALOG.
bool Initialize(WindowRecord& record) {
    SendMessage(record.handle, {.id = WM_INITDIALOG});
    return !record.dying && !record.result;
}

void Present(WindowRecord& record) {
    record.outer->adjustSize();
    // For a window, adjustSize stops at two thirds of the screen; this gives a larger layout its
    // full size.
    record.outer->resize(record.outer->sizeHint());
    // The attribute is set once a window has an explicit position, so one chosen during
    // WM_INITDIALOG is kept.
    if (!record.outer->testAttribute(Qt::WA_Moved)) CenterDialog(record);
    ShowTopLevel(record);
    const RecordPtr focus = FindRecord(GetFocus());
    // Text in the focused edit line is selected for overtyping, unless the caret has already been
    // placed.
    if (focus && focus->control && focus->control->line && !focus->control->caretPlaced) {
        focus->control->line->selectAll();
    }
}

// Keeps input from the windows that exist now, for the life of a modal dialog, and closes that on every way out.
class ModalScope {
  public:
    explicit ModalScope(Window dialog) : dialog_(dialog), focus_(GetFocus()), blocked_(TopLevelRecords()) {
        std::erase_if(blocked_, [&](const RecordPtr& top) { return top->handle == dialog || top->independent; });
        // A count, not a flag: a window under two nested dialogs stands at 2, and closing the
        // inner one leaves it at 1, still blocked.
        for (const RecordPtr& top : blocked_) ++top->modalBlocks;
        modalDialogs.push_back(dialog);
        ApplyProgramCursor();
    }

    // Must run once per scope, as the counts drop on each call. The blocks and the list entry go
    // before the window does, because MoveFocusOutOf passes over an owner that is still blocked.
    void Close() {
        for (const RecordPtr& top : blocked_) --top->modalBlocks;
        std::erase(modalDialogs, dialog_);
        ApplyProgramCursor();
        DestroyWindow(dialog_);
        const RecordPtr top = TopLevelOf(focus_);
        // Focus is put back only if it is not already in the window that had it before. That
        // window's latest control is preferred to the one noted at the start, which may be out of
        // date.
        if (top && top != TopLevelOf(GetFocus())) SetFocus(IsWindow(top->lastFocus) ? top->lastFocus : focus_);
    }

  private:
    Window dialog_, focus_;
    std::vector<RecordPtr> blocked_;
};

void RunModalLoop(const WindowRecord& record) {
    while (!record.result && !record.dying) {
        Message message;
        // The quit message is posted again for the loop outside this one. The dialog has no result
        // then, so DialogBox returns 0.
        if (!GetMessage(message)) return PostQuitMessage(static_cast<int>(message.value));
        const RecordPtr target = TopLevelOf(message.window);
        // The rules applied are those of the window the message is for, so a modeless dialog keeps
        // its keys while this loop runs.
        if (!target || !target->content || !IsDialogMessage(target->handle, message)) DispatchMessage(message);
    }
}

void ChooseButton(Window dialog, int id) {
    const Window button = GetDlgItem(dialog, id);
    // A missing button does not stop the command: Escape sends IDCANCEL even in a dialog without a
    // Cancel button. A disabled button does stop it.
    if (!button || IsWindowEnabled(button)) SendMessage(dialog, {.id = WM_COMMAND, .command = id, .other = button});
}

void PressEnter(const WindowRecord& dialog, const Control* focus, Window target) {
    // A focused button wins over the default one, and a default of 0 means that none was set.
    if (focus && focus->node.kind == Node::kButton) ChooseButton(dialog.handle, GetWindowId(target));
    else ChooseButton(dialog.handle, dialog.defaultButton != 0 ? dialog.defaultButton : IDOK);
}

// With the focus on a button, a letter is a mnemonic without Alt too.
bool IsBareMnemonic(const Message& message, const Control* focus) {
    return message.native && message.modifiers == kNoModifier && message.key >= 'A' && message.key <= 'Z' && focus &&
           focus->button;
}

}  // namespace

DialogTemplate::DialogTemplate(std::string name, std::string caption, Node layout)
    : name(std::move(name)), caption(std::move(caption)), layout(std::move(layout)) {
    Templates().push_back(this);
}

DialogTemplate::~DialogTemplate() { std::erase(Templates(), this); }

const std::vector<const DialogTemplate*>& AllDialogTemplates() { return Templates(); }

int DialogBox(const DialogTemplate& dialog, Window owner, DialogProc procedure) {
    const RecordPtr record = NewDialog(dialog, owner, std::move(procedure));
    ModalScope modal(record->handle);
    try {
        if (Initialize(*record)) Present(*record);
        // Also reached when the dialog ended during WM_INITDIALOG; the loop then returns at once,
        // and the dialog was never shown.
        RunModalLoop(*record);
    } catch (...) {
        // Without this, an exception from a handler would leave the other windows blocked.
        modal.Close();
        throw;
    }
    modal.Close();
    // The record is held here, so its result can still be read after the window is destroyed.
    return record->result.value_or(0);
}

void EndDialog(Window dialog, int result) {
    // Only notes the result. The modal loop sees it after the current message, so the caller's
    // remaining code still has its dialog.
    if (const RecordPtr record = FindRecord(dialog)) record->result = result;
}

Window CreateDialog(const DialogTemplate& dialog, Window owner, DialogProc procedure) {
    const RecordPtr record = NewDialog(dialog, owner, std::move(procedure));
    if (Initialize(*record)) Present(*record);
    return record->dying ? Window{} : record->handle;
}

// True means that the message has been dealt with, dispatch included, and the caller must not
// dispatch it again.
bool IsDialogMessage(Window dialog, const Message& message) {
    const RecordPtr record = FindRecord(dialog);
    if (!record || (message.id != WM_KEYDOWN && message.id != WM_KEYUP)) return false;
    if (message.window != dialog && !IsChild(dialog, message.window)) return false;

    const RecordPtr target = FindRecord(message.window);
    const Control* focus = target->control.get();
    const bool down = message.id == WM_KEYDOWN;
    if (down && messageFilter) messageFilter(dialog, message);
    if (down && message.key == VK_ESCAPE) {
        ChooseButton(dialog, IDCANCEL);
    } else if (down && message.key == VK_RETURN && !(focus && focus->multiLine && !focus->node.Has(Node::kReadOnly))) {
        PressEnter(*record, focus, message.window);
    } else if (down && IsBareMnemonic(message, focus)) {
        NativeKey withAlt = *message.native;
        withAlt.modifiers = Qt::AltModifier;
        ReplayKey(target->outer, withAlt);
    } else if (message.key == VK_TAB && !focus && message.native) {
        // Dispatching would hand Tab to the window's procedure. The toolkit gets it instead and
        // can move the focus to a control.
        ReplayKey(target->client, *message.native);
    } else {
        DispatchMessage(message);
    }
    return true;
}

void SetMessageFilter(MessageFilter filter) { messageFilter = std::move(filter); }

Window TopModalDialog() { return modalDialogs.empty() ? Window{} : modalDialogs.back(); }

bool IsModalDialogOpen() { return !modalDialogs.empty(); }
