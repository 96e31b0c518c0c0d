#pragma once

// The timers of the frame window.
enum FrameTimer {
    kAutosaveTimer = 1,      // once a minute while autosave is on
    kDragScrollTimer = 2,    // while a drag is held past the edge of the document window
    kChangePollTimer = 3,    // multi-user mode: has another station changed the document?
    kChangeNoticeTimer = 4,  // multi-user mode, once: takes back the notice of our own change
    kObjectPollTimer = 5,    // once there are linked or opened objects: have their files changed?
};

// Starts or restarts the timer with its own period.
void StartFrameTimer(FrameTimer timer);
void StopFrameTimer(FrameTimer timer);
// Stops both multi-user timers.
void StopChangeTimers();
// Counts the minutes afresh, or stops counting, as fAutoSave says.
void RestartAutosave();

void OnFrameTimer(int timer);
