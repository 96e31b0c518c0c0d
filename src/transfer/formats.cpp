/*
 * Describes the transfer formats by name, dialog filter and file patterns in one constant table. A
 * setting decides whether the lists show all of its rows or just the leading ones. Rows and
 * positions come from the part on offer, while names are looked up in the whole table, so a format
 * keeps its name even when its row is not offered.
 */
#include "transfer/formats.h"

#include <algorithm>

#include "platform/profile.h"
#include "shell/dialog_kit.h"
#include "shell/settings.h"

namespace {

using enum FormatIndex;

constexpr char kLongListsKey[] = "Filter Pak";
// Counts the rows kText through kWordPerfect6, so it has to change when a row is added to or taken
// from that leading part.
constexpr size_t kShortListLength = 13;

// A row's index is not its FormatIndex: kAmiPro fills rows 13 and 14, which puts kExcel, number 14
// in the enumeration, at row 15.
constexpr FormatLabel kFormatLabels[]{
    {kText, "Text", "Text Only (*.TXT)", "*.txt"},
    {kFormattedText, "Text Formatted", "Text Formatted (*.TXT)", "*.txt"},
    {kDosText, "Kavrel DOS", "Kavrel DOS (*.TXT)", "*.txt"},
    {kCompuServe, "Compuserve Information Manager", "Compuserve Information Manager", "*.art;*.msg;*.nws;*.plx;*.thd"},
    {kCommaSeparated, "Comma Seperated Values", "Comma Separated Values (*.TXT)", "*.txt;*.csv;*.tsv"},
    {kDbase, "dBase III, III+, IV", "dBase III, III+, IV (*.dbf)", "*.dbf"},
    {kFixedPosition, "Fixed Position", "Fixed Position (*.TXT)", "*.txt"},
    {kLexis, "Nexis/Lexis", "Lexis/Nexis (*.*)", "*.*"},
    {kRtf, "Rich Text Format", "Rich Text Format (*.RTF)", "*.rtf"},
    {kTabDelimited, "Tab Delimited", "Tab Delimited (*.TXT)", "*.txt;*.csv;*.tsv"},
    {kWinWord6, "Word for Windows 6.0", "Word for Windows 6.0 (*.doc)", "*.doc;*.docx"},
    {kWordPerfect5, "WordPerfect 5.x", "WordPerfect 5.x (*.*)", "*.*"},
    {kWordPerfect6, "WordPerfect 6.0", "WordPerfect 6.0 (*.wpd)", "*.wpd"},
    {kAmiPro, "AmiPro", "AmiPro (*.SAM)", "*.sam"},
    {kAmiPro, "Professional Write Plus", "Professional Write Plus (*.*)", "*.*"},
    {kExcel, "Excel", "Excel 2.1, 3.0 - 4.0 (*.XLS)", "*.xls;*.xlsx"},
    {kLotus, "Lotus 123", "Lotus 123 1.A, 2.0 (*.WKS)", "*.wks;*.wk1"},
    {kQuattroPro, "Quattro Pro", "Quattro Pro 4.0, Windows 1.0 (*.*)", "*.*"},
    {kDosWord, "MS Word DOS", "Microsoft Word (DOS) 3.0 - 6.0 (*.DOC)", "*.doc"},
    {kWinWord2, "Word For Windows 1.0, 2.0", "Word for Windows 1.0, 2.0 (*.DOC)", "*.doc"},
    {kWordPerfect4, "WordPerfect 4.x", "WordPerfect 4.x (*.*)", "*.*"},
    {kWordStar, "WordStar", "WordStar 3.3 - 7.0 (*.*)", "*.*"},
    {kWinWordStar, "WordStar for Windows", "WordStar for Windows 1.0 - 2.0 (*.*)", "*.*"},
    {kXyWrite, "XyWrite", "XyWrite III - IV, Windows 1.0 (*.*)", "*.*"},
    {kXyWrite, "Signature", "Signature 1.0 (*.*)", "*.*"},
};

}  // namespace

bool AreConverterFormatsOffered() { return GetProfileInt(szIniPath, kImportExportSection, kLongListsKey, 0) != 0; }

std::span<const FormatLabel> OfferedFormats() {
    return {kFormatLabels, AreConverterFormatsOffered() ? std::size(kFormatLabels) : kShortListLength};
}

// With the long list kExcel gives 15; with the short one it is not found and gives 0, the row of
// kText.
int PositionOfFormat(FormatIndex format) {
    const std::span<const FormatLabel> labels = OfferedFormats();
    const auto found = std::ranges::find(labels, format, &FormatLabel::format);
    return found == labels.end() ? 0 : static_cast<int>(found - labels.begin());
}

// kDocumentFile has no row and gets the product name. Of two rows, as for kXyWrite, the first
// gives the name.
const char* FormatName(FormatIndex format) {
    const auto found = std::ranges::find(kFormatLabels, format, &FormatLabel::format);
    return found == std::end(kFormatLabels) ? kProductName : found->name;
}
