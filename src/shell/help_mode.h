#pragma once

// Shift+F1: the next command or click shows its help topic instead of acting.
inline bool fHelpMode = false;

void SetHelpMode(bool on);

// In help mode, ends it, shows the topic and returns true: the caller then does nothing more.
bool TakeHelpMode(int context);
