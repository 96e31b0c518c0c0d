#pragma once

// Whether the outside program is there; without it the File menu has no OCR item.
bool IsOcrInstalled();
// The OCR options. True when the user chose to scan.
bool RunOcrDialog();
// Has the page recognised and takes the result in. The save-changes gate has been passed.
void RunOcr();
