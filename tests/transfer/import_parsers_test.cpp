/*
 * Feeds small samples, most of them built in memory, to the import parsers and the format
 * recognizer, and compares the result with text written out in full. Scan, ScanInPieces, Rows,
 * FirstRecord and Cim each run one parser and turn what it yields into plain strings, so that a
 * case is just an input and its expected output. Towards the end, damaged files go through the
 * parsers to show that they stop.
 */
#include <gmock/gmock.h>

#include "store/file/file_header.h"
#include "support/temp_dir.h"
#include "transfer/convert/recognizer.h"
#include "transfer/import/parsers/cim_file.h"
#include "transfer/import/parsers/dbase_table.h"
#include "transfer/import/parsers/delimited_rows.h"
#include "transfer/import/parsers/fixed_records.h"
#include "transfer/import/parsers/line_fit.h"
#include "transfer/import/parsers/plain_text.h"
#include "transfer/import/parsers/text_scanner.h"
#include "transfer/import/parsers/wp_prefix.h"
#include "transfer/import/parsers/wp_text.h"
#include "transfer/import/text_reader.h"
#include "transfer/import_samples.h"

namespace {

using namespace samples;
using testing::ElementsAre;
using testing::HasSubstr;
using Strings = std::vector<std::string>;

TEST(ImportText, DecodesUnicodeAndOtherwiseTheLegacySet) {
    // The same word as UTF-8 with and without a mark, as UTF-16 in both byte orders, and in the
    // DOS set, where \x82 is \xE9. A final \x1A is dropped. The literals are split because a hex
    // escape would swallow the "c" behind it.
    for (const std::string& bytes : {"caf\xC3\xA9"s,
                                     "\xEF\xBB\xBF"
                                     "caf\xC3\xA9\x1A"s,
                                     "\xFF\xFE"
                                     "c\0a\0f\0\xE9\0"s,
                                     "\xFE\xFF\0c\0a\0f\0\xE9"s, "caf\x82"s})
        EXPECT_EQ(DecodeImportText(bytes, LegacyCharset::kDos), "caf\xE9");
    EXPECT_EQ(DecodeImportText("caf\xE9", LegacyCharset::kWindows), "caf\xE9");
    // The three bytes are the single character "fi" as a ligature. With one column for each
    // character it shrinks to "f", and what follows keeps its column.
    EXPECT_EQ(DecodeImportText("\xEF\xAC\x81x", LegacyCharset::kWindows, Spelling::kOneColumn), "fx");
}

// A file read through windows too small for a character of four bytes, or for a pair of UTF-16 units, decodes as the
// whole does, says where the same characters went missing, and its end says the same of its NULs.
TEST(ImportText, DecodesWindowByWindowAsAWhole) {
    for (const std::string& bytes :
         {"ab\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80x\xE2\x98\x83\xC3\xA9\x1A"s,
          "\xEF\xBB\xBF\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\x1A"s,
          "\xFF\xFE"
          "a\0=\xD8\0\xDE\xE9\0\xAC\x20\x1A\0"s,
          "\xFE\xFF\0a\xD8=\xDE\0\0\xE9\x20\xAC\0\0"s, "abcdefghijklmnopqrstuvw\x82x\xC3"s, "plain\r\ntext\0\0"s}) {
        const File file = File::Open(MakeFile(TempPath("windows.txt"), bytes), Access::kRead);
        // Starting at one byte, the windows cut the text within every character and line end.
        // `unheld` gathers over all pieces, so its positions count from the start of the text.
        for (size_t window = 1; window <= bytes.size(); ++window) {
            ImportTextReader reader(file, LegacyCharset::kDos, window);
            std::vector<size_t> unheld;
            std::string text;
            while (const std::optional<std::string> piece = reader.Next(unheld)) text += *piece;
            std::vector<size_t> wholeUnheld;
            const std::string whole = DecodeImportText(bytes, LegacyCharset::kDos, wholeUnheld);
            EXPECT_EQ(text, whole) << bytes << " in windows of " << window;
            EXPECT_EQ(unheld, wholeUnheld) << bytes << " in windows of " << window;
            // Which tells how NULs part the text.
            EXPECT_EQ(reader.End().ends_with("\0\0"s), whole.ends_with("\0\0"s)) << bytes;
            EXPECT_EQ(reader.End().ends_with('\0'), whole.ends_with('\0')) << bytes;
        }
    }
}

// "/" for a line's end, "|" for a document's, "~" for a record's.
std::string Scan(std::string_view text, const DocumentDelimiter& delimiter) {
    // The value of `end` picks the sign, so the signs must stand in the order of the enum.
    std::string shown;
    TextScanner scanner(text, delimiter);
    while (const auto piece = scanner.Next()) shown.append(piece->text) += "/~|+"[piece->end];
    return shown;
}

// The same, with the text handed over in pieces of `size`.
std::string ScanInPieces(std::string_view text, const DocumentDelimiter& delimiter, size_t size) {
    std::string shown;
    // The scanner gets the last two bytes beforehand, since they decide what a NUL means: if the
    // text ends in two, a single one ends a record, otherwise it ends a document. The minimum
    // covers texts shorter than that.
    TextScanner scanner(delimiter, text.substr(text.size() - std::min<size_t>(text.size(), 2)));
    for (size_t given = 0;;) {
        const auto piece = scanner.Next();
        if (piece) shown.append(piece->text) += "/~|+"[piece->end];
        else if (!scanner.NeedsMore()) return shown;
        else {
            // The flag tells the scanner that no text follows. It must not ask again after that,
            // as substr throws once `given` is past the end.
            scanner.Append(text.substr(given, size), given + size >= text.size());
            given += size;
        }
    }
}

TEST(ImportText, CutsAtLineEndsDelimitersAndNuls) {
    using D = DocumentDelimiter;
    // A run of blank lines is one delimiter, whichever line ends the file uses. A form feed stays
    // text unless it is the delimiter. "###" matches at its first chance, so the fourth # of
    // "####" opens the next document. A delimiter with line ends in it also matches bare \n, but
    // not the final "--", which has no line end.
    const struct {
        std::string text;
        D delimiter;
        const char* shown;
    } cases[]{
        {"a\r\nb\r\n\r\n\r\nc", {D::kBlankLine}, "a/b|c|"},
        {"a\nb\n\nc", {D::kBlankLine}, "a/b|c|"},
        {"a\rb\r\rc", {D::kBlankLine}, "a/b|c|"},
        {"a\n\rb\n\nc\f\n", {}, "a/b//c\f/|"},
        {"a\fb", {D::kPageBreak}, "a|b|"},
        {"a####b##", {D::kString, "###"}, "a|####b##|"},
        {"a\n--\nb\r\n--\r\nc--", {D::kString, "\r\n--\r\n", true}, "a|b|c--|"},
        {"a\0b\0\0c\0\0"s, {}, "a~b|c||"},
        {"a\0b\0"s, {}, "a|b||"},
    };
    for (const auto& [text, delimiter, shown] : cases) {
        EXPECT_EQ(Scan(text, delimiter), shown);
        for (size_t size = 1; size <= text.size(); ++size)
            EXPECT_EQ(ScanInPieces(text, delimiter, size), shown) << text << " in pieces of " << size;
    }
}

TEST(ImportText, KnowsLexisHeaders) {
    for (const char* line : {"  LEVEL 1 - 12 OF 40 STORIES", "LEVEL 2 - 7 of 9", "LEVEL 2 - 7 OF 9 CASES"})
        EXPECT_TRUE(IsLexisHeaderLine(line)) << line;
    // LEVEL must be in capitals and the counts must be numbers. The last word may be missing, but
    // not be an unknown one.
    for (const char* line :
         {"LEVEL", "level 1 - 2 OF 3", "LEVELS 1 - 2 OF 3", "LEVEL 1 - x OF 3", "LEVEL 1 - 2 OF 3 DOGS"})
        EXPECT_FALSE(IsLexisHeaderLine(line)) << line;
}

TEST(ImportText, FitsLines) {
    LineFit fit;
    fit.widths.fill(10);
    // Tab stops lie 5 columns apart: "ab" is filled up to 5, "c" ends at 6, and two tabs lead to
    // 10 and 15.
    EXPECT_EQ(fit.ExpandTabs("ab\tc\t\td"), "ab   c         d");
    EXPECT_EQ(fit.FirstLineLength(std::string(300, 'x')), 254u);
    fit.wrapWidth = 55;
    // At 10 a character, the sixth passes the width of 55. A line breaks behind its last blank,
    // here at 3; a word without one is cut at 6. Blanks may hang over the edge, so 5 letters and 6
    // blanks make 11.
    EXPECT_EQ(fit.FirstLineLength("ab cdefgh"), 3u);
    EXPECT_EQ(fit.FirstLineLength("abcdefghi"), 6u);
    EXPECT_EQ(fit.FirstLineLength("abcde      "), 11u);
    // A field's value: a wide word goes on to its blank, or fills the line.
    fit.breakWideWords = false;
    EXPECT_EQ(fit.FirstLineLength("ab cdefgh"), 3u);
    EXPECT_EQ(fit.FirstLineLength("abcdefghi j"), 10u);
    EXPECT_EQ(fit.FirstLineLength(std::string(300, 'x')), 254u);
}

std::vector<Strings> Rows(std::string_view text, char separator = ',') {
    std::vector<Strings> rows;
    Strings values;
    for (DelimitedRows reader(text, separator); reader.Next(values);) rows.push_back(values);
    return rows;
}

TEST(ImportDelimited, DecidesQuotingForEachValue) {
    // Within quotes a separator is text, a doubled quote is one quote and a line end becomes a
    // blank. Empty lines give no row. The quote of "open is never properly closed, so it stays as
    // text and the comma parts the values.
    const std::pair<const char*, std::vector<Strings>> cases[]{
        {"Ann,\"Rome, Italy\",1\n\"a\",1", {{"Ann", "Rome, Italy", "1"}, {"a", "1"}}},
        {",b,\r\n\r\n\"\",\"\"\"x\"\"\",\"a\"\",b\"\r\n", {{"", "b", ""}, {"", "\"x\"", "a\",b"}}},
        {"\"a\r\nb\",c\x01 d  \n", {{"a b", "c  d"}}},
        {"\"open,1\n\"b\",5\" nail", {{"\"open", "1"}, {"b", "5\" nail"}}},
    };
    for (const auto& [text, rows] : cases) EXPECT_EQ(Rows(text), rows) << text;
    EXPECT_THAT(Rows("\t\"a\"\tb,c\n\"x\ny\"\t\"t\tab\"\t\"\"\"hi\"\"\"\t5\" nail\n", '\t'),
                ElementsAre(Strings{"", "a", "b,c"}, Strings{"x y", "t ab", "\"hi\"", "5\" nail"}));
}

TEST(ImportFixed, ProposesFieldsAndCountsTheGaps) {
    // Two blanks part fields, one does not, and only the first line counts. Brackets in the data
    // turn into parentheses, since brackets mark the fields.
    EXPECT_EQ(BuildFixedSample("AB  CD EF  GH\r\nx"), "[AB  ][CD EF  ][GH]");
    EXPECT_EQ(BuildFixedSample("a[1] b"), "[a(1) b]");
    // Columns are counted without the brackets, so CD starts at 5. A field left open runs to the
    // end.
    EXPECT_THAT(ParseFixedSample("x[AB]  [CD]e[F"),
                ElementsAre(MarkedField{1, "AB"}, MarkedField{5, "CD"}, MarkedField{8, "F"}));
}

Strings FirstRecord(const std::string& file, const MemoFile& memos = {}, const DbaseStyle& style = {}) {
    Strings lines;
    DbaseTable(file).Next(memos, style, lines);
    return lines;
}

TEST(ImportDbase, WritesValuesInTheFilesStyle) {
    // The * marks a deleted record, which is passed over. Control characters become blanks, the
    // line end within the value starts a new line, and the style swaps comma and point.
    const std::string file = DbaseFile(3, {{"N", 'C', 6}, {"D", 'D', 8}, {"P", 'N', 8}},
                                       {"*gone  199403151,234.50", " \x82\x01\x1B\r\nb199403151,234.50"});
    EXPECT_THAT(FirstRecord(file, {}, {':', '.', header::kDayMonthYear, ',', '.'}),
                ElementsAre("N: \xE9  ", "b", "D: 15.03.94", "P: 1.234,50"));
}

TEST(ImportDbase, ReadsEachKindOfMemoFile) {
    const std::string file = DbaseFile('\x83', {{"M", 'M', 10}, {"E", 'M', 10}}, {"          1          "});
    const std::string text = "a\x8D\nb\r\nc";
    // `size` must not be less than the length of `head`, or the subtraction wraps round.
    const auto padded = [](std::string head, size_t size) { return head.append(size - head.size(), '\0'); };
    // Each file has the text in block 1, and "junk" must stay out. The first ends it with \x1A;
    // the second states 15 bytes, 8 of them its own header; the third states the 7 of the text
    // alone.
    const std::pair<std::string, MemoFile::Kind> memos[]{
        {padded("", 512) + text + "\x1Ajunk", MemoFile::kDbt},
        {padded(padded("", 18) + "\x02\x01\x40", 64) + "\xFF\xFF\x08\0\x0F\0\0\0"s + text + "junk", MemoFile::kDbt},
        {padded(padded("", 7) + '\x40', 64) + "\0\0\0\x01\0\0\0\x07"s + text + "junk", MemoFile::kFpt}};
    for (const auto& [bytes, kind] : memos)
        EXPECT_THAT(FirstRecord(file, MemoFile(bytes, kind)), ElementsAre("M[ a b", "c]", "E[ ]"));
}

std::string Cim(const std::string& file) {
    const auto attachment = [](std::string_view name) { return "from " + std::string(name); };
    return ParseCimFile(file, {'[', '-', header::kYearMonthDay}, attachment).text;
}

TEST(ImportCompuServe, WritesEachKindOfItem) {
    EXPECT_EQ(Cim(CimMail(3, "p")),
              "To_#1[ Bob, 1,2]\nAdditional_To_#1[ Cy, 1,2]\nFrom[ Ann, 1,2]\nSubject[ Caf\xE9\n"
              "Create_Date[ 1995-3-5]   Create_Time[ 9:5:7]\nReceipt_Date[ 1995-5-4]   Receipt_Time[ 3:2:1]\n"
              "CC_Recipient_#1[ Di, 1,2]\nInformation2[ info]\nName2[ n]\nPathname2[ p]\n"
              "Message[ one\n\ntwo still\nthree@c\n]");
    // The path is cut to its last part, at either kind of slash, before the callback is asked for
    // the file.
    EXPECT_THAT(Cim(CimMail(4, "C:\\x\\../../etc/passwd")), HasSubstr("Message[ from passwd\n]"));
    EXPECT_THAT(Cim(CimHead(2) + CimMessageHead() +
                    Block(Skipped(16) + "\x03." + Counted("S") + Counted("V") + Skipped(9) + Counted("F") + '.') + "t"),
                HasSubstr("Replies[ 3]\nForum[ F]\nSection[ S]\nService[ V]\nMessage[ t\n]"));

    const std::string message = Block(Skipped(29) + Person("A") + Person("B") + ".\x02\0"s) + "hi";
    const std::string written = "To_#1[ B, 1,2]\nFrom[ A, 1,2]\nMessage[ hi\n]\n";
    EXPECT_EQ(
        Cim(CimHead(3) + Block('.' + Counted("V") + Skipped(4) + Counted("S") + Counted("F") + ".." + Counted("U")) +
            message + message),
        "Service[ V]\nSection[ S]\nForum[ F]\nSubject[ U\n\n" + written + written);
    // The stated length of 2 ends the article after "hi", whatever follows.
    EXPECT_EQ(
        Cim(CimHead(6) + Block(Skipped(10) + Counted("AP") + Counted("U") + "\x02\0\0\0"s) + Skipped(4) + "hi there"),
        "Wire_Service[ AP]\nSubject[ U\nArticle[ hi\n]");
}

TEST(ImportWordPerfect, ExpandsDateCodes) {
    // 6 is the weekday, 3 the month's name, 1 the day, 4 the year, and 8, 9 and 0 give the time. %
    // turns the day 5 into 05, and $ pads the hour with a blank, hence two blanks before 2:07.
    EXPECT_EQ(wp::ExpandDateCode("6, 3 1, 4 (%1 2 5) $8:9 0", {1995, 3, 5, 14, 7, 0, 0}),
              "Sunday, March 5, 1995 (05 Mar 95)  2:07 pm");
}

TEST(ImportParsers, EndOnEveryTruncatedOrChangedFile) {
    const std::string memo = std::string(512, '\0') + "memo\x1A";
    for (const std::string& sound :
         {CimMail(4, "p"), DbaseFile('\x83', {{"M", 'M', 10}, {"D", 'D', 8}}, {"          119940315"}),
          WpFile("a" + WpCode('\xD0', 4, Skipped(200)) + "\xC0\x01\x04\xC0")}) {
        for (size_t at = 0; at < sound.size(); ++at) {
            // At every offset the file is cut off, or one byte becomes \xFF or 0, which hits
            // lengths and counts too. Every parser gets every file, also those of other formats.
            for (const std::string& bytes : {sound.substr(0, at), std::string(sound).replace(at, 1, 1, '\xFF'),
                                             std::string(sound).replace(at, 1, 1, '\0')}) {
                RecognizeFormat(bytes);
                // The bound catches a damaged count that makes the parser write on and on.
                EXPECT_LT(Cim(bytes).size(), 20 * sound.size());
                FirstRecord(bytes, MemoFile(memo, MemoFile::kDbt));
                MemoFile(bytes, MemoFile::kFpt).Read(1);
                for (wp::TextParser text(wp::ParsePrefix(bytes).text); text.Next();) {
                }
            }
        }
    }
}

TEST(Recognizer, GoesBySignature) {
    using enum FormatIndex;
    // Text may hold NULs. A zip archive counts as a workbook only by the names inside it.
    const std::pair<std::string, std::optional<FormatIndex>> cases[]{{"0,1\r\n2,3\r\n4,5\r\n6,7\r\n8,9", kText},
                                                                     {"a\0b\0\0"s, kText},
                                                                     {"{\\rtf1}", kRtf},
                                                                     {CimHead(5), kCompuServe},
                                                                     {WpFile(""), kWordPerfect5},
                                                                     {DbaseFile(3, {{"A", 'C', 1}}, {" a"}), kDbase},
                                                                     {"PK\x03\x04 xl/workbook.xml", kExcel},
                                                                     {"PK\x03\x04 photo.png", {}},
                                                                     {std::string(99, '\x01'), {}}};
    for (const auto& [bytes, format] : cases) EXPECT_EQ(RecognizeFormat(bytes), format) << bytes;
    EXPECT_TRUE(IsDocumentFile("KAVREL\0\x33"s));
    EXPECT_FALSE(IsDocumentFile("Kavrel is a database."));
}

}  // namespace
