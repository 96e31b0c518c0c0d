#include "store/lines/record_text.h"

#include <algorithm>
#include <utility>

#include "base/byte_block.h"
#include "base/charset.h"

namespace {

constexpr int kMaxBlankRun = 255;

// The bytes that the code at the start of the text takes up.
size_t CodeLength(std::string_view text) { return text[0] == kBlankRunEscape && text.size() > 1 ? 2 : 1; }

// How many blanks it stands for, when it is below 32 and no line end.
int BlankCount(std::string_view text) { return CodeLength(text) == 2 ? text[1] : text[0]; }

// The first code from `at` on that is not a character: every byte from the blank up stands for itself. Long texts
// are mostly such bytes, so they are passed over a block at a time.
size_t SkipCharacters(std::string_view text, size_t at) {
    at = FindInBlocks(at, text.size(), [&](size_t block) { return LoadByteBlock(&text[block]) < ' '; });
    while (at < text.size() && text[at] >= ' ') ++at;
    return at;
}

// Calls `visit` with the rest of the text from each code on.
template <class Visit>
void ForEachCode(std::string_view text, Visit visit) {
    for (; !text.empty() && text[0] > kFillerByte; text.remove_prefix(CodeLength(text))) visit(text);
}

char ConvertOemCharacter(std::string_view rest, bool startsRun) {
    constexpr char kOemHardBlank = '\xFF', kOemAlmostEqual = '\xF7';
    constexpr char kHardBlank = '\xA0', kSectionSign = '\xA7';
    if (rest[0] == kOemAlmostEqual) return kSectionSign;  // the DOS version kept it there
    if (rest[0] != kOemHardBlank) return OemToAnsi(rest[0]);
    return !startsRun && rest.size() > 1 && rest[1] > ' ' ? kHardBlank : ' ';
}

}  // namespace

int CountRecordLines(std::string_view text) {
    int count = !text.empty() && text[0] > kFillerByte;
    ForEachCode(text, [&](std::string_view code) { count += code[0] == kLineEnd; });
    return count;
}

size_t FindRecordLine(std::string_view text, int n) {
    for (size_t at = 0;; at += CodeLength(text.substr(at))) {
        at = SkipCharacters(text, at);
        if (at == text.size() || text[at] <= kFillerByte || (text[at] == kLineEnd && --n <= 0)) return at;
    }
}

int CountColumns(std::string_view text) {
    int columns = 0;
    ForEachCode(
        text, [&](std::string_view code) { columns += code[0] >= ' ' || code[0] == kLineEnd ? 1 : BlankCount(code); });
    return columns;
}

void EmitBlankRun(std::string& text, int count) {
    for (; count > 0; count -= kMaxBlankRun) {
        const int part = std::min(count, kMaxBlankRun);
        if (part > kMaxShortBlankRun) text += kBlankRunEscape;
        text += part == 1 ? ' ' : static_cast<char>(part);
    }
}

std::string RecordTextToText(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (size_t at = 0;;) {
        const size_t end = SkipCharacters(text, at);
        plain.append(text.substr(at, end - at));
        if (end == text.size() || text[end] <= kFillerByte) return plain;
        const std::string_view code = text.substr(end);
        if (code[0] == kLineEnd) plain += "\r\n";
        else plain.append(BlankCount(code), ' ');
        at = end + CodeLength(code);
    }
}

void AppendLineText(std::string& text, std::string_view line) {
    for (size_t at = 0; at < line.size();) {
        if (line[at] == ' ') {
            const size_t end = std::min(line.find_first_not_of(' ', at), line.size());
            EmitBlankRun(text, static_cast<int>(end - std::exchange(at, end)));
        } else {
            text += std::max(line[at++], ' ');
        }
    }
}

std::string TextToRecordText(std::string_view text) {
    std::string stored;
    for (;;) {
        const size_t end = text.find_first_of("\r\n");
        AppendLineText(stored, text.substr(0, end));
        if (end == text.npos) return stored;
        if (text[end] == '\r') stored += kLineEnd;
        text.remove_prefix(end + 1);
    }
}

std::string OemRecordToAnsi(std::string_view text) {
    std::string converted(text);
    bool startsRun = true;
    ForEachCode(text.substr(text.starts_with(kFillerByte) ? 1 : 0), [&](std::string_view code) {
        if (code[0] >= ' ') converted[text.size() - code.size()] = ConvertOemCharacter(code, startsRun);
        startsRun = code[0] < ' ';
    });
    return converted;
}
