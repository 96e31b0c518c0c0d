#pragma once

// Searches the file for the selected text, when that lies within one line.
void HyperOnSelection();
