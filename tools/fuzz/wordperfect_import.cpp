// WordPerfect 5.x files: the prefix, then the codes of the text.

#include <variant>

#include "transfer/import/parsers/wp_prefix.h"
#include "transfer/import/parsers/wp_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const wp::Prefix prefix = wp::ParsePrefix({reinterpret_cast<const char*>(data), size});
    // The text of an encrypted file is not parsed.
    if (prefix.encrypted) return 0;
    // A fixed moment, so that an input expands its date codes alike in every run. The weekday
    // agrees with the date: 15 March 1994 was a Tuesday, 2 when Sunday is 0.
    const DateTime now{.year = 1994, .month = 3, .day = 15, .hour = 13, .minute = 5, .second = 9, .weekday = 2};
    wp::TextParser parser(prefix.text);
    while (const std::optional<wp::Element> element = parser.Next())
        if (const auto* date = std::get_if<wp::DateCode>(&*element)) wp::ExpandDateCode(date->format, now);
    return 0;
}
