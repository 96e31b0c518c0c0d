#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The mail messages, forum threads and articles of CompuServe Information Manager.

struct CimStyle {
    char fieldMark = '[';
    char dateSeparator = '-';
    uint8_t dateOrder = 0;  // a header::DateOrder
};

struct CimDocument {
    std::string text;      // with LF between its lines
    bool damaged = false;  // the file is shorter than its blocks say
};

// Gives the content of the file that holds a message's text. It is asked for a bare name, never for a path.
using AttachmentReader = std::function<std::optional<std::string>(std::string_view name)>;

CimDocument ParseCimFile(std::string_view bytes, const CimStyle& style, const AttachmentReader& readAttachment);
