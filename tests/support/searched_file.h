#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/temp_dir.h"
#include "support/user.h"

using Texts = std::vector<std::string>;

// The running program with a file open, searched through its command line.
class SearchedFile : public testing::Test {
  protected:
    // Lines end in "\n"; a "|" ends a line and its record too.
    void Open(const Texts& documents);

    // A copy of that file.
    void OpenCopy(const Path& file);

    void Search(std::string_view request, std::string_view thenScript = {});

    // The first word of each document that the request delivers, between blanks.
    std::string Matches(std::string_view request);

    // The first line of each document that the request delivers, in the order that Next shows them.
    Texts FirstLines(std::string_view request);

    // The lines of the results window, each ended by "\n", which is closed again.
    std::string Results(std::string_view request);

    // The shown document's lines without their trailing blanks, between "\n".
    static std::string Shown();

    // The text of each live document as the file has it.
    static Texts Stored();
};
