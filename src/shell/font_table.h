#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/font.h"

// The installed fonts. Formats name a font by its index here.

constexpr int kMaxFonts = 250;

using FontTableEntry = FontFace;
inline std::vector<FontTableEntry> lpFontTable;
inline int wCourierFont = 0;  // "Courier New", the font of report lines

// The point sizes on offer. Every face is scalable, so all have the same.
inline constexpr std::array kFontSizes{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 40, 48, 68, 127};

// Fills the table with the first kMaxFonts distinct faces.
void EnumInstalledFonts(const std::vector<FontFace>& faces = InstalledFonts());

// The entry of that index; the first one for an index that names none.
const FontTableEntry& GetFontEntry(int index);
// The index of the face, ignoring case.
std::optional<int> FindInstalledFont(std::string_view face);
