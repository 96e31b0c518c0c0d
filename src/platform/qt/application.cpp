/*
 * Owns the toolkit's application object and passes news from outside, namely the end of the
 * session, clipboard changes and a second instance, on to the windows that Frames returns. On the
 * way out, the destructor silences every window before it destroys the first, so that no window
 * procedure runs while others disappear.
 */
#include "platform/application.h"

#include <QApplication>
#include <QClipboard>
#include <QSessionManager>
#include <QSocketNotifier>

#include "platform/posix/instance.h"
#include "platform/qt/windows/queue.h"
#include "platform/qt/windows/record.h"

namespace {

// The toolkit sees none of the program's arguments: a file named "-style" is a file.
int toolkitArgumentCount = 1;

std::vector<Window> Frames() {
    std::vector<Window> frames;
    for (const RecordPtr& record : TopLevelRecords()) {
        if (record->role == Role::kFrame && !record->independent) frames.push_back(record->handle);
    }
    return frames;
}

void SilenceWindow(WindowRecord& record) {
    record.procedure = nullptr;
    record.subclass = nullptr;
    for (const Window child : record.children) SilenceWindow(*FindRecord(child));
}

void AskToEndSession(QSessionManager& session) {
    if (!session.allowsInteraction()) return;
    for (const Window frame : Frames()) {
        const auto ask = [&] { return SendMessage(frame, {.id = WM_QUERYENDSESSION}); };
        // A disabled frame, such as one behind a modal dialog, is not asked but cancels the end of
        // the session, as does the first frame that answers 0.
        if (!IsWindowEnabled(frame) || CallProgram(ask) == 0) return session.cancel();
    }
}

}  // namespace

struct Application::Toolkit : QApplication {
    using QApplication::QApplication;
};

// QApplication keeps a reference to the count, which therefore has to outlive it. A count of 1
// leaves it only the program's name.
Application::Application(int&, char** argv) : toolkit_(std::make_unique<Toolkit>(toolkitArgumentCount, argv)) {
    QApplication::setApplicationName("Kavrel");
    QApplication::setDesktopFileName("kavrel");
    QApplication::setQuitOnLastWindowClosed(false);
    InstallInputFilter();
    QObject::connect(qApp, &QApplication::commitDataRequest, AskToEndSession);
    QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged, [] {
        for (const Window frame : Frames()) PostMessage(frame, {.id = WM_CLIPBOARDUPDATE});
    });
}

Application::~Application() {
    // The program has ended, and is not to hear of the windows that it left.
    for (const RecordPtr& record : TopLevelRecords()) SilenceWindow(*record);
    for (const RecordPtr& record : TopLevelRecords()) DestroyWindow(record->handle);
    // Objects marked by deleteLater are deleted here, while toolkit_ still exists, as no event
    // loop will run to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void WatchForSecondInstance() {
    // Turns null when qApp deletes the notifier; until then further calls do nothing.
    static QPointer<QSocketNotifier> watcher;
    if (watcher || InstanceSignalDescriptor() < 0) return;
    watcher = new QSocketNotifier(InstanceSignalDescriptor(), QSocketNotifier::Read, qApp);
    QObject::connect(watcher, &QSocketNotifier::activated, [] {
        // The notifier would fire again for as long as the descriptor stays readable.
        DrainInstanceSignal();
        for (const Window frame : Frames()) BringToFront(frame);
    });
}
