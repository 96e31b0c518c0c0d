/*
 * Turns paths into Windows-1252 text to show and that text into UTF-8, and tests file names
 * against extensions and wildcard patterns. PathText puts a character that the set lacks between
 * two marker bytes as UTF-8, and ShownToUtf8 unwraps it through TakeForeignCharacter, so the two
 * must agree on the form. For matching, name and pattern are folded alike into whole Unicode
 * characters, so that one "?" stands for one character and not one byte.
 */
#include "base/path.h"

#include <algorithm>

#include "base/charset.h"
#include "base/text.h"
#include "base/utf8.h"

namespace {

// Two codes that Windows-1252 leaves unused. Between them stands one character in UTF-8.
constexpr char kBeginForeign = '\x81';
constexpr char kEndForeign = '\x8D';

// Moves `text` on only past a complete sequence, such as 81 C5 91 8D for U+0151. Otherwise it
// stays as it was, and the caller takes the first byte as an ordinary one.
std::optional<char32_t> TakeForeignCharacter(std::string_view& text) {
    if (!text.starts_with(kBeginForeign)) return {};
    std::string_view rest = text.substr(1);
    const auto character = TakeUtf8(rest);
    if (!character || !rest.starts_with(kEndForeign)) return {};
    text = rest.substr(1);
    return character;
}

std::u32string FoldedCharacters(std::string_view name) {
    std::u32string folded;
    while (!name.empty()) {
        const char32_t character = TakeUtf8OrByte(name);
        const auto own = FromUnicode(character);
        // Case is ignored only for letters that Windows-1252 has; other characters must match
        // exactly.
        folded += own ? ToUnicode(ToLower(*own)) : character;
    }
    return folded;
}

bool MatchesWildcards(std::u32string_view name, std::u32string_view pattern) {
    size_t inName = 0, inPattern = 0;
    // The pattern position after the latest star, and the place in the name up to which that star
    // reaches. Going back to the latest star is enough; earlier ones need no retry.
    size_t afterStar = pattern.npos, starEnd = 0;
    while (inName < name.size()) {
        const char32_t wanted = inPattern < pattern.size() ? pattern[inPattern] : 0;
        if (wanted == '*') {
            afterStar = ++inPattern;
            starEnd = inName;
        } else if (wanted == '?' || wanted == name[inName]) {
            ++inPattern;
            ++inName;
        } else if (afterStar != pattern.npos) {
            // On a mismatch the star takes in one more character and the rest of the pattern
            // starts again. With "*ab" and "abab" the first "ab" leaves name over, so the star
            // grows until it covers it.
            inPattern = afterStar;
            inName = ++starEnd;
        } else {
            return false;
        }
    }
    // The name is used up, so what is left of the pattern may only be stars.
    return pattern.find_first_not_of('*', inPattern) == pattern.npos;
}

}  // namespace

std::string PathText(const Path& path) {
    std::string text;
    for (std::string_view rest = path.native(); !rest.empty();) {
        const char32_t character = TakeUtf8OrByte(rest);
        const auto own = FromUnicode(character);
        // A real U+0081 is wrapped as well, or it would be taken for the beginning of a wrapped
        // character.
        if (own && *own != kBeginForeign) {
            text += *own;
        } else {
            text += kBeginForeign;
            AppendUtf8(text, character);
            text += kEndForeign;
        }
    }
    return text;
}

std::string ShownToUtf8(std::string_view text) {
    std::string utf8;
    while (!text.empty()) {
        if (const auto foreign = TakeForeignCharacter(text)) {
            AppendUtf8(utf8, *foreign);
        } else {
            AppendUtf8(utf8, ToUnicode(text.front()));
            text.remove_prefix(1);
        }
    }
    return utf8;
}

bool HasExtension(const Path& path, std::string_view extension) {
    // The extension includes its dot, so the argument needs one too. A name that is nothing but
    // ".kav" has no extension.
    return EqualsIgnoringCase(path.extension().native(), extension);
}

bool MatchesFilePattern(std::string_view name, std::string_view patterns) {
    const std::u32string folded = FoldedCharacters(name);
    return std::ranges::any_of(Split(patterns, ';'), [&](std::string_view pattern) {
        pattern = Trim(pattern);
        // Taken by itself, since as a wildcard "*.*" would ask for a dot in the name. An empty
        // pattern, as after a last ";", matches only an empty name.
        return pattern == "*.*" || MatchesWildcards(folded, FoldedCharacters(pattern));
    });
}
