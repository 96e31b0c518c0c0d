/*
 * Writes strings as JSON and brings the JSON of a script to the same spelling, so that Driver can
 * compare the two as plain text. JsonString sets the spelling; NormalizeJson decodes each string
 * with TakeString and writes it again through JsonString, and does not check that the rest is
 * valid.
 */
#include "drive/json.h"

#include <fmt/format.h>

#include <charconv>

#include "base/utf8.h"

namespace {

// The letter at a position here stands for the character at the same position in kEscaped: the n
// at 2, for one, gives the line feed at 2. A change to one needs the same change to the other.
constexpr std::string_view kEscapeLetters = "\"\\nrt";
constexpr std::string_view kEscaped = "\"\\\n\r\t";
constexpr size_t kHexDigits = 4;

// Takes a string's content and closing quote off the front of `json`.
std::string TakeString(std::string_view& json) {
    std::string text;
    const auto take = [&](size_t count) {
        const std::string_view taken = json.substr(0, count);
        json.remove_prefix(taken.size());
        return taken;
    };
    // Text that stops before the closing quote ends the loop too, since take then gives an empty
    // view.
    for (std::string_view next = take(1); !next.empty() && next != "\""; next = take(1)) {
        if (next != "\\") {
            text += next;
        } else if (next = take(1); next == "u") {
            const std::string_view digits = take(kHexDigits);
            unsigned code = 0;
            std::from_chars(digits.begin(), digits.end(), code, 16);
            AppendUtf8(text, code);
        } else {
            const size_t known = kEscapeLetters.find(next);
            text += known == std::string_view::npos ? next : kEscaped.substr(known, 1);
        }
    }
    return text;
}

}  // namespace

std::string JsonString(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        if (const size_t known = kEscaped.find(c); known != std::string_view::npos)
            json += {'\\', kEscapeLetters[known]};
        else if (c < ' ') json += fmt::format("\\u{:04x}", int{c});
        else json += c;
    }
    return json + '"';
}

std::string JsonArray(const std::vector<std::string>& texts) {
    std::string json;
    for (const std::string& text : texts) json += (json.empty() ? "" : ", ") + JsonString(text);
    return '[' + json + ']';
}

std::string JsonStringOrNull(const std::optional<std::string>& text) { return text ? JsonString(*text) : "null"; }

// ["a" ,"b"] becomes ["a", "b"], with the separator that JsonArray writes; a blank counts only
// within a string.
std::string NormalizeJson(std::string_view json) {
    std::string normal;
    while (!json.empty()) {
        const char c = json.front();
        json.remove_prefix(1);
        if (c == '"') normal += JsonString(TakeString(json));
        else if (c == ',') normal += ", ";
        else if (c > ' ') normal += c;
    }
    return normal;
}
