#pragma once

#include "platform/window.h"
#include "store/lines/line_store.h"

constexpr char kRulerClass[] = "KV_Ruler";

// The kind of stop that a click on the ruler sets.
inline TabType bRulerTabKind = TabType::kLeft;

Result RULERWNDPROC(Window ruler, const Message& message);

// Repaints the current window's ruler if the caret's line has other margins or stops than it shows.
void RefreshRuler();
