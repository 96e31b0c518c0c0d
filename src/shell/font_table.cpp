/*
 * Builds the table of installed fonts and looks faces up in it by index or by name. Formats refer
 * to fonts by position, so filling the table again can change what an index means.
 */
#include "shell/font_table.h"

#include "base/text.h"

namespace {
constexpr char kCourierFace[] = "Courier New";
}

void EnumInstalledFonts(const std::vector<FontFace>& faces) {
    lpFontTable.clear();
    for (const FontFace& face : faces) {
        // Duplicates do not use up the limit, since only entries already added are counted.
        if (lpFontTable.size() == kMaxFonts) break;
        if (!FindInstalledFont(face.name)) lpFontTable.push_back(face);
    }
    // Without that face, report lines fall back on the first font.
    wCourierFont = FindInstalledFont(kCourierFace).value_or(0);
}

const FontTableEntry& GetFontEntry(int index) {
    // The table is filled at the first use if nobody has done so before.
    if (lpFontTable.empty()) EnumInstalledFonts();
    return index >= 0 && index < std::ssize(lpFontTable) ? lpFontTable[index] : lpFontTable.front();
}

std::optional<int> FindInstalledFont(std::string_view face) {
    for (int index = 0; index < std::ssize(lpFontTable); ++index) {
        if (EqualsIgnoringCase(lpFontTable[index].name, face)) return index;
    }
    return std::nullopt;
}
