/*
 * Converts between record text, where blanks may be packed into codes, and plain text, where they
 * are written out, and reads values and numbers from plain text. Expansion and both offset
 * conversions step over codes with CodeAt, so their columns agree.
 */
#include "search/engine/plain_text.h"

#include <algorithm>

#include "base/text.h"

namespace search {
namespace {

struct Code {
    size_t bytes, columns;
};

Code CodeAt(std::string_view recordText, size_t at) {
    const char c = recordText[at];
    // The escape and a byte of 20 take two bytes for 20 columns, while a byte below the escape is
    // itself the number of blanks. An escape with nothing behind it counts as one column.
    if (c == kBlankRunEscape && at + 1 < recordText.size()) return {2, recordText[at + 1]};
    return {1, c < kBlankRunEscape ? c : size_t{1}};
}

// Record text holds no 0 and no padding, so the first byte below kLineEnd is a blank code.
size_t FindBlankCode(std::string_view recordText, size_t at) { return FindCodeByte(recordText, at); }

// Out of line, so that a text without codes is appended without what this needs.
[[gnu::noinline]] void AppendWithBlanks(std::string& to, std::string_view recordText, size_t codeFreeLength) {
    // Only the search skips the part without codes. Copying still starts at 0.
    size_t found = FindBlankCode(recordText, codeFreeLength);
    for (size_t at = 0;; found = FindBlankCode(recordText, at)) {
        to.append(recordText, at, found - at);
        if (found == recordText.size()) return;
        const Code code = CodeAt(recordText, found);
        to.append(code.columns, ' ');
        at = found + code.bytes;
    }
}

}  // namespace

void ExpandRecordText(std::string& to, std::string_view recordText) { ExpandRecordText(to, recordText, 0); }

void ExpandRecordText(std::string& to, std::string_view recordText, size_t codeFreeLength) {
    // The text of most records holds no code.
    if (codeFreeLength >= recordText.size()) to.append(recordText);
    else AppendWithBlanks(to, recordText, codeFreeLength);
}

size_t ToRecordOffset(std::string_view recordText, size_t plainOffset) {
    size_t at = 0;
    // An offset inside a run of blanks gives the position behind its code: with "a", a code for 5
    // blanks and "b", plain offset 3 becomes 2.
    for (size_t plain = 0; plain < plainOffset && at < recordText.size();) {
        const Code code = CodeAt(recordText, at);
        at += code.bytes;
        plain += code.columns;
    }
    return at;
}

size_t ToPlainOffset(std::string_view recordText, size_t recordOffset) {
    size_t plain = 0;
    for (size_t at = 0; at < std::min(recordOffset, recordText.size());) {
        const Code code = CodeAt(recordText, at);
        at += code.bytes;
        plain += code.columns;
    }
    return plain;
}

Extent TermValueStart(std::string_view text, size_t at, FieldMode mode) {
    // Cut at the field's end first, so no search for a word below can leave the field. In "Qty: 12
    // pcs" with `at` 3, kNextWord gives 5 to 7.
    const std::string_view field = text.substr(0, FindPhraseEnd(text, at));
    switch (mode) {
        case FieldMode::kNone: break;
        case FieldMode::kGlued: return {at, WordEnd(field, at)};
        case FieldMode::kNextWord: {
            const size_t start = SkipBlanks(field, WordEnd(field, at));
            return {start, WordEnd(field, start)};
        }
        case FieldMode::kField: return TrimExtent(field, {at, field.size()});
    }
    return {at, at};
}

int ReadDigits(std::string_view text, size_t& at, size_t maxDigits) {
    // Capping at every digit keeps the product within an int: at most 999,999,999. The digits
    // behind the cap are still passed over.
    constexpr int kLargest = 99'999'999;
    int value = 0;
    for (; maxDigits > 0 && IsDigit(CharAt(text, at)); --maxDigits)
        value = std::min(value * 10 + (text[at++] - '0'), kLargest);
    return value;
}

}  // namespace search
