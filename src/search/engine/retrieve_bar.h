#pragma once

#include "platform/message.h"

// The floating bar that shows a search's progress and then steps through its matches.

constexpr char kRetrieveBarClass[] = "KV_Ret";

// Null while there is none. The main loop passes its messages to IsDialogMessage.
inline Window hwndRetrieveBar;

Result RETRIEVEMSGPROC(Window bar, const Message& message);

// Closes the bar, if there is one, enables the frame, and clears fDupDelivery.
void DestroyRetrieveBar();

// Opens the bar for a new run, with only Cancel enabled and the frame disabled.
void OpenRetrieveBar();

// Called for each document scanned: moves the meter, and now and then lets the windows live.
void TickSearchProgress(int documentsScanned);

// Turns the bar from watching the scan to stepping from the match that is shown.
void EnableRetrieveBar();
