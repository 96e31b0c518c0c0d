/*
 * Checks how working lines become record text plus attribute groups and come back, and how lines
 * are divided among records. Encode runs its lines through one LineEncoder into a RecordBuilder.
 * Decode splits stored text and groups into lines and feeds them in order to a decoder that the
 * caller keeps, so that its settings and damage flag can be read afterwards. The codec tests spell
 * out many expected bytes, so a mistake made alike in both directions would still show.
 */
#include "store/lines/line_codec.h"

#include <gmock/gmock.h>

#include "sample_lines.h"
#include "store/lines/record_packer.h"
#include "store/lines/record_text.h"

namespace {

using enum RunCode;

// Both directions start from this same format: what equals it is not stored, and the decoder fills
// in from here what the groups leave out.
constexpr ParagraphFormat kPlain{.size = 10, .color = 1, .background = 16, .rightIndent = 96};

// Fonts 0, 1 and 2 are known; 3 and above give nothing, which the damage test relies on.
LineDecoder Decoder() {
    return LineDecoder(kPlain, [](int index) { return index < 3 ? std::optional(index) : std::nullopt; });
}

// One encoder takes the lines in order, since a line is stored as its difference from what went
// before. The limit of 100000 leaves Add no lack of room to refuse for.
RecordBuilder Encode(const std::vector<WorkingLine>& lines, DocumentSettings settings = {}) {
    LineEncoder encoder(kPlain, std::move(settings), [](int font) { return font; });
    RecordBuilder record;
    for (const WorkingLine& line : lines) EXPECT_TRUE(record.Add(encoder.Encode(line), 100000));
    return record;
}

// Whether SplitRecordLines succeeded is not looked at, so damaged groups still yield lines to
// decode.
std::vector<WorkingLine> Decode(std::string_view text, std::string_view groups, LineDecoder& decoder) {
    std::vector<RecordLine> stored;
    SplitRecordLines(text, groups, stored);
    std::vector<WorkingLine> lines;
    for (const RecordLine& line : stored) lines.push_back(decoder.Decode(line));
    return lines;
}

// A single blank stays as it is, 2 to 26 blanks become one byte of that value, and 27 to 255
// become 27 and a count. So 28 blanks and a line end give 27, 28, 28, and 256 blanks give 27, 255
// and one plain blank. A byte 1 ends the text, and what follows it is ignored.
TEST(RecordText, ConvertsBothWays) {
    const std::pair<std::string, std::string> cases[] = {
        {"a b", "a b"},
        {"a  b\r\nc", Bytes({'a', 2, 'b', 28, 'c'})},
        {std::string(26, ' '), Bytes({26})},
        {std::string(27, ' '), Bytes({27, 27})},
        {std::string(28, ' ') + "\r\n", Bytes({27, 28, 28})},
        {std::string(256, ' '), Bytes({27, 255, ' '})},
    };
    for (const auto& [plain, stored] : cases) {
        EXPECT_EQ(TextToRecordText(plain), stored);
        EXPECT_EQ(RecordTextToText(stored + "\1\1junk"), plain);
    }
}

// The first 28 is the count that belongs to the 27 before it, the second ends a line, and the
// third lies beyond the 1 that ends the text. FindRecordLine thus gives 3 for the end of the first
// line and 5 for the end of the text; the first three bytes cover 1 + 28 = 29 columns.
TEST(RecordText, ACountOfBlanksIsNoLineEnd) {
    const std::string text = Bytes({'a', 27, 28, 28, 'b', 1, 28});
    EXPECT_EQ(CountRecordLines(text), 2);
    EXPECT_EQ(CountRecordLines(""), 0);
    EXPECT_EQ(FindRecordLine(text, 1), 3u);
    EXPECT_EQ(FindRecordLine(text, 2), 5u);
    EXPECT_EQ(CountColumns(text.substr(0, 3)), 29);
}

// Long runs of characters are passed over a block at a time: a code must be seen wherever it falls.
TEST(RecordText, FindsACodeAtEveryOffsetOfALongLine) {
    for (size_t at = 0; at <= 40; ++at) {
        const std::string before(at, 'x'), after(40 - at, 'y');
        const std::string broken = before + Bytes({28}) + after, blanks = before + Bytes({27, 30}) + after;
        EXPECT_EQ(RecordTextToText(broken), before + "\r\n" + after) << at;
        EXPECT_EQ(RecordTextToText(blanks), before + std::string(30, ' ') + after) << at;
        EXPECT_EQ(RecordTextToText(before + Bytes({1}) + after), before) << at;
        EXPECT_EQ(FindRecordLine(broken, 1), at);
        EXPECT_EQ(FindRecordLine(broken, 2), broken.size());
        EXPECT_EQ(FindRecordLine(blanks + Bytes({28}) + after, 1), blanks.size());
        // A 0 ends the text as a 1 does, so the 28 further on is not reached.
        EXPECT_EQ(FindRecordLine(before + Bytes({0}) + broken, 1), at);
    }
}

// As a character 0x81 is converted, but after 27 it is a count and stays. A 255 becomes 0xA0
// between two characters, and a plain blank at the start of the text or next to a blank.
TEST(RecordText, ConvertsTheDosCharacterSet) {
    EXPECT_EQ(OemRecordToAnsi(Bytes({255, 0x81, 255, 'b', 255, ' ', 27, 0x81, 'x', 247})),
              Bytes({' ', 0xFC, 0xA0, 'b', ' ', ' ', 27, 0x81, 'x', 0xA7}));
}

TEST(LineCodec, EveryFieldHasItsPlace) {
    // The bytes stand in the groups they make.
    // clang-format off
    const ParagraphFormat format{2, 12, 5, 7, 1, 0, 1, 0, kSubscript, 1, Alignment::kCenter, LineSpacing::kDouble,
                                 3, 4, 80, kFormatsStored | kComputedPageBreak};
    const std::vector<WorkingLine> lines{
        {"\x1F" "a", {{0, kPicture, 1}, {1, kItemEnd, 2}}, {{9, TabType::kRight}}, format, "m  n"}};
    const DocumentSettings settings{{1, 2, 3, 4}, true, "h\r\ni", "f", {0, 0x1234}, {0x0500}, {0, 0x0600}};
    // Addresses go low byte first, so picture 0x1234 is 0x34, 0x12, 0, 0. Texts inside the groups
    // use the codes of record text and end with 0: "m  n" is m, 2, n, 0.
    const std::string groups = Bytes({
        0x3D, 0x15, 2, 12, 5,                                     // style, font, size, colour
        0xFF, 3, 80, 0x43, 1, 9, 4, 0x10, 1, 0x34, 0x12, 0, 0, 0,  // indents, layout, tabs, flags, pictures, picture
        0xFD, 3, 4, 1, 2, 1, 1, 0, 5, 0, 0,                       // margins, landscape, objects
        0xFC, 'h', 28, 'i', 0, 'f', 0, 4, 'm', 2, 'n', 0, 7, 0, 6, 0, 0,  // page texts, indent, bookmark, ground, link
    });
    // clang-format on
    const RecordBuilder record = Encode(lines, settings);
    // The 0x1F that holds the picture's place is stored as a blank, and decoding puts it back from
    // the groups.
    EXPECT_EQ(record.text, " a");
    EXPECT_EQ(record.groups, groups);

    LineDecoder decoder = Decoder();
    EXPECT_EQ(Describe(Decode(" a", groups, decoder)[0]), Describe(lines[0]));
    EXPECT_EQ(decoder.settings().margins, settings.margins);
    EXPECT_EQ(decoder.settings().pageHeader, settings.pageHeader);
    EXPECT_EQ(decoder.settings().pictures, AddressTable{0x1234});
    EXPECT_TRUE(decoder.formatsStored() && decoder.settings().landscape && !decoder.damaged());
}

TEST(LineCodec, StoresOnlyChangesAndBlanksStopAtThem) {
    ParagraphFormat bold = kPlain;
    bold.bold = 1;
    const RecordBuilder record = Encode({{"a     ", {{3, kBold, 1}}, {}, kPlain},
                                         {"same", {}, {}, bold},
                                         {"  \t  ", {{2, kBold, 0}, {2, kTab, 1}, {3, kItemEnd, 1}}, {}, bold}});
    // The five blanks after the a are split at column 3, where bold begins: 2 blanks fill columns
    // 1 and 2, and 3 follow. The tab is a blank of its own between two pairs, not part of one run
    // of five.
    EXPECT_EQ(record.text, Bytes({'a', 2, 3, 28, 's', 'a', 'm', 'e', 28, 2, ' ', 2}));
    // The middle line adds no bytes: it starts bold, which is how the first line ended.
    EXPECT_EQ(record.groups, Bytes({0x60, 3, 0x01, 0xE2, 2, 2, 0x40, 1}));
}

// No run closes the link that begins at column 3, so the decoder must drop it at the line's end,
// or it would run on into the second line.
TEST(LineCodec, ALinkThatReachesTheEndOfItsLineEndsThere) {
    const RecordBuilder record =
        Encode({{"to here", {{3, kLink, 1}}, {}, kPlain}, {"plain", {}, {}, kPlain}}, {.links = {0, 700}});
    LineDecoder decoder = Decoder();
    const std::vector<WorkingLine> lines = Decode(record.text, record.groups, decoder);
    EXPECT_EQ(FormatAt(lines[0], 4).link, 1);
    EXPECT_EQ(lines[1].format.link, 0);
}

// A style byte replaces the whole style, so the one at column 2 gives two runs, bold off and
// subscript on, while at column 3 just the script differs. The size of 200 is cut to 127, which
// does not count as damage.
TEST(LineCodec, ChangeGroupsGiveOneRunForEachAttributeThatChanges) {
    // Line-start style bold and superscript, then at column 2 a style byte of subscript alone, at column 3 none at all,
    // and at column 4 a point size beyond the limit.
    const std::string groups = Bytes({0x20, 0x21, 0x60, 2, 0x10, 0x60, 3, 0x40, 0x48, 4, 200});
    LineDecoder decoder = Decoder();
    const WorkingLine line = Decode("abcdef", groups, decoder)[0];
    EXPECT_EQ(line.format.bold, 1);
    EXPECT_EQ(line.format.script, kSuperscript);
    EXPECT_THAT(line.runs, testing::ElementsAre(AttributeRun{2, kBold, 0}, AttributeRun{2, kScript, kSubscript},
                                                AttributeRun{3, kScript, kNoScript}, AttributeRun{4, kSize, 127}));
    EXPECT_FALSE(decoder.damaged());
}

TEST(LineCodec, DamageIsCutAndNoted) {
    // The first case makes 255 + 1 = 256 columns, the second names font 3, which Decoder does not
    // know, and the third has 13 tab stops of two bytes each.
    const std::pair<std::string, std::string> cases[] = {
        {Bytes({27, 255, 'x'}), ""},
        {"unknown font", Bytes({0x10, 3})},
        {"13 tab stops", Bytes({0x01, 0x10, 13}) + std::string(26, 2)},
    };
    for (const auto& [text, groups] : cases) {
        LineDecoder decoder = Decoder();
        const WorkingLine line = Decode(text, groups, decoder)[0];
        EXPECT_TRUE(decoder.damaged()) << text;
        EXPECT_TRUE(line.Length() <= kMaxLineLength && line.tabs.size() <= kMaxTabStops);
    }
    // A false result still leaves both lines in the list, the first with its one sound group.
    std::vector<RecordLine> lines;
    // clang-format off
    EXPECT_FALSE(SplitRecordLines("a\x1C" "b", Bytes({0x20, 1, 0x81, 1, 0x04, 200}), lines));
    // clang-format on
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].groups.size(), 1u);
}

TEST(LineCodec, AnyBytesDecodeToSoundLines) {
    LineDice dice(3);
    for (int round = 0; round < 5000; ++round) {
        std::string groups(dice.Below(40), '\0');
        // About half of the bytes stay below 4, so that small columns and counts, which fit lines
        // of three characters, come up often.
        for (char& c : groups) c = static_cast<char>(dice.Below(dice.OneIn(2) ? 256 : 4));
        LineDecoder decoder = Decoder();
        for (const WorkingLine& line : Decode("one\x1Ctwo", groups, decoder))
            for (const AttributeRun& run : line.runs) ASSERT_LE(run.column, line.Length());
    }
}

// Packs one record after another, dropping the lines that the last one took. A record of 0 lines
// would keep the loop from ending.
std::vector<int> LinesPerRecord(std::vector<size_t> lengths, size_t capacity = kMaxRecordBody) {
    std::vector<RecordLine> lines;
    for (const size_t length : lengths) lines.push_back({std::string(length, 'x')});
    std::vector<int> counts;
    for (std::span<const RecordLine> rest = lines; !rest.empty(); rest = rest.subspan(counts.back()))
        counts.push_back(PackRecord(rest, capacity).value().lineCount);
    return counts;
}

TEST(RecordPacker, NoEmptyLineGetsARecordToItself) {
    using Counts = std::vector<int>;
    EXPECT_EQ(LinesPerRecord({0}), Counts{1});
    EXPECT_EQ(LinesPerRecord(std::vector<size_t>(255, 1)), (Counts{254, 1}));
    // The first record could hold 254 lines, as above, but the line left over would be empty, so
    // it gives up one more to go with it.
    EXPECT_EQ(LinesPerRecord(std::vector<size_t>(255, 0)), (Counts{253, 2}));
    // The first two lines have 297 characters and fit in 300, but the empty third would then stand
    // alone, so the second moves on with it.
    EXPECT_EQ(LinesPerRecord({149, 148, 0}, 300), (Counts{1, 2}));
    // The empty first line is not closed off by itself, although the line that joins it is longer
    // than the capacity asked for.
    EXPECT_EQ(LinesPerRecord({0, 250}, 200), Counts{2});
    EXPECT_FALSE(PackRecord(std::vector<RecordLine>{{std::string(1619, 'x')}}, kMaxRecordBody));
}

}  // namespace
