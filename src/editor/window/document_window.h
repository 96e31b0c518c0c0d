#pragma once

#include "platform/window.h"
#include "store/lines/document_state.h"

constexpr char kDocumentWindowClass[] = "KV_MDI";

// Set while a document window closes.
inline bool fWindowClosing = false;

// Registers the classes of the document window and its ruler.
bool RegisterDocumentWindowClasses();

// Creating the window makes it the current one, with one empty line, on the file that `doc` has open. The state
// of the window that was current must have been stored.
Result KV_MDIWNDPROC(Window window, const Message& message);

// Runs the save gate, then closes the window's file and the window. False when the user refused.
bool CloseDocumentWindow(Window window);

// The current file's default font; without a file, that of the settings.
NewTextFormat FormatForNewText();

// Fits the current window's ruler to its width and to the ruler height in force.
void PlaceRuler();

// Places the rulers of all document windows and repaints them all: after a change of the ruler setting or the zoom.
void RefreshDocumentWindows();
