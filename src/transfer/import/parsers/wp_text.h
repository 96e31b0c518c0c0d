#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/bytes.h"
#include "platform/geometry.h"
#include "platform/system.h"
#include "store/lines/working_line.h"

// The text stream of a WordPerfect 5.x file. Distances are in sixteenths of an inch.
namespace wp {

enum class Break { kLine, kSoftLine, kPage };

struct Align {
    Alignment alignment;
    bool thisLine, newLines;
};

struct CenterTab {};

struct Indent {
    bool bothSides;
};

struct EndOfIndent {};

struct Attribute {
    uint8_t ParagraphFormat::*field;
    bool on;
};

struct Margins {
    int left, right;
};

struct TabSet {
    std::vector<int> positions;  // from the left margin
};

struct FontChange {
    int number;
    int size;  // 0: the default
};

struct DateCode {
    std::string_view format;
};

// A hard return is the character '\n', a tab '\t'.
using Element = std::variant<char, Break, Align, CenterTab, Indent, EndOfIndent, Attribute, Margins, TabSet, Color,
                             FontChange, DateCode>;

// Cheap to copy, for looking ahead.
class TextParser {
  public:
    explicit TextParser(std::string_view text) : reader_(text) {}

    // Passes over the codes that mean nothing to us. Nothing at the end of the text.
    std::optional<Element> Next();

    size_t Position() const { return reader_.Position(); }

    // Whether the text ended in the middle of a code.
    bool IsDamaged() const { return !reader_.Ok(); }

  private:
    std::optional<Element> ConvertWpSingleByteCode(uint8_t code) const;

    ByteReader reader_;
};

std::string ExpandDateCode(std::string_view format, const DateTime& now);

}  // namespace wp
