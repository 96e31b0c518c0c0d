#pragma once

// The Spelling command: checks the selection, or the whole document.
void RunSpellingSession();
