#pragma once

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "store/lines/working_line.h"

void PrintTo(const WorkingLine& line, std::ostream* out);

using Texts = std::vector<std::string>;

// The running program, with a new file whose one document is empty.
class OpenDocument : public testing::Test {
  protected:
    void SetUp() override;

    // Leaves one empty line.
    static void Clear();

    static Texts LineTexts();
    static std::vector<WorkingLine> Lines();

    // With wrapped lines joined, and '\n' between paragraphs.
    static std::string Text();

    // Of the first character of the first line that holds the word.
    static ParagraphFormat FormatOf(std::string_view word);
};

inline std::string Rtf(std::string_view body) { return "{\\rtf1\\ansi " + std::string(body) + "}"; }

std::string Repeated(std::string_view text, int count);
