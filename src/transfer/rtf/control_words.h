#pragma once

#include <optional>
#include <string_view>

#include "platform/font.h"

namespace rtf {

// What a control word means to the reader. Several words may share a meaning.
// clang-format off
enum class Word {
    kUnknown,
    kCharacter, kUnicode, kFallbackLength,

    // Groups: those that hold no body text, a picture's shape, a shape that may hold a text box, those whose text stands
    // outside the flow, a list item's mark, and those read whole.
    kSkippedGroup, kShape, kShapeContent, kAside, kListMark,
    kFontTable, kColorTable, kPicture, kShapeProperty, kObject, kBookmark, kLinkStart,

    // The look of characters.
    kPlain, kFont, kSize, kColor, kBackground, kBold, kItalic, kUnderline, kNoUnderline, kStrikeout, kCapitals,
    kSuperscript, kSubscript, kNoScript, kHidden,

    // The look of paragraphs.
    kParagraphDefaults, kLeft, kCenter, kRight, kFirstIndent, kLeftIndent, kRightIndent, kSpacing,
    kDefaultTabs, kTabStop, kCenterTab, kRightTab, kDecimalTab, kPageBefore,

    kDefaultFont, kLinkEnd, kPage, kSection, kSectionOnSamePage, kColumn, kTopMargin, kBottomMargin,
};
// clang-format on

struct ControlWord {
    Word meaning = Word::kUnknown;
    char character = 0;  // for kCharacter; '\n' ends a paragraph
};

// By the name of a word, or the character of a symbol.
ControlWord FindRtfControlWord(std::string_view name);

// The words of the font table: "froman", "fswiss"...
std::optional<FontFamily> FindRtfFontFamily(std::string_view word);
std::string_view WriteRtfFontFamily(FontFamily family);

constexpr int kTwipsPerUnit = 90;  // of the ruler
constexpr int kTwipsPerPoint = 20;
constexpr int kTwipsPerPixel = 15;

// The arguments of \sl.
constexpr int kSingleSpacing = 240, kOneAndAHalfSpacing = 360, kDoubleSpacing = 480;

}  // namespace rtf
