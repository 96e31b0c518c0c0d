#pragma once

#include <string_view>

#include "store/file/file_header.h"

// The two passwords of a file header. The header never holds them unmasked.

constexpr int kMaxPasswordLength = std::tuple_size_v<StoredPassword>;

enum class Password { kLock, kEdit };

bool HasPassword(const FileHeader& header, Password which);

// Whether that password is set and is what was typed, of which kMaxPasswordLength characters count.
bool ComparePassword(const FileHeader& header, Password which, std::string_view typed);

// An empty text removes it. When no password is left, nothing of either stays in the header.
void SetPassword(FileHeader& header, Password which, std::string_view typed);

// ComparePassword for what the user typed to get at a file. Of an old layout's password it notes the length, which the
// stored form does not tell.
bool AcceptPassword(const FileHeader& header, Password which, std::string_view typed);

// Brings the passwords of an old-layout header to the current form. One that was not typed is taken to be the shortest
// that fits.
void ConvertPasswords(FileHeader& header);
