/*
 * Imports files of each format the way a user does, through the dialogs, and compares the
 * documents that come out. Run writes the bytes to a temporary file and plays a script that picks
 * format and file and answers what follows; Documents then reads all texts back from the store. A
 * test often calls Run several times on one open file: earlier documents stay, and the place of
 * new ones depends on the header and on the document in view. Delimiter and position must
 * therefore be set before the run they are meant for.
 */
#include <fmt/format.h>

#include <random>

#include "base/text.h"
#include "shell/font_table.h"
#include "store/file/chains.h"
#include "store/file/header_update.h"
#include "store/lines/document_state.h"
#include "store/lines/load_document.h"
#include "store/lines/navigation.h"
#include "support/temp_dir.h"
#include "support/user.h"
#include "transfer/import/chosen_files.h"
#include "transfer/import/delimiter.h"
#include "transfer/import/form_fields.h"
#include "transfer/import_samples.h"
#include "transfer/open_document.h"

namespace {

using namespace samples;
using enum FormatIndex;
using testing::ElementsAre;

class Import : public OpenDocument {
  protected:
    // Through the dialogs; `steps` follow the Open dialog's OK and must lead to the progress dialog's end.
    static void Run(FormatIndex format, std::string_view bytes,
                    std::string_view steps = "expect dialog \"Import Completed\"") {
        // The path is the same for each run, so a later script can name this file again and gets
        // the bytes of the last run.
        Drive(fmt::format("command 1800\nselect 1136 {}\nset 1152 {}\npress 1\n{}\npress 2", PositionOfFormat(format),
                          MakeFile(TempPath("source"), bytes).string(), steps));
    }

    static void PlaceAt(uint8_t position) {
        ChangeFileHeader([=](FileHeader& file) { file.importPosition = position; });
    }

    // Also checks the count and the links backwards.
    static Texts Documents() {
        Texts documents;
        for (bool more = GoToFirstDocument(); more; more = NextDocument()) {
            LoadDocumentIntoView();
            documents.push_back(Text());
        }
        // A wrong back link makes this walk shorter or longer than the one forwards, which the
        // texts alone would not show.
        size_t backwards = 0;
        for (bool more = GoToLastDocument(); more; more = PreviousDocument()) ++backwards;
        EXPECT_EQ(backwards, documents.size());
        EXPECT_EQ(doc.header.liveDocuments, documents.size());
        // The walk has moved through the whole file. Tests that go on to import after or into the
        // current document count on the first one being in view.
        ShowFirstDocument();
        return documents;
    }
};

class ImportOfText : public Import, public testing::WithParamInterface<FormatIndex> {};
INSTANTIATE_TEST_SUITE_P(PlainAndFormatted, ImportOfText, testing::Values(kText, kFormattedText));

TEST_P(ImportOfText, GoesWhereTheSettingsSay) {
    StoreDocumentDelimiter({DocumentDelimiter::kBlankLine});
    Run(GetParam(), "1\n\n2\r\n\r\n3");
    EXPECT_EQ(Text(), "1");
    // No position has been set yet, and 4 and 5 are expected at the end, behind 3.
    Run(GetParam(), "4\n\n5");
    PlaceAt(header::kImportAfterCurrent);
    Run(GetParam(), "1a\n\n1b");
    PlaceAt(header::kImportIntoCurrent);
    // Nothing is cut here: the text goes on document 1 as a whole, and its blank line stays.
    Run(GetParam(), "x\n\ny");
    EXPECT_EQ(Text(), "1\nx\n\ny");
    // These commands leave 4 tagged, which is why 4a and 4b are expected right behind it and not
    // at the end.
    Drive("command 2640\ncommand 2620\ncommand 4200\ncommand 2630");
    PlaceAt(header::kImportAfterTagged);
    Run(GetParam(), "4a\n\n4b");
    EXPECT_THAT(Documents(), ElementsAre("1\nx\n\ny", "1a", "1b", "2", "3", "4", "4a", "4b", "5"));
}

TEST_P(ImportOfText, KeepsEveryCharacterOfLongLinesAndDocuments) {
    // The first line has 4500 + 700 characters and the second 603; with 80,000 bytes of short
    // lines the text is expected to fill two documents.
    const std::string text = Repeated("word ", 900) + Repeated("u", 700) + "\n" + Repeated(" ", 600) + "\x1B\x01z\n" +
                             Repeated("line\n", 16000);
    // Wrapping and the cut between documents may change blanks and line ends, so only the other
    // characters are compared.
    const auto letters = [](std::string all) {
        std::erase_if(all, [](char c) { return c <= ' '; });
        return all;
    };
    Run(GetParam(), text);
    const Texts documents = Documents();
    ASSERT_EQ(documents.size(), 2u);
    // EXPECT_TRUE around the comparison keeps a failure from printing both texts, each of tens of
    // thousands of characters.
    EXPECT_TRUE(letters(documents[0] + documents[1]) == letters(text));
}

// A table's first row may go on the current document, but the others are documents of their own behind it.
TEST_F(Import, AppendsOnlyATablesFirstRow) {
    StoreDocumentDelimiter({DocumentDelimiter::kBlankLine});
    Run(kText, "1\n\n2");
    PlaceAt(header::kImportIntoCurrent);
    for (const FormatIndex format : {kCommaSeparated, kFixedPosition}) {
        const bool comma = format == kCommaSeparated;
        // The fixed format needs its columns marked as [a][b] before the fields can be named; the
        // comma format finds them by itself.
        const std::string fields = comma ? "" : "press 6\npress 7\nset 107 [a][b]\npress 1\n";
        // The count is 1 for two rows, because the row that goes on the current document is not an
        // added one. After both formats document 1 therefore holds two first rows.
        Run(format, comma ? "a,b\nc,d" : "ab\ncd",
            fields +
                "open 102 0\nset 101 N\npress 1\nopen 102 1\nset 101 M\npress 1\npress 1\nexpect control 103 \"1\"");
    }
    EXPECT_THAT(Documents(), ElementsAre("1\nN[ a ]\nM[ b ]\nN[ a ]\nM[ b ]", "N[ c ]\nM[ d ]", "N[ c ]\nM[ d ]", "2"));
}

TEST_F(Import, StoresManyDocumentsInOrderAndSurvivesAFullDisk) {
    StoreDocumentDelimiter({DocumentDelimiter::kPageBreak});
    Run(kText, "first\flast");
    PlaceAt(header::kImportAfterCurrent);
    Texts expected{"first"};
    std::string text;
    // Each text ends in a page break, also the last, and the nothing behind that break must not
    // become a document.
    for (int n = 0; n < 400; ++n)
        text += expected.emplace_back(std::to_string(n) + Repeated("\nsome more text on a line", 90)) + '\f';
    expected.push_back("last");
    Run(kText, text);
    EXPECT_TRUE(Documents() == expected);

    // The script imports the file left by the Run above once more, now with a disk that fills up.
    // It lifts the fault itself, before Documents walks the file.
    Drive(
        "command 1800\nset 1152 source\nfault full 4\npress 1\ncontains box disk\npress 1\nexpect box \"Import "
        "Aborted\"\npress 1\npress 2\nfault none 0");
    // Imports still go behind the first document, so whatever the failed one stored lies in front
    // of "last", and the chain must still lead there.
    EXPECT_EQ(Documents().back(), "last");
}

TEST_F(Import, CutsByLinesAndAtLexisHeadersAndDosSeparators) {
    StoreDocumentDelimiter({.kind = DocumentDelimiter::kLineCount, .lineLimit = 2});
    Run(kText, "a\r\nb\r\nc");
    // One zero byte ends a line and two end a document. Byte 82 hex is an e with an acute accent
    // in the DOS character set and becomes E9. The lines d, e and f stay together, although the
    // stored limit is two lines.
    Run(kDosText, "d\x82\0e\r\nf\0\0g\0\0"s);
    // These 22 lines are expected as one document: the limit that cut the first run does not apply
    // to this one.
    Run(kText, Repeated("h\n", 21) + "h");
    // A header line begins a document and stays in it, with or without a blank in front. What
    // stands before the first header becomes a document too.
    Run(kLexis, "cover\r\n\r\n LEVEL 1 - 1 OF 2 STORIES\r\ni\r\nLEVEL 1 - 2 OF 2 STORIES");
    Texts documents = Documents();
    // The runs add 2, 2, 1 and 3 documents.
    ASSERT_EQ(documents.size(), 8u);
    EXPECT_THAT(documents, ElementsAre("a\nb\n", "c", "d\xE9\ne\nf", "g", Repeated("h\n", 21) + "h", "cover\n",
                                       " LEVEL 1 - 1 OF 2 STORIES\ni", "LEVEL 1 - 2 OF 2 STORIES"));
}

// Records of a length, after leading bytes: a character is a column, and a line end inside a record is blanks.
TEST_F(Import, ReadsFixedRecordsColumnForColumn) {
    // Behind the 4 bytes of HEAD the first record has 10 characters but 12 bytes, as two of its
    // letters take two bytes each in UTF-8. The second is ab, two blanks for the line end, cd, two
    // blanks and xy, so columns of 6 and 4 give "ab  cd" and "  xy".
    Run(kFixedPosition, "HEADZo\xC3\xAB   K\xC3\xB6lnab\r\ncd  xy\x1A",
        "press 7\nset 101 10\npress 1\npress 6\nset 101 4\npress 1\n"
        "expect control 107 \"[Zo\xC3\xAB   ][K\xC3\xB6ln]\"\npress 1\n"
        "press 106\nset 101 A\npress 1\nselect 101 1\npress 106\nset 101 B\npress 1\npress 1\n"
        "expect dialog \"Import Completed\"");
    EXPECT_THAT(Documents(), ElementsAre("A[ Zo\xEB    ]\nB[ K\xF6ln ]", "A[ ab  cd ]\nB[   xy ]"));
}

TEST_F(Import, ReadsWordPerfectFormatting) {
    // The delimiter is looked for in the text that results, not in the bytes of the file: there
    // its hyphen is the code A9, and an attribute code stands between it and the second #.
    StoreDocumentDelimiter({DocumentDelimiter::kString, "#-#", true});
    const std::string font = WpCode('\xD1', 1, Skipped(25) + "\x01..\x58\x02" + Skipped(5));
    // The literals are split before "bold" and "end" because b and e are hexadecimal digits, which
    // the escape in front would swallow.
    Run(kWordPerfect5, WpFile("plain \xC3\x0C\xC3"
                              "bold\xC4\x0C\xC4\x0D\xC0\x1A\x01\xC0" +
                              font + "big\x0A" + "\xC2\x01" + Skipped(9) + "inset\xC6" + Skipped(5) +
                              "\x0A\x86mid\x0C"
                              "end#\xA9\xC3\x08\xC3#next"));
    // The code 0D has become a blank, and the four bytes from C0 to C0 one letter, C1 hex.
    EXPECT_EQ(Text(),
              "plain bold \xC1"
              "big\ninset\nmid\nend");
    EXPECT_EQ(GetFontEntry(FormatOf("plain").font).name, "Courier New");
    EXPECT_TRUE(FormatOf("bold").bold && !FormatOf("big").bold);
    EXPECT_EQ(GetFontEntry(FormatOf("big").font).name, "Arial");
    EXPECT_EQ(FormatOf("big").size, 12);
    EXPECT_EQ(FormatOf("inset").leftIndent, 8);
    // The indent of 8 must end with its own paragraph.
    EXPECT_EQ(FormatOf("mid").leftIndent, 0);
    EXPECT_EQ(FormatOf("mid").alignment, Alignment::kCenter);
    // The page break 0C is kept as a flag on the line in front of it, so "mid" has it and not
    // "end".
    EXPECT_TRUE(FormatOf("mid").flags & kHardPageBreak);
    EXPECT_EQ(FormatOf("end").alignment, Alignment::kLeft);
    EXPECT_EQ(Documents().back(), "next");
}

TEST_F(Import, SaysWhatIsWrongWithAFile) {
    const auto changed = [](std::string bytes, size_t at, char value) { return bytes.replace(at, 1, 1, value); };
    const auto cut = [](const std::string& bytes, size_t count) { return bytes.substr(0, bytes.size() - count); };
    // The table has 65 header bytes, two records of 5 and an end mark, 76 in all. Byte 10 is the
    // low half of the record length, byte 32 begins the field descriptor and byte 43 is the
    // field's type.
    const std::string table = DbaseFile(3, {{"A", 'C', 4}}, {" kept", " lost"});
    std::string farText = WpFile("text");
    // Bytes 4 to 7 say where the text begins, and this value lies far behind the end of the file.
    PutU32(&farText[4], 0xFFFFFF00);
    // Without its last 3 bytes the table keeps 8 behind the header, so the first record is whole
    // and comes in; cut to 68 bytes it keeps 3, and none does. The \\n in a message stays two
    // characters, because a real line end would end the line of the script.
    const std::tuple<FormatIndex, std::string, const char*> cases[]{
        {kText, "", "is empty"},
        {kDbase, changed(table, 0, 2), "Incorrect dBASE Version\\nThis table is of dBASE II"},
        {kDbase, changed(table, 15, 1), "This dBASE file is encrypted"},
        {kDbase, changed(table, 43, 'G'), "Cannot import this dBASE file\\nIts field A is of type G"},
        {kDbase, changed(changed(table, 0, 0x30), 43, 'I'), "version mark (30 hex) is not one that Kavrel knows"},
        {kDbase, DbaseFile(3, {{"D", 'D', 6}}, {" 940315"}), "Its field D is a date field of 6 bytes"},
        {kDbase, table.substr(0, 20), "The file ends inside its header"},
        {kDbase, table.substr(0, 40), "The file ends inside its header"},
        {kDbase, changed(table, 32, '\r'), "Its header (65 bytes long) holds no field descriptors"},
        {kDbase, changed(table, 10, 3), "Its record length (3 bytes) is less than its fields take (5 bytes)"},
        {kDbase, changed(table, 0, '\x83'), "Memo file not found"},
        {kDbase, cut(table, 3), "source is damaged or incomplete.\\nWhat could be read has been imported."},
        {kDbase, table.substr(0, 68), "source is damaged or incomplete.\\nNothing in it could be imported."},
        {kWordPerfect5, changed(WpFile("secret"), 12, 1), "source is Encrypted"},
        {kWordPerfect5, WpFile("half\xD0\x01\xFF"), "What could be read has been imported"},
        {kWordPerfect5, farText, "Nothing in it could be imported"},
        {kWordPerfect5, "\xFFWPC", "Nothing in it could be imported"},
    };
    // Two of the cases expect part of the file to come in and a count of 1. Their documents,
    // "kept" and "half", stay and are checked at the end.
    for (const auto& [format, bytes, message] : cases)
        Run(format, bytes,
            fmt::format("contains box {}\npress 1\nexpect box \"Import Aborted\"\npress 1\nexpect control 103 \"{}\"",
                        message, Contains(message, "What could be read") ? 1 : 0));
    // The 50 bytes are 22 of file head, 2 of block length, 12 fixed ones, 5 for the counted "Caf",
    // 8 for Ann and the byte in front of Bob. The sender is thus the last thing that can be read.
    Run(kCompuServe, CimMail(3, "p").substr(0, 50), "press 1\ncontains box damaged\npress 1\npress 1");
    Run(kRtf, "plain words", "select 101 8\npress 1\ncontains box is NOT an RTF file.\npress 1\npress 1");
    // Fields are read from the first file before anything is imported: an empty one is said once, and nothing opens.
    Drive(
        fmt::format("command 1800\nselect 1136 {}\nset 1152 {}\npress 1\ncontains box source is empty.\npress 1\n"
                    "expect box null\nexpect dialog null",
                    PositionOfFormat(kCommaSeparated), MakeFile(TempPath("source"), "").string()));

    // The table is sound, but its memo file is not, and that is the file named.
    MakeFile(TempPath("source.dbt"), "short");
    // The memo file may exist only from here on: the case above with version mark 83 hex expects
    // that none is found.
    Run(kDbase, DbaseFile('\x83', {{"A", 'C', 4}, {"M", 'M', 10}}, {" memo         1"}),
        "contains box source.dbt is damaged or incomplete.\\nWhat could be read\npress 1\npress 1");
    EXPECT_THAT(Documents(), ElementsAre("A[ kept", "half", testing::HasSubstr("From[ Ann"), "A[ memo\nM[ ]"));
}

// What came in before the cut stays, and the user hears how much that was.
TEST_F(Import, SaysThatAFileCutShortCameInOnlyInPart) {
    StoreDocumentDelimiter({DocumentDelimiter::kPageBreak});
    // Only the first column gets a name, so b and d appear in no document.
    const std::string oneField = "open 102 0\nset 101 N\npress 1\npress 1\n";
    // The number is the count of documents that come in. The quote that is not closed is kept as
    // text, and its row still ends at the line end. Ten characters in records of 4 give abcd, efgh
    // and a short ij.
    const std::tuple<FormatIndex, std::string, std::string, int> cases[]{
        {kRtf, R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0 one\par\page two\par\page th)", "", 3},
        {kRtf, R"({\rtf1\ansi{\fonttbl{\f0 Ari)", "", 0},
        {kCommaSeparated, "a,b\n\"c,d\ne", oneField, 3},
        {kFixedPosition, "abcdefghij", "press 7\nset 101 4\npress 1\npress 7\nset 107 [abcd]\npress 1\n" + oneField, 3},
    };
    for (const auto& [format, bytes, steps, count] : cases)
        Run(format, bytes,
            fmt::format("{}contains box source is damaged or incomplete.\\n{}\npress 1\nexpect box \"Import "
                        "Aborted\"\npress 1\nexpect control 103 \"{}\"",
                        steps, count > 0 ? "What could be read has been imported." : "Nothing in it could be imported.",
                        count));
    EXPECT_THAT(Documents(),
                ElementsAre("one", "two", "th", "N[ a ]", "N[ \"c ]", "N[ e ]", "N[ abcd ]", "N[ efgh ]", "N[ ij ]"));
}

// More fields than one record of the entry form holds, each with a value that the line must wrap.
TEST_F(Import, GivesAWideTableAllItsFieldsAndAnEntryFormOfThemAll) {
    std::vector<DbaseField> fields;
    std::string record = " ";
    Texts names, lines;
    for (int n = 0; n < 160; ++n) {
        // The values run from 120 bytes ("v0 " 40 times) to 200 ("v159 "), so each length still
        // fits the single byte in its descriptor.
        const std::string name = fmt::format("FIELD_{:04}", n), value = Repeated(fmt::format("v{} ", n), 40);
        fields.push_back({name, 'C', static_cast<char>(value.size())});
        record += value;
        names.push_back(name + '[');
        lines.push_back(names.back() + ' ' + value);
    }
    Run(kDbase, DbaseFile(3, fields, {record}));
    EXPECT_EQ(ReadFormFieldNames(), names);
    std::string expected;
    for (const std::string& line : lines) expected += line + '\n';
    expected.pop_back();
    // Wrapping may put a line end where a blank was, so the texts are compared word by word.
    const auto words = [](const std::string& text) {
        std::vector<std::string> all = Split(ReplaceAll(text, "\n", " "), ' ');
        std::erase(all, "");
        return all;
    };
    EXPECT_EQ(words(Documents().at(0)), words(expected));
}

// Of several files, an encrypted one is set aside for the second pass without a word, and the others come in.
TEST_F(Import, SetsAnEncryptedFileOfSeveralAside) {
    std::string secret = WpFile("secret");
    // The same byte makes the file count as encrypted in the test of error messages.
    secret[12] = 1;
    MakeFile(TempPath("wp/a.wp"), secret);
    MakeFile(TempPath("wp/b.wp"), WpFile("open"));
    // The path is a folder this time. The count of 1 is for b.wp alone, and a.wp is listed only
    // after that dialog has been closed.
    Drive(fmt::format(
        "command 1800\nselect 1136 {}\nset 1152 {}\npress 1\npress 1203\npress 1\nexpect control 103 \"1\"\n"
        "press 2\ncontains box were not of the specified type\npress 1\nexpect control 101 [\"a.wp\"]\npress 2",
        PositionOfFormat(kWordPerfect5), TempPath("wp").string()));
    EXPECT_THAT(Documents(), ElementsAre("open"));
}

TEST_F(Import, StaysSoundWhateverTheWordPerfectCodesHold) {
    // The fixed seed gives the same sequence of numbers in each run, so a failure can be repeated.
    std::mt19937 random(1);
    std::string text;
    while (text.size() < 60000) {
        std::string rest(200, '\0');
        for (char& byte : rest) byte = random();
        const char code = random() % 255 + 1;
        // The number of bytes behind each code from C0 to C7, the closing repeat of the code
        // included: C3 has 2, as in C3 0C C3.
        constexpr size_t kFixedSizes[]{3, 8, 10, 2, 2, 4, 5, 6};
        if (code >= 0xD0)
            text +=
                WpCode("\xD0\xD1\xD8"[random() % 3], random() % 7, rest.substr(0, random() % 2 ? 35 : random() % 200));
        else text += code + rest.substr(0, code >= 0xC0 && code < 0xC8 ? kFixedSizes[code - 0xC0] : 0);
    }
    Run(kWordPerfect5, WpFile(text));
    // No particular text is expected, only that the import comes to its end and stores one
    // document.
    EXPECT_EQ(Documents().size(), 1u);
}

}  // namespace
