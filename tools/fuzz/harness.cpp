/*
 * Lets the program run with nobody at the screen and gives the targets file work that aborts on
 * failure. StartHarness has to come first: it sets the home directory that HarnessPath builds on,
 * and installs the idle hook. That hook answers dialogs from the agreed words and ends a main loop
 * that has run dry, which is how StartProgramWith gets control back. MakeDocumentFile builds its
 * file through the program's global doc and leaves that empty again, so it must not be called
 * while a target has a file open.
 */
#include "harness.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "base/text.h"
#include "platform/application.h"
#include "platform/automation/automation.h"
#include "platform/dialog.h"
#include "platform/file.h"
#include "platform/message.h"
#include "shell/font_table.h"
#include "shell/main_loop.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "store/file/document_file.h"
#include "store/lines/document_reset.h"
#include "store/lines/document_state.h"
#include "store/lines/line_store.h"
#include "store/lines/store_document.h"
#include "support/private_home.h"
#include "support/temp_dir.h"
#include "support/verify_file.h"

namespace {

// Between the two files of an input that has two.
constexpr std::string_view kInputSeparator = "@@@@";

Path home;
std::vector<std::string> agreedWords;

// The match is a plain, case-sensitive search for the words in the box text. A dialog without box
// text, or with text that holds none of them, gets 0, the cancelling answer.
int AnswerTo(const std::optional<std::string>& box) {
    if (!box) return 0;
    for (const std::string& words : agreedWords) {
        if (box->find(words) == std::string::npos) continue;
        return automation::FindControlOnScreen(IDYES) ? IDYES : IDOK;
    }
    return 0;
}

// A user who has nothing to say: every dialog is cancelled, and an idle main loop is ended.
bool OnIdle(bool waiting) {
    // Checked before `waiting`, so a dialog is ended even when its loop is not about to wait. Each
    // call ends one dialog, the topmost; nested ones take further calls.
    if (IsModalDialogOpen()) {
        EndDialog(automation::TopDialog(), AnswerTo(automation::BoxText()));
        PostMessage(automation::TopDialog(), {});
        return true;
    }
    if (!waiting) return false;
    PostQuitMessage(0);
    return true;
}

}  // namespace

void StartHarness(int* argc, char*** argv) {
    home = EnterPrivateHome("kavrel-fuzz");
    automation::PreferOffscreen();
    // Exit runs handlers and static destructors in reverse order of registration. The handler
    // below is registered after this static is built, so it runs first, and its _Exit keeps the
    // destructor from running at all. Swapping the two would undo that.
    static const auto application = std::make_unique<Application>(*argc, *argv);
    // The program's windows would outlive the toolkit at exit, so the process ends before either goes.
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
        std::_Exit(0);
    });
    automation::SetIdleHook(OnIdle);
    EnumInstalledFonts({{"Courier New", FontFamily::kModern, true}, {"Arial", FontFamily::kSwiss}, {"Third"}});
}

// Replaces the earlier list rather than adding to it.
void AgreeToBoxesSaying(std::vector<std::string> words) { agreedWords = std::move(words); }

Path HarnessPath(std::string_view name) { return home / name; }

void CopyHarnessFile(const Path& from, const Path& to) {
    if (!CopyFileBytes(from, to)) std::abort();
}

void WriteHarnessFile(const Path& path, std::string_view bytes) {
    if (!WriteWholeFile(path, bytes)) std::abort();
}

void RemoveHarnessFile(const Path& path) {
    // A file that is already gone counts as removed.
    if (TEMP_FAILURE_RETRY(unlink(path.c_str())) != 0 && errno != ENOENT) std::abort();
}

Path MakeDocumentFile(std::string_view name, std::initializer_list<std::string_view> documents) {
    const Path path = HarnessPath(name);
    doc = {};
    if (!CreateDocumentFile(path)) std::abort();
    doc.fUntitledFile = false;
    for (const std::string_view document : documents) {
        ResetDocument();
        doc.lines->Clear();
        // No lines yet: the loop raises the index before it appends, so "a\nb" ends with wLastLine
        // at 1, the index of its last line.
        doc.wLastLine = -1;
        for (const std::string& text : Split(document, '\n')) {
            const WorkingLine line{.text = text, .format = NewLineFormat()};
            ++doc.wLastLine, AppendLine(line);
        }
        doc.fDocChanged = true;
        if (!SaveCurrentDocument()) std::abort();
    }
    CloseDocumentFile();
    doc = {};
    return path;
}

void StartProgramWith(const Path& file) {
    if (InitInstance(file) != 1) std::abort();
    RunMessageLoop();
}

void AbortUnlessSound(const Path& file) {
    // Every problem is printed before the abort, so the report of the run holds the whole list.
    const std::vector<std::string> problems = FileProblems(file);
    for (const std::string& problem : problems)
        std::fprintf(stderr, "%s: %s\n", PathText(file).c_str(), problem.c_str());
    if (!problems.empty()) std::abort();
}

// Both parts are views into the fuzzer's buffer and last no longer than it does. Only the first
// mark splits: "ab@@@@cd@@@@e" gives "ab" and "cd@@@@e". Without a mark the second part is empty,
// just as when nothing follows it.
std::pair<std::string_view, std::string_view> SplitInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t mark = input.find(kInputSeparator);
    if (mark == std::string_view::npos) return {input, {}};
    return {input.substr(0, mark), input.substr(mark + kInputSeparator.size())};
}
