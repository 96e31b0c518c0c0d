// Reading the screen.

#include <fmt/format.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <cstdlib>
#include <fstream>

#include "platform/automation/automation.h"
#include "platform/mdi.h"
#include "platform/qt/controls/control.h"
#include "platform/qt/controls/raw_text.h"
#include "platform/qt/windows/queue.h"
#include "platform/system.h"

namespace automation {
namespace {

constexpr QSize kOffscreenSize{1280, 800};
constexpr int kCaptionHeight = 24;

// Takes TopLevelRecords to run from the oldest to the newest and reverses what is left, so front()
// is the newest and back() the oldest.
std::vector<RecordPtr> ShownNewestFirst(Role role) {
    std::vector<RecordPtr> found = TopLevelRecords();
    std::erase_if(found, [&](const RecordPtr& top) { return top->role != role || !top->outer->isVisible(); });
    std::ranges::reverse(found);
    return found;
}

// A bar and the control in it may share an id.
Window Innermost(Window holder, int id) {
    const Window found = GetDlgItem(holder, id);
    const Window inner = GetDlgItem(found, id);
    return inner ? inner : found;
}

// Depth first, a holder before what it holds. A hidden child is skipped with everything inside it.
// A control with id 0 is not listed, but its children are still searched.
void CollectShownControls(const WindowRecord& holder, std::vector<RecordPtr>& into) {
    for (const Window child : holder.children) {
        const RecordPtr record = FindRecord(child);
        if (record->IsTopLevel() || !IsWindowVisible(child)) continue;
        if (record->control && record->id != 0) into.push_back(record);
        CollectShownControls(*record, into);
    }
}

void DescribeControls(const WindowRecord& holder, std::string& into) {
    std::vector<RecordPtr> controls;
    CollectShownControls(holder, controls);
    for (const RecordPtr& control : controls) {
        // A greyed button with id 1 reads: 1 "OK" (greyed).
        into += fmt::format("    {} \"{}\"{}\n", control->id, ToUtf8(GetText(control->handle)),
                            IsWindowEnabled(control->handle) ? "" : " (greyed)");
    }
}

// Items without data, such as separators, have no command and are left out.
void CollectCommands(const QWidget& menu, std::vector<int>& into) {
    for (const QAction* action : menu.actions()) {
        if (action->menu()) CollectCommands(*action->menu(), into);
        else if (action->data().isValid()) into.push_back(action->data().toInt());
    }
}

// The desktop's window frames are not part of a window's picture, so a plain one stands in.
void DrawCaption(QPainter& painter, const QRect& window, const QString& title) {
    const QRect caption(window.left(), window.top() - kCaptionHeight, window.width(), kCaptionHeight);
    // Covers caption and window, plus one pixel at the left, right and bottom. The window's
    // picture is painted over it afterwards, which leaves that pixel as a border; so the caption
    // must be drawn first.
    painter.fillRect((caption | window).adjusted(-1, 0, 1, 1), Qt::darkGray);
    painter.setPen(Qt::white);
    painter.drawText(caption, Qt::AlignCenter, title);
}

// Paints the widgets in the order given, later ones over earlier ones, at their places on the
// desktop.
Problem SavePicture(const std::vector<QWidget*>& widgets, const Path& path) {
    QRect whole;
    // Leaves room for caption and border, with or without a title. A window of 200 by 100 at (100,
    // 100) takes up 202 by 125 from (99, 76).
    for (const QWidget* widget : widgets) whole |= widget->geometry().adjusted(-1, -kCaptionHeight, 1, 1);
    // Also catches an empty list, which must not reach front() below.
    if (whole.isEmpty()) return "no window is shown";
    const qreal scale = widgets.front()->devicePixelRatioF();
    // The image is sized in device pixels. With its ratio set, the painter works in the same
    // logical units as the widgets' geometry; the first widget's ratio serves for all.
    QImage picture(whole.size() * scale, QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::gray);
    QPainter painter(&picture);
    // Moves the top left corner of the covered area to the image's origin, so desktop coordinates
    // can be used as they are.
    painter.translate(-whole.topLeft());
    for (QWidget* widget : widgets) {
        if (!widget->windowTitle().isEmpty()) DrawCaption(painter, widget->geometry(), widget->windowTitle());
        painter.drawPixmap(widget->geometry().topLeft(), widget->grab());
    }
    // Painting has to be finished before the image is saved.
    painter.end();
    if (!picture.save(QString::fromStdString(path), "PNG")) return "cannot write " + path.string();
    return {};
}

}  // namespace

void PreferOffscreen() {
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    // Another platform named in the environment is respected. A plain "offscreen" is still
    // replaced, to give it the screen size.
    if (chosen && !std::string_view(chosen).starts_with("offscreen")) return;
    // Qt divides the screen by the scale factor, so the size is multiplied first: a factor of 2
    // gives 2560 by 1600, which the program sees as 1280 by 800. An unset factor converts to 0 and
    // counts as 1.
    const QSize size = kOffscreenSize * std::max(1.0, qgetenv("QT_SCALE_FACTOR").toDouble());
    const Path description = NewTempPath("screen", ".json");
    // The unnamed stream closes at the end of this statement, so the file is complete when Qt
    // reads it. Doubled braces are fmt's way of writing single ones.
    std::ofstream(description) << fmt::format(
        R"({{"screens": [{{"name": "screen", "width": {}, "height": {}, "logicalDpi": 96, "logicalBaseDpi": 96}}]}})",
        size.width(), size.height());
    // The last argument lets this overwrite a value already set. The file is left in place because
    // Qt reads it later, when the Application is made.
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + description.string()).c_str(), 1);
    // The offscreen platform remarks on every request that only a window manager could serve.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (!text.startsWith("This plugin does not support")) fmt::print(stderr, "{}\n", text.toStdString());
    });
}

void SetIdleHook(std::function<bool(bool)> hook) { InstallIdleHook(std::move(hook)); }

void SetPumpHook(std::function<bool()> hook) { InstallPumpHook(std::move(hook)); }

Window Frame() {
    const std::vector<RecordPtr> frames = ShownNewestFirst(Role::kFrame);
    // The oldest visible frame, or a null window when there is none.
    return frames.empty() ? Window{} : frames.back()->handle;
}

// Each step may find nothing: without a frame or its MDI client, the result is a null window.
Window ActiveDocument() {
    const RecordPtr frame = FindRecord(Frame());
    const RecordPtr client = frame ? ChildWithRole(*frame, Role::kMdiClient) : nullptr;
    return client ? GetActiveMdiChild(client->handle) : Window{};
}

Window TopDialog() {
    const std::vector<RecordPtr> dialogs = ShownNewestFirst(Role::kDialog);
    return dialogs.empty() ? Window{} : dialogs.front()->handle;
}

Window FindControlOnScreen(int id) {
    for (const Role role : {Role::kDialog, Role::kTool, Role::kFrame}) {
        for (const RecordPtr& top : ShownNewestFirst(role)) {
            const Window found = Innermost(top->handle, id);
            // The search ends at the modal dialog even if the control is not in it, since the
            // windows behind it cannot be worked. Dialogs newer than the modal one have been
            // searched by then.
            if (found || top->handle == TopModalDialog()) return found;
        }
    }
    return {};
}

std::vector<UsableControl> UsableControls() {
    std::vector<RecordPtr> shown;
    for (const RecordPtr& top : TopLevelRecords()) {
        // Windows that a modal dialog blocks fail TakesInput, which leaves the dialog's own
        // controls. Windows marked independent are left out in any case.
        if (top->outer->isVisible() && top->TakesInput() && !top->independent) CollectShownControls(*top, shown);
    }
    std::vector<UsableControl> usable;
    for (const RecordPtr& control : shown) {
        if (IsWindowEnabled(control->handle)) usable.push_back({control->handle, control->control->node.kind});
    }
    return usable;
}

std::vector<int> MenuCommands() {
    std::vector<int> commands;
    const RecordPtr frame = FindRecord(Frame());
    // Greyed items are included, so an id from here may still be refused by ChooseCommand.
    if (const auto* bar = frame ? frame->outer->findChild<QMenuBar*>() : nullptr) CollectCommands(*bar, commands);
    return commands;
}

std::optional<std::string> BoxText() {
    const RecordPtr top = FindRecord(TopDialog());
    // Nothing unless the top dialog is a message box; an ordinary dialog has no boxText.
    if (!top || !top->boxText) return std::nullopt;
    return ShownToUtf8(*top->boxText);
}

std::optional<std::vector<std::string>> RowsOf(Window control) {
    const RecordPtr record = FindRecord(control);
    // A control that has an edit field besides its list does not count as a list here.
    if (!record || !record->control || !record->control->list || record->control->line) return std::nullopt;
    std::vector<std::string> rows = GetItems(record->parent, record->id);
    for (std::string& row : rows) row = ShownToUtf8(row);
    return rows;
}

std::string DescribeScreen() {
    std::string description;
    for (const RecordPtr& top : TopLevelRecords()) {
        if (!top->outer->isVisible()) continue;
        description += fmt::format("  window \"{}\"{}\n", top->outer->windowTitle().toStdString(),
                                   top->TakesInput() ? "" : " (takes no input)");
        if (top->boxText) description += fmt::format("    says \"{}\"\n", ShownToUtf8(*top->boxText));
        // Controls are listed only where the user could work them, and never for the frame. A
        // message box's text is given even when the box takes no input.
        if (top->role != Role::kFrame && top->TakesInput()) DescribeControls(*top, description);
    }
    return description;
}

Problem SaveScreenshot(const Path& path) {
    std::vector<QWidget*> widgets;
    for (const RecordPtr& top : TopLevelRecords()) {
        if (top->outer->isVisible()) widgets.push_back(top->outer);
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Open menus and drop-down lists are Qt popups. They are added after the windows so that
        // they are painted on top.
        if (widget->isVisible() && widget->windowType() == Qt::Popup) widgets.push_back(widget);
    }
    return SavePicture(widgets, path);
}

Problem SaveWindowPicture(Window window, const Path& path) {
    const RecordPtr record = FindRecord(window);
    if (!record) return "no such window";
    // A top-level window is saved with its caption. A child is saved as its client area alone.
    if (record->IsTopLevel()) return SavePicture({record->outer}, path);
    if (!record->client->grab().save(QString::fromStdString(path), "PNG")) return "cannot write " + path.string();
    return {};
}

}  // namespace automation
