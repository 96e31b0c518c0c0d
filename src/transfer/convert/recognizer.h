#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "transfer/formats.h"

// Tells a file's format by its signature. Text of any kind is kText.

constexpr size_t kRecognizedBytes = 4096;

// `bytes` are the file's first kRecognizedBytes, or all of it for a container. Nothing for an unknown format.
std::optional<FormatIndex> RecognizeFormat(std::string_view bytes);

// Whether the file is an archive or a compound file, whose directory may lie anywhere in it.
bool IsContainerFile(std::string_view head);

// Whether it is a document file, of this program or of its DOS version.
bool IsDocumentFile(std::string_view head);
