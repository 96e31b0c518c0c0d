#pragma once

// The Import command: asks for files and reads them into the current file. The save-changes gate has been passed.
void ImportFile();
