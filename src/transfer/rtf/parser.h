#pragma once

#include <deque>
#include <set>
#include <variant>
#include <vector>

#include "store/lines/working_line.h"
#include "transfer/rtf/control_words.h"
#include "transfer/rtf/groups.h"

namespace rtf {

constexpr int kPlainSize = 12;

// The look of a character, in the source's own numbers.
struct Style {
    std::optional<int> font;  // nothing: the source's default font
    int size = kPlainSize;
    int color = 0, background = 0;  // 0: the default
    bool bold = false, italic = false, underline = false, strikeout = false, capitals = false;
    Script script = kNoScript;
    bool hidden = false;  // hidden, or marked as deleted: not shown, so not read
    bool operator==(const Style&) const = default;
};

// A word about the paragraph or the document.
struct Command {
    Word word;
    int argument;
};

struct Element {
    // Of the characters, '\n' ends a paragraph.
    using Content = std::variant<char, Command, FontTable, ColorTable, PictureEntry, Object, Bookmark, Link>;
    Content content;
    Style style;
    bool unheld = false;  // a "?" for a \u character that the set can neither hold nor spell
};

// Turns the first group of rich text into the elements that a document is built from, in their order. It knows the
// syntax and nothing of the program's state, and takes any bytes.
class Parser {
  public:
    explicit Parser(std::string_view source) : source_(source) {}

    // Nothing at the end.
    std::optional<Element> Next();

    // The element that Next will give after `distance` others; null behind the end.
    const Element* Peek(size_t distance);

    size_t Position() const { return source_.Position(); }

    // The look that the source ends in, which no element may carry: that of an empty last line.
    const Style& FinalStyle() const { return group_.style; }

    // Whether the source has ended inside its first group, as one that was cut short does.
    bool IsCut() const { return cut_; }

  private:
    // What a closing brace restores.
    struct Group {
        Style style;
        int fallbackLength = 1;  // how many characters follow a \u for readers that do not know it
        bool aside = false;
        bool foreign = false;  // its words about paragraphs describe another one: a note's, a box's, a list's mark
    };

    void ReadToken();
    void OpenGroup();
    void CloseGroup();
    void ReadControl(const Token& token);
    bool ReadWholeGroup(Word word);
    void ReadUnicode(int code);
    void EmitText(char character);  // as the source has it, in a font of its own
    void EmitCharacter(char character);
    void Emit(Element::Content content) { ready_.push_back({std::move(content), group_.style}); }

    Tokenizer source_;
    std::deque<Element> ready_;
    Group group_;
    std::vector<Group> outerGroups_;
    std::set<int> symbolFonts_;  // of the source's font table
    size_t depth_ = 0;
    size_t boxDepth_ = 0;  // of the shape being read, whose text is set off by blanks; 0 outside shapes
    bool boxHasText_ = false;
    char lastCharacter_ = 0;
    bool ended_ = false;
    bool cut_ = false;
};

}  // namespace rtf
