/*
 * Translates RTF control words into meanings for the reader through a hash table, and font family
 * words to and from FontFamily through their place in an array. Words with the same effect share a
 * meaning, as "ql" and "qj" both give kLeft, so the reader has fewer cases to handle than there
 * are words. The hash table is built at program start, so static initialisers in other files must
 * not depend on it.
 */
#include "transfer/rtf/control_words.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace rtf {
namespace {

using enum Word;

// For words that stand for one character of text. Those beyond ASCII are Windows-1252 codes, such
// as 0x96 for an en dash, so the reader must take them in that character set.
constexpr ControlWord Character(char c) { return {kCharacter, c}; }

// A word that is not here is passed over, and so is its group when that begins with \*.
// clang-format off
const std::unordered_map<std::string_view, ControlWord> kControlWordTable{
    {"par", Character('\n')}, {"line", Character('\n')}, {"row", Character('\n')},
    {"\n", Character('\n')}, {"\r", Character('\n')},
    {"tab", Character('\t')}, {"cell", Character('\t')}, {"nestcell", Character('\t')},
    {"lquote", Character('\'')}, {"rquote", Character('\'')},
    {"ldblquote", Character('"')}, {"rdblquote", Character('"')},
    {"_", Character('-')}, {"endash", Character('\x96')}, {"emdash", Character('\x97')}, {"bullet", Character('\x95')},
    {"~", Character('\xA0')}, {"enspace", Character(' ')}, {"emspace", Character(' ')}, {"qmspace", Character(' ')},
    {"u", {kUnicode}}, {"uc", {kFallbackLength}},

    {"stylesheet", {kSkippedGroup}}, {"info", {kSkippedGroup}}, {"listtable", {kSkippedGroup}},
    {"header", {kSkippedGroup}}, {"headerl", {kSkippedGroup}}, {"headerr", {kSkippedGroup}},
    {"headerf", {kSkippedGroup}}, {"footer", {kSkippedGroup}}, {"footerl", {kSkippedGroup}},
    {"footerr", {kSkippedGroup}}, {"footerf", {kSkippedGroup}}, {"fldinst", {kSkippedGroup}},
    {"pnseclvl", {kSkippedGroup}}, {"bkmkend", {kSkippedGroup}}, {"nonshppict", {kSkippedGroup}},
    {"xe", {kSkippedGroup}}, {"tc", {kSkippedGroup}}, {"shprslt", {kSkippedGroup}},
    {"shpinst", {kShapeContent}}, {"shppict", {kShape}}, {"sp", {kShapeProperty}},
    {"shptxt", {kAside}}, {"footnote", {kAside}}, {"listtext", {kListMark}}, {"pntext", {kListMark}},
    {"fonttbl", {kFontTable}}, {"colortbl", {kColorTable}}, {"pict", {kPicture}}, {"object", {kObject}},
    {"bkmkstart", {kBookmark}}, {"hlinkstart", {kLinkStart}}, {"hlinkend", {kLinkEnd}},

    {"plain", {kPlain}}, {"deff", {kDefaultFont}}, {"f", {kFont}}, {"fs", {kSize}},
    {"cf", {kColor}}, {"cb", {kBackground}}, {"highlight", {kBackground}}, {"chcbpat", {kBackground}},
    {"b", {kBold}}, {"i", {kItalic}}, {"strike", {kStrikeout}}, {"caps", {kCapitals}},
    {"ul", {kUnderline}}, {"uld", {kUnderline}}, {"uldb", {kUnderline}}, {"ulnone", {kNoUnderline}},
    {"up", {kSuperscript}}, {"super", {kSuperscript}}, {"dn", {kSubscript}}, {"sub", {kSubscript}},
    {"nosupersub", {kNoScript}}, {"v", {kHidden}}, {"deleted", {kHidden}},

    {"pard", {kParagraphDefaults}}, {"ql", {kLeft}}, {"qj", {kLeft}}, {"qc", {kCenter}}, {"qr", {kRight}},
    {"fi", {kFirstIndent}}, {"li", {kLeftIndent}}, {"ri", {kRightIndent}}, {"sl", {kSpacing}},
    {"deftab", {kDefaultTabs}}, {"tx", {kTabStop}}, {"tb", {kTabStop}},
    {"tqc", {kCenterTab}}, {"tqr", {kRightTab}}, {"tqdec", {kDecimalTab}},

    {"page", {kPage}}, {"pagebb", {kPageBefore}}, {"sect", {kSection}}, {"column", {kColumn}},
    {"sbknone", {kSectionOnSamePage}}, {"sbkcol", {kSectionOnSamePage}},
    {"margt", {kTopMargin}}, {"margb", {kBottomMargin}},
};
// clang-format on

// In the order of FontFamily.
constexpr std::array<std::string_view, 6> kFamilyWords{"fnil", "froman", "fswiss", "fmodern", "fscript", "fdecor"};

}  // namespace

// The name comes without its backslash and argument: \fs24 is looked up as "fs". The match is
// exact, including case.
ControlWord FindRtfControlWord(std::string_view name) {
    const auto found = kControlWordTable.find(name);
    // An unlisted word is no error: it comes back as kUnknown with character 0.
    return found == kControlWordTable.end() ? ControlWord{} : found->second;
}

std::optional<FontFamily> FindRtfFontFamily(std::string_view word) {
    const auto found = std::ranges::find(kFamilyWords, word);
    // Also the way out for a family word that has no counterpart here, such as "ftech".
    if (found == kFamilyWords.end()) return {};
    // The position is the enum's value, so "fswiss", at index 2, becomes the family numbered 2.
    // Reordering the array or the enum alone would change fonts both in reading and in writing.
    return static_cast<FontFamily>(found - kFamilyWords.begin());
}

// The reverse lookup. The family must be one of the six, as its value is used directly as the
// index. The word has no backslash; the caller writes it.
std::string_view WriteRtfFontFamily(FontFamily family) { return kFamilyWords[static_cast<size_t>(family)]; }

}  // namespace rtf
