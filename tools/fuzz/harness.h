#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/path.h"

// What the fuzz targets share. Each target defines LLVMFuzzerTestOneInput, and those that need the program's state
// call StartHarness from LLVMFuzzerInitialize.

// Gives the process a private home, starts the toolkit offscreen and plays a user who cancels every dialog and box that
// opens. Nothing is shown on any screen.
void StartHarness(int* argc, char*** argv);

// Boxes whose text holds any of these words are answered OK, or Yes, in place of being cancelled.
void AgreeToBoxesSaying(std::vector<std::string> words);

// A path in the private home.
Path HarnessPath(std::string_view name);

// The harness's own file work. Each goes on when a signal interrupts a call, as the fuzzer's timer signal does, so that
// only the program under test ends a run; each aborts when the work cannot be done at all.
void CopyHarnessFile(const Path& from, const Path& to);
void WriteHarnessFile(const Path& path, std::string_view bytes);  // through the program's own file layer
void RemoveHarnessFile(const Path& path);

// Makes a document file there with these documents (lines end in "\n") and returns its path.
Path MakeDocumentFile(std::string_view name, std::initializer_list<std::string_view> documents);

// Starts the whole program with the file open in a document window, as its command line would.
void StartProgramWith(const Path& file);

// Tells what is wrong with the document file and aborts, unless nothing is.
void AbortUnlessSound(const Path& file);

// Input of two parts: what stands before the first "@@@@", and what follows it.
std::pair<std::string_view, std::string_view> SplitInput(const uint8_t* data, size_t size);
