#pragma once

// The Pack command: rebuilds the current file without its deleted documents and waste. The caller has passed the
// save-changes gate and, in multi-user mode, has the file alone; sharing it again is left to this routine.
void PackFile();
