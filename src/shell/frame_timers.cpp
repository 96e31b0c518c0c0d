/*
 * Runs the periodic work of the frame window. StartFrameTimer sets a timer with the period that
 * its number selects, and OnFrameTimer passes the tick to its task. Autosave counts minutes of
 * work rather than elapsed time; the count is kept here, and RestartAutosave clears it.
 */
#include "shell/frame_timers.h"

#include "editor/input/mouse.h"
#include "editor/objects/object_commands.h"
#include "platform/dialog.h"
#include "shell/files/save_file.h"
#include "shell/frame.h"
#include "shell/routing/router.h"
#include "shell/settings.h"
#include "store/file/locks.h"
#include "store/lines/document_state.h"

namespace {

// Entry 0 only fills the place before kAutosaveTimer, which is 1.
constexpr int kPeriods[] = {0, 60'000, 80, 5'000, 12'000, 500};  // milliseconds, by FrameTimer

int wAutosaveMinutes = 0;  // worked since the last autosave

// Ticks also arrive inside dialogs and long operations, which rely on the current document staying as it is.
bool IsIdle() { return !fBusy && !fLongOperation && !IsModalDialogOpen() && IsWindowEnabled(hwndFrame); }

void AutosaveTick() {
    if (!fAutoSave || !hwndCurDoc) return;
    // A minute counts while the focus is in the document or the command line. If a save falls due
    // at a busy moment the count stays, so the next idle tick saves.
    if (GetFocus() == hwndCurDoc || CommandLineHasFocus()) ++wAutosaveMinutes;
    if (wAutosaveMinutes < wAutoSaveMin || !IsIdle()) return;
    RestartAutosave();
    AutosaveDocuments();
}

}  // namespace

void StartFrameTimer(FrameTimer timer) { SetTimer(hwndFrame, timer, kPeriods[timer]); }

void StopFrameTimer(FrameTimer timer) { KillTimer(hwndFrame, timer); }

void StopChangeTimers() {
    StopFrameTimer(kChangePollTimer);
    StopFrameTimer(kChangeNoticeTimer);
}

void RestartAutosave() {
    wAutosaveMinutes = 0;
    fAutoSave ? StartFrameTimer(kAutosaveTimer) : StopFrameTimer(kAutosaveTimer);
}

void OnFrameTimer(int timer) {
    if (timer == kAutosaveTimer) return AutosaveTick();
    if (timer == kDragScrollTimer) return OnAutoScrollTimer();
    if (timer == kObjectPollTimer && IsIdle()) return PollObjectFiles();
    if (!fMultiUser || !hwndCurDoc || !IsIdle()) return;
    if (timer == kChangePollTimer) {
        PollDocumentChange();
    } else if (timer == kChangeNoticeTimer) {
        // The timer repeats, so it is stopped on its first idle tick.
        StopFrameTimer(kChangeNoticeTimer);
        ClearChangeNotice();
    }
}
