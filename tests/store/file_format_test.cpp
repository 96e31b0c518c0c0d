#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "store/file/passwords.h"
#include "store/file/record.h"
#include "store/file/text_primitives.h"

using namespace std::literals;

namespace {

std::string RecordWithBody(std::string_view body) { return "\x01\x02\0\0\x03\x04\0\0\x02"s.append(body); }

TEST(FileHeader, KeepsEveryByteThatItWasGiven) {
    for (const char scrambled : {0, 1}) {
        HeaderBytes bytes;
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + 3);
        bytes[9] = scrambled;
        bytes[212] = 0xFF;
        const HeaderBytes written = EncodeFileHeader(DecodeFileHeader(bytes));
        bytes[212] = 0xFB;
        EXPECT_EQ(written, bytes);
    }
}

TEST(FileHeader, TellsTheKindOfFile) {
    const struct {
        std::string_view magic;
        int16_t version;
        FileKind kind;
    } cases[] = {{"kavWiS", 150, FileKind::kCurrent}, {"kavwiS", 200, FileKind::kCurrent},
                 {"kavWin", 999, FileKind::kCurrent}, {"kavWiS", 201, FileKind::kTooNew},
                 {"Kavrel", 0, FileKind::kDos},       {"Kavrels", 0, FileKind::kForeign},
                 {"kavWis", 200, FileKind::kForeign}};
    for (const auto& c : cases) {
        FileHeader header{.version = c.version};
        c.magic.copy(header.magic.data(), header.magic.size());
        EXPECT_EQ(CheckFileMagic(header), c.kind) << c.magic;
        if (c.kind != FileKind::kCurrent) continue;
        EXPECT_STREQ(header.magic.data(), "kavWiS");
        EXPECT_EQ(header.version, 200);
    }
}

TEST(FileHeader, EarlyDateCodesNameSeparatorAndOrder) {
    const std::pair<char, std::string_view> cases[] = {
        {'A', "/\2N"}, {'G', "\0\1N"sv}, {'R', "-\1N"}, {'L', "#\3L"}, {0, "#\3S"}};
    for (const auto& [code, expected] : cases) {
        FileHeader header{.dateOrder = 0, .dateCode = code};
        CorrectFileHeader(header, {'#', 3, 'S'});
        EXPECT_EQ(std::string_view(&EncodeFileHeader(header)[35], 3), expected);
    }
}

TEST(RecordFraming, TrailerPrefixesAtTheirLimits) {
    const std::pair<size_t, std::string_view> cases[] = {{0, "\0"sv},       {1, "\x02"},       {125, "\x7E"},
                                                         {126, "\x80\0"sv}, {259, "\x85\x81"}, {382, "\x80\x01"}};
    for (const auto& [size, prefix] : cases) {
        const std::string groups(size, 'g');
        std::string body;
        AppendRecordBody(body, "ab", groups);
        EXPECT_EQ(body, "ab\0"s.append(prefix) + groups);

        Record record;
        const std::string bytes = RecordWithBody(body) + "next record";
        ASSERT_EQ(ParseRecord(bytes, false, record), RecordState::kSound);
        EXPECT_EQ(record.groups, groups);
        EXPECT_EQ(record.bodyLength, body.size());
        for (size_t cut = 0; cut < kRecordHeadSize + body.size(); ++cut)
            ASSERT_EQ(ParseRecord(bytes.substr(0, cut), false, record), RecordState::kIncomplete) << cut;
    }
}

TEST(RecordFraming, OverlongRecordsAreCut) {
    Record record;
    EXPECT_EQ(ParseRecord(RecordWithBody(std::string(1618, 'x') + "\0\0"s), false, record), RecordState::kSound);
    EXPECT_EQ(ParseRecord(RecordWithBody(std::string(1618, 'x') + "\0\2g"s), false, record), RecordState::kTooLong);
    EXPECT_EQ(record.groups, "");
    EXPECT_EQ(ParseRecord(RecordWithBody(std::string(5000, 'x') + "\0\0"s), false, record), RecordState::kTooLong);
    EXPECT_EQ(record.text.size(), 1618u);
}

// The pass that finds the text's end also tells how far it runs before its first blank code; padding is none.
TEST(RecordFraming, TellsWhereTheFirstBlankCodeStands) {
    const std::pair<std::string, size_t> cases[] = {
        {"\0\0"s, 0},
        {"plain text of more than two blocks, with\34a line end\0\0"s, 51},
        {"ab\3cd\0\0"s, 2},
        {"a\33\40b\0\0"s, 1},
        {"padded\1\1\1\0\0"s, 6},
        {std::string(40, 'x') + "\2y\0\0"s, 40},
    };
    for (const auto& [body, expected] : cases) {
        Record record;
        ASSERT_EQ(ParseRecord(RecordWithBody(body), false, record), RecordState::kSound) << body;
        EXPECT_EQ(record.codeFreeLength, expected) << body;
        EXPECT_LE(record.codeFreeLength, record.text.size()) << body;
    }
}

// The search passes over whole blocks; it must find what a byte at a time finds, wherever the code and the end lie.
TEST(RecordFraming, FindsTheFirstCodeByteAsABytewiseSearchDoes) {
    const auto bytewise = [](std::string_view bytes, size_t at) {
        while (at < bytes.size() && bytes[at] >= kLineEnd) ++at;
        return at;
    };
    for (const char code : {'\0', kFillerByte, '\2', kMaxShortBlankRun, kBlankRunEscape}) {
        for (size_t size = 0; size <= 140; ++size) {
            std::string bytes(size, kLineEnd);
            for (size_t i = 0; i < size; i += 3) bytes[i] = static_cast<char>('a' + i % 26);
            if (size > 0) bytes[size - 1] = '\xFF';
            for (size_t codeAt = 0; codeAt <= size; ++codeAt) {
                std::string withCode = bytes;
                if (codeAt < size) withCode[codeAt] = code;
                for (const size_t from : {size_t{0}, size_t{1}, size_t{15}, size_t{17}, codeAt, size}) {
                    if (from > size) continue;
                    ASSERT_EQ(FindCodeByte(withCode, from), bytewise(withCode, from))
                        << int(code) << " " << size << " " << codeAt << " " << from;
                }
            }
        }
    }
}

// Most records are text without a code, a 0 and an empty trailer; they must come out as any other record does, and
// the bytes around them must not leak in.
TEST(RecordFraming, PlainRecordsAtTheirLimits) {
    const std::string longest(kMaxRecordBody - 2, 'x');
    const struct {
        std::string body;
        RecordState state;
        size_t text, bodyLength, groups;
    } cases[] = {
        {"ab\0\0"s, RecordState::kSound, 2, 4, 0},
        {"ab\0\0more"s, RecordState::kSound, 2, 4, 0},
        {"ab\0\2g"s, RecordState::kSound, 2, 5, 1},
        {"\2ab\0\0"s, RecordState::kSound, 3, 5, 0},
        {"ab\34cd\0\0"s, RecordState::kSound, 5, 7, 0},
        {"ab\1\1\0\0"s, RecordState::kSound, 2, 6, 0},
        {"\1\1\0\0"s, RecordState::kSound, 0, 4, 0},
        {"\0\0"s, RecordState::kSound, 0, 2, 0},
        {"ab\0"s, RecordState::kIncomplete, 2, 3, 0},
        {"ab"s, RecordState::kIncomplete, 2, 3, 0},
        {longest + "\0\0"s, RecordState::kSound, longest.size(), kMaxRecordBody, 0},
        {longest + "\0\2g"s, RecordState::kTooLong, longest.size(), kMaxRecordBody, 0},
        {longest + "y\0\0"s, RecordState::kTooLong, longest.size(), kMaxRecordBody - 1, 0},
        {longest + "y"s, RecordState::kTooLong, longest.size(), kMaxRecordBody - 1, 0},
    };
    for (const auto& c : cases) {
        Record record;
        record.groups = "stale";
        const std::string bytes = RecordWithBody(c.body);
        ASSERT_EQ(ParseRecord(bytes, false, record), c.state) << c.body.substr(0, 20);
        EXPECT_EQ(record.next, 0x201u);
        EXPECT_EQ(record.previous, 0x403u);
        EXPECT_EQ(record.text.size(), c.text) << c.body.substr(0, 20);
        EXPECT_EQ(record.bodyLength, c.bodyLength) << c.body.substr(0, 20);
        EXPECT_EQ(record.groups.size(), c.groups) << c.body.substr(0, 20);
        EXPECT_EQ(record.filler, c.body.starts_with(kFillerByte)) << c.body.substr(0, 20);
        EXPECT_LE(record.codeFreeLength, record.text.size());
        EXPECT_EQ(record.text, c.body.substr(0, c.text));
    }
}

// The old layout has no trailer, and may keep the flags in an escape ahead of the text, which may then be that much
// longer.
TEST(RecordFraming, OldLayoutRecords) {
    const std::string longest(kMaxRecordBody - 2, 'x');
    const struct {
        std::string body;
        RecordState state;
        uint8_t flags;
        std::string_view text;
        size_t bodyLength;
    } cases[] = {
        {"one\0\0"s, RecordState::kSound, kWholeDocument, "one", 4},
        {"\33\2one\0"s, RecordState::kSound, kRecordFirst, "one", 6},
        {":x\0"s, RecordState::kSound, kWholeDocument | kRecordOldForm, ":x", 3},
        {"\2x\0"s, RecordState::kSound, kWholeDocument, "\2x", 3},
        {"\33\2"s + longest + "\0"s, RecordState::kSound, kRecordFirst, longest, kMaxRecordBody + 1},
        {longest + "y\0"s, RecordState::kTooLong, kWholeDocument, longest, kMaxRecordBody - 1},
    };
    for (const auto& c : cases) {
        Record record;
        const std::string bytes = RecordWithBody(c.body);
        ASSERT_EQ(ParseRecord(bytes, true, record), c.state) << c.body.substr(0, 20);
        EXPECT_EQ(record.flags, c.flags) << c.body.substr(0, 20);
        EXPECT_EQ(record.text, c.text) << c.body.substr(0, 20);
        EXPECT_EQ(record.bodyLength, c.bodyLength) << c.body.substr(0, 20);
        EXPECT_EQ(record.groups, "");
    }
}

TEST(Passwords, AreStoredReversedAndMasked) {
    FileHeader header;
    SetPassword(header, Password::kEdit, "abc");
    EXPECT_EQ(std::string_view(&EncodeFileHeader(header)[41], 16),
              "\xA7\x3C\xD1\x5E\x89\x91\x79\xA5\x6D\xB8\x27\xE3\x90\x4A\xDF\x15");
    EXPECT_FALSE(ComparePassword(header, Password::kLock, ""));

    SetPassword(header, Password::kLock, "12345678");
    EXPECT_TRUE(ComparePassword(header, Password::kLock, "12345678 and more"));
    EXPECT_TRUE(ComparePassword(header, Password::kEdit, "abc"));
    EXPECT_FALSE(ComparePassword(header, Password::kEdit, "ABC"));

    SetPassword(header, Password::kEdit, "");
    EXPECT_FALSE(ComparePassword(header, Password::kEdit, "abc"));
    SetPassword(header, Password::kLock, "");
    EXPECT_EQ(EncodeFileHeader(header), EncodeFileHeader({}));

    header.version = kDosLayoutVersion;
    SetPassword(header, Password::kEdit, "abc");
    EXPECT_EQ(header.editPassword[0], 'b' ^ 0xA7);
}

TEST(TextPrimitives, FoldsLettersAndControls) {
    std::string text = "q\t\x1B\xFF\xE6\xE9\xF7{\xDF\x9A";
    TranslateBytes(rgFoldTable, text);
    EXPECT_EQ(text, "Q \x1B\x9F\xC6\xC9\xF7{\xDF\x8A");
}

TEST(TextPrimitives, TheCountOfABlankRunIsNotText) {
    const std::pair<std::string_view, size_t> cases[] = {
        {"xxab", 2}, {"x\33abc", std::string::npos}, {"\33\33ab", 2}, {"\33aab", 2}, {"\33\33\33ab ab", 6}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(FindTextExact(text, "ab"), expected) << text;
        EXPECT_EQ(FindTextFolded(text, "AB"), expected) << text;
    }
}

// The search passes over whole blocks of bytes; it must find what a plain comparison finds.
TEST(TextPrimitives, FindTheFirstPlaceThatFoldsAlike) {
    const auto plainFind = [](std::string_view text, std::string_view pattern, size_t from) {
        const auto same = [](char a, char b) { return FoldChar(a) == FoldChar(b); };
        for (size_t at = from; at + pattern.size() <= text.size(); ++at) {
            size_t escapes = 0;
            while (escapes < at && text[at - escapes - 1] == kBlankRunEscape) ++escapes;
            if (escapes % 2 == 0 && std::ranges::equal(text.substr(at, pattern.size()), pattern, same)) return at;
        }
        return std::string_view::npos;
    };
    // S with caron and Y with diaeresis differ from their capitals in more than the case bit.
    constexpr std::string_view kAlphabet = "aA[{1 \x1B\xC9\xE9\x8A\x9A\x9F\xFF\xDF";
    const std::string_view patterns[] = {"A[",
                                         "[",
                                         "1a",
                                         "A1[",
                                         "{",
                                         "\xE9[",
                                         "aA",
                                         "1",
                                         "a[A",
                                         "\x9A"
                                         "a",
                                         "a\xFF",
                                         "\x8A\x9F"};
    std::mt19937 random(1995);
    for (int n = 0; n < 5'000; ++n) {
        std::string text(random() % 200, ' ');
        for (char& c : text) c = kAlphabet[random() % kAlphabet.size()];
        const std::string_view pattern = patterns[n % std::size(patterns)];
        const size_t from = random() % (text.size() + 1);
        EXPECT_EQ(FindTextFolded(text, pattern, from), plainFind(text, pattern, from)) << text << " " << pattern;
    }
}

}  // namespace
