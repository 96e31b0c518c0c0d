#pragma once

#include "platform/message.h"

// The left button and the pointer in a document window.
void OnDocumentButtonDown(Window window, const Message& message);
void OnDocumentMouseMove(Window window, const Message& message);
void OnDocumentButtonUp(Window window);
void OnDocumentDoubleClick(Window window, const Message& message);

// A tick of the frame's auto-scroll timer, which runs while a drag is held above or below the window.
void OnAutoScrollTimer();
