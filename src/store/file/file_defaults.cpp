#include "store/file/file_defaults.h"

#include "platform/profile.h"
#include "shell/font_table.h"
#include "shell/settings.h"
#include "store/file/text_primitives.h"

namespace {

std::string DefaultText(std::string_view key, std::string_view fallback) {
    return GetProfileString(szIniPath, kFileDefaultsSection, key, fallback);
}

// 0 for an empty value.
char DefaultLetter(std::string_view key, char fallback) { return DefaultText(key, {&fallback, 1})[0]; }

// The field stays as it is when the key is missing.
template <class Number>
void ApplyNumber(std::string_view key, Number& field) {
    field = static_cast<Number>(GetProfileInt(szIniPath, kFileDefaultsSection, key, field));
}

void ApplyDateDefaults(FileHeader& header) {
    const char order = FoldChar(DefaultLetter("Order of date", 'M'));
    header.dateOrder = order == 'D'   ? header::kDayMonthYear
                       : order == 'Y' ? header::kYearMonthDay
                                      : header::kMonthDayYear;
    header.dateCode = DefaultLetter("Date code", header.dateCode);
    header.dateSeparator = DefaultLetter("Date separator", header.dateSeparator);
    if (DefaultLetter("Day format", 'L') != 'L') header.stampForms |= header::kShortWeekday;
}

void ApplyFileDefaults(FileHeader& header) {
    header.SetFontFace(DefaultText("Font", header.FontFace()));
    ApplyNumber("Point Size", header.pointSize);
    ApplyNumber("Style", header.fontStyle);
    ApplyNumber("Show All", header.fAllOccurrences);
    ApplyNumber("Case Sensitive", header.fIgnoreCase);
    ApplyNumber("Data Entry", header.fDataEntryDefault);
    ApplyNumber("Field Char", header.documentCounter);
    ApplyNumber("Field", header.chField);
    ApplyNumber("Colors", header.bHitColors);
    ApplyNumber("Add", header.addPosition);
    ApplyNumber("Indent", header.lineFirstMargin);
    ApplyNumber("Left Margin", header.lineLeftMargin);
    ApplyNumber("Right Margin", header.lineRightMargin);
    ApplyDateDefaults(header);
}

}  // namespace

FileHeader NewFileHeader() {
    FileHeader header;
    header.SetFontFace(GetFontEntry(defaultCharFormat.font).name);
    header.pointSize = defaultCharFormat.size;
    if (defaultCharFormat.bold) header.fontStyle |= header::kBold;
    if (defaultCharFormat.italic) header.fontStyle |= header::kItalic;
    ApplyFileDefaults(header);
    return header;
}

FileHeader DecodeCorrectedHeader(const HeaderBytes& bytes) {
    FileHeader header = DecodeFileHeader(bytes);
    CheckFileMagic(header);
    CorrectFileHeader(header, {dateFormatSettings.separator, dateFormatSettings.order, dateFormatSettings.code,
                               GetFontEntry(wCourierFont).name});
    return header;
}
