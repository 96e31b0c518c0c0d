#pragma once

// The OCR command, which the File menu has only where HasOcrProgram: asks for the options, passes the save-changes
// gate, has the pages recognised and takes their text in.
void RunOcrCommand();
