/*
 * Pastes text into an open document, copies, cuts, deletes and restores parts of it, and compares
 * lines, formats, tables and caret with what is expected. The fixture supplies `doc` and the
 * helpers that type, select and find a format by its text. Sample() and ExpectSample() must change
 * together, and so must the tests that count columns in the sample. Of the commands driven here,
 * 2200 copies, 2150 cuts, 2250 pastes and 2050 undeletes.
 */
#include "editor/clipboard/clipboard.h"

#include <random>

#include "base/text.h"
#include "platform/automation/automation.h"
#include "platform/clipboard.h"
#include "shell/font_table.h"
#include "shell/settings.h"
#include "store/file/file_header.h"
#include "store/lines/line_store.h"
#include "support/user.h"
#include "transfer/open_document.h"
#include "transfer/picture_samples.h"
#include "transfer/rtf/export_rtf.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Clipboard = OpenDocument;

// Two pixels in one row of 6 bytes, three to a pixel with blue first, so 0000FF is red and 00FF00
// green. The goal is in twips, 20 to a point: 400 by 200 make 20 by 10 points.
constexpr char kPicture[] =
    R"({\pict\wbitmap0\wbmbitspixel24\wbmwidthbytes6\picw2\pich1\picwgoal400\pichgoal200 0000FF00FF00})";
// The 300 by 150 twips become bounds of 20 by 10, at 15 twips a unit. ExpectSample() knows the
// data by its last byte, AB.
constexpr char kObject[] = R"({\object\objemb\objw300\objh150{\*\objdata 0105000002000000020000005800AB}})";

// One of everything that a document can hold.
std::string Sample() {
    // The link names two files, and \fname wins over \file. Its \'3B is a semicolon, in hex
    // because a plain one would end the value.
    return Rtf(
        std::string(
            R"({\fonttbl{\f0 Arial;}{\f1 Times New Roman;}}{\colortbl;\red250\green5\blue0;\red255\green255\blue0;})") +
        R"(\pard\qc\sl480{\*\bkmkstart a\{b\}}\f1\fs40\b Title\plain\par)" +
        R"(\pard\li720\fi-360\ri900\sl360\tqr\tx2880\tqdec\tx4320 a-b \{c\}\\\tab{\cf1\cb2\i r\'e9d})" + kPicture +
        R"({\ul\strike x}{\up 2}{\dn 3})" + kObject + Repeated("many words ", 20) + R"(end\par\page\par)" +
        R"(\pard see {\*\hlinkstart {\type 3;\file /a.kav;\title there;\fname /b\'3Bc.kav;}}link{\*\hlinkend} last)");
}

// Links are numbered from 1, since 0 in a format means no link, while pictures and objects start
// at 0.
void ExpectSample() {
    EXPECT_EQ(doc.pictures->Count(), 1);
    EXPECT_EQ(doc.pictures->Find(0)->points, (Size{20, 10}));
    EXPECT_EQ(doc.pictures->Find(0)->bitmap.GetPixel({0, 0}), (Color{255, 0, 0}));
    EXPECT_EQ(doc.objects->Find(0)->data.back(), '\xAB');
    EXPECT_EQ(doc.objects->Find(0)->bounds, (Rect{0, 0, 20, 10}));
    EXPECT_EQ(doc.links->Find(1)->file, "/b;c.kav");
    EXPECT_EQ(ViewLine(0).bookmark, "a{b}");
}

TEST_F(Clipboard, ReadsFormatsInTheUnitsOfOtherPrograms) {
    PasteRichText(Sample());
    ExpectSample();
    const ParagraphFormat title = FormatOf("Title"), red = FormatOf("r\xE9");
    EXPECT_EQ(GetFontEntry(title.font).name, "Times New Roman");
    EXPECT_EQ(std::tuple(title.size, title.bold, title.alignment, title.spacing),
              std::tuple(20, 1, Alignment::kCenter, LineSpacing::kDouble));
    EXPECT_EQ(std::tuple(red.color, red.background, red.italic, red.bold), std::tuple(10, 12, 1, 0));
    // A column is 90 twips. The first line starts at 720 - 360 = 360 twips, column 4, and the left
    // edge is at 720 / 90 = 8. The right edge is also counted from the left: 900 twips are 10
    // columns, and 96 - 10 = 86.
    EXPECT_EQ(std::tuple(red.firstIndent, red.leftIndent, red.rightIndent), std::tuple(4, 8, 86));
    EXPECT_THAT(Lines()[2].tabs, ElementsAre(TabStop{32, TabType::kRight}, TabStop{48, TabType::kDecimal}));
    EXPECT_TRUE(FormatOf("end").flags & kHardPageBreak);
    EXPECT_EQ(std::tuple(FormatOf("link").link, FormatOf("last").link), std::tuple(1, 0));
}

TEST_F(Clipboard, CopyAndPasteKeepEverything) {
    PasteRichText(Sample());
    const auto before = Lines();
    SelectRange({}, DocumentEnd());
    Drive("command 2200");
    Clear();
    Drive("command 2250");
    EXPECT_EQ(Lines(), before);
    ExpectSample();
    EXPECT_EQ(CaretPosition(), DocumentEnd());
}

TEST_F(Clipboard, UndeleteRestoresAnySelection) {
    for (const TextSpan span : {TextSpan{{0, 2}, {2, 5}},
                                {{0, 0}, {1, 0}},
                                {{1, 3}, {1, 16}},
                                {{0, 5}, {1, 0}},
                                {{2, 0}, {3, 4}},
                                {{0, 0}, {0, 5}}}) {
        Clear();
        PasteRichText(Sample());
        const auto before = Lines();
        SelectRange(span.first, span.last);
        // Ctrl+End moves the caret away, so the text must return to where it was deleted, not to
        // the caret. One undelete uses up what was kept, which disables the command.
        Drive("key Delete\nkey Ctrl+End\ncommand 2050\nexpect enabled 2050 false");
        EXPECT_EQ(Lines(), before) << span.first.line << ',' << span.first.column << '-' << span.last.column;
        ExpectSample();
    }
}

TEST_F(Clipboard, PageBreaksAndEmptyLinesComeBackAsTheyWere) {
    // one (page break) / two / empty (page break) / empty / three / an empty line in its own look, inside a link.
    const std::string source =
        Rtf(R"(one\par\page two\par\par\page\par\fs40\b three{\*\hlinkstart {\type 6;\command 7;}}\par\fs16\i\ul )");
    const auto paste = [&] {
        Clear();
        PasteRichText(source);
        return Lines();
    };
    const auto before = paste();
    ASSERT_THAT(LineTexts(), ElementsAre("one", "two", "", "", "three", ""));
    const ParagraphFormat last = before.back().format;
    // The source never closes the link, yet the empty line has link 0. Size 8 comes from \fs16,
    // and bold has lasted from "three".
    EXPECT_EQ(std::tuple(last.size, last.bold, last.italic, last.underline, last.link), std::tuple(8, 1, 1, 1, 0));

    SelectRange({}, DocumentEnd());
    Drive("command 2200");
    Clear();
    Drive("command 2250");
    EXPECT_EQ(Lines(), before);

    for (const TextSpan span : {TextSpan{{0, 1}, {1, 1}}, {{1, 1}, {2, 0}}, {{1, 0}, {3, 0}}, {{3, 0}, {5, 0}}}) {
        paste();
        SelectRange(span.first, span.last);
        Drive("key Delete");
        // The page break behind "one" went with its line end.
        if (span.first.line == 0) {
            EXPECT_EQ(ViewLine(0).format.flags & kHardPageBreak, 0);
        }
        Drive("command 2050");
        EXPECT_EQ(Lines(), before) << span.first.line << ',' << span.first.column << '-' << span.last.line;
    }
}

TEST_F(Clipboard, UndeleteLeavesEachBookmarkOnItsLine) {
    // Ten characters of this font fill the line. The paragraph wraps anew when words go and come back.
    PasteRichText(Rtf(R"({\fonttbl{\f0 Courier New;}}\ri7110 {\*\bkmkstart m}aaaa bbbb cccc dddd eeee\par )"
                      R"({\*\bkmkstart n}ffff\par gggg)"));
    ASSERT_THAT(LineTexts(), ElementsAre("aaaa bbbb ", "cccc dddd ", "eeee", "ffff", "gggg"));
    const auto before = Lines();
    for (const TextSpan span : {TextSpan{{1, 0}, {1, 5}}, {{2, 2}, {3, 2}}, {{2, 4}, {3, 0}}, {{1, 0}, {3, 0}}}) {
        SelectRange(span.first, span.last);
        Drive("key Delete\ncommand 2050");
        EXPECT_EQ(Lines(), before) << span.first.line << ',' << span.first.column << '-' << span.last.line;
    }
}

TEST_F(Clipboard, TheRestOfTheLineJoinsThePastedText) {
    for (const bool wrap : {true, false}) {
        fWordWrap = wrap;
        Clear();
        PasteRichText(Rtf(R"(\qc head{\b tail})"));
        MoveCaretTo({0, 4});
        // The caret parts "head" from "tail". The first pasted line joins "head" and the last one
        // "tail"; both halves stay centred, and only the paragraph between them is aligned right.
        PasteRichText(Rtf(R"(\pard\qr 1\par 2\par\pard 3)"));
        EXPECT_THAT(LineTexts(), ElementsAre("head1", "2", "3tail"));
        EXPECT_EQ(CaretPosition(), (TextPosition{2, 1}));
        EXPECT_EQ(std::tuple(FormatOf("3").bold, FormatOf("tail").bold), std::tuple(0, 1));
        EXPECT_EQ(FormatOf("head").alignment, Alignment::kCenter);
        EXPECT_EQ(FormatOf("2").alignment, Alignment::kRight);
        EXPECT_EQ(FormatOf("tail").alignment, Alignment::kCenter);
    }
}

// A hyphen goes out as one that does not break a line, and comes back as a hyphen.
TEST_F(Clipboard, EscapesWhatRichTextReservesAndReadsItBack) {
    PasteText("a-b {c}\\ \xE9");
    SelectRange({}, DocumentEnd());
    Drive("command 2200");
    const std::string rtf = GetClipboardRichText();
    EXPECT_THAT(rtf, HasSubstr(R"( a\_b \{c\}\\ \'E9})"));
    Clear();
    PasteRichText(rtf);
    EXPECT_EQ(Text(), "a-b {c}\\ \xE9");
}

TEST_F(Clipboard, PlainTextGoesOutAndComesInByParagraph) {
    // Both \r\n and \n\r end one line. \x1F marks a picture or object in the text, so one that has
    // no item behind it becomes a blank.
    PasteText("a\r\n\r\nb\n\rc\td\x1F" + Repeated(" word", 30));
    EXPECT_EQ(Text(), "a\n\nb\nc\td " + Repeated(" word", 30));
    EXPECT_EQ(ViewLine(3).runs.front(), (AttributeRun{1, RunCode::kTab, kTabItemValue}));

    // Only paragraph ends go out as \r\n, not the places where a paragraph wraps. Part of a line
    // gets none, but a copy up to the document's end gets one there as well.
    const std::pair<TextSpan, std::string> kCopies[]{
        {{{3, 0}, {3, 2}}, "c\t"},
        {{{0, 0}, {1, 0}}, "a\r\n"},
        {{{2, 0}, DocumentEnd()}, "b\r\nc\td " + Repeated(" word", 30) + "\r\n"}};
    for (const auto& [span, text] : kCopies) {
        SelectRange(span.first, span.last);
        Drive("command 2200");
        EXPECT_EQ(GetClipboardText(), text);
    }
}

TEST_F(Clipboard, PlainTextOfAnotherProgramKeepsItsLines) {
    automation::PutOnClipboard("text/plain", "a\n\rb\n\nc");
    PasteFromClipboard();
    EXPECT_EQ(Text(), "a\nb\n\nc");
}

TEST_F(Clipboard, LinesContinueBeforeTheyPassALimit) {
    fWordWrap = false;
    PasteRichText(Rtf(Repeated(R"(\'e9)", 300)));
    EXPECT_THAT(LineTexts(), ElementsAre(std::string(254, '\xE9'), std::string(46, '\xE9')));
    MoveCaretTo({0, 100});
    // The 254 characters of the first line grow to 100 + 5 + 154 = 259. Text() shows no line end
    // among them, and the 46 stay apart.
    PasteText("12345");
    EXPECT_EQ(Text(), std::string(100, '\xE9') + "12345" + std::string(154, '\xE9') + '\n' + std::string(46, '\xE9'));

    for (const bool wrap : {true, false}) {
        fWordWrap = wrap;
        Clear();
        // At a size of one point many characters fit on a line, and each group of three brings a
        // tab and changes of format, so attribute runs pile up with the text.
        PasteRichText(Rtf(R"(\fs2 )" + Repeated(R"({\b\i x}y\tab )", 200)));
        EXPECT_EQ(ReplaceAll(Text(), "\n", ""), Repeated("xy\t", 200));
        int tabItems = 0;
        for (const WorkingLine& line : Lines())
            tabItems += std::ranges::count(line.runs, RunCode::kTab, &AttributeRun::code);
        EXPECT_EQ(tabItems, 200);
    }
}

TEST_F(Clipboard, AFullDocumentStopsThePasteAndLosesNothing) {
    // The import's count of lines a document is for imports only: a paste stores nothing.
    doc.header.importSettings = {.lineCount = 2, .byCountOrString = true, .delimiterKind = header::kDelimitByText};
    PasteRichText(Rtf(R"(a\par b\par c)"));
    EXPECT_THAT(LineTexts(), ElementsAre("a", "b", "c"));
    EXPECT_EQ(doc.header.liveDocuments, 1u);

    Clear();
    PasteText("headtail");
    MoveCaretTo({0, 4});
    // These are more lines than fit. The paste stops near the limit, and "tail", which stood
    // behind the caret, still follows the last line that went in.
    PasteText(Repeated("x\n", kMaxLines + 10));
    EXPECT_GE(doc.wLastLine, kMaxLines - 2);
    EXPECT_EQ(ViewLine(0).text, "headx");
    EXPECT_EQ(ViewLine(doc.wLastLine).text, "xtail");
}

TEST_F(Clipboard, AFieldKeepsItsWidth) {
    PasteText("Name[      ] Age[ 42]");
    doc.wEditState = EditState::kDataEntry;
    // The caret is past the first of six blanks, so five columns are left. "a", a blank for the
    // line end and "b" take three; a blank for the tab and "c" take two. "defg" and "more" find no
    // room.
    MoveCaretTo({0, 6});
    PasteText("a\r\nb");
    PasteRichText(Rtf(R"(\qc\b\tab cdefg)"));
    PasteText("more");
    EXPECT_EQ(Text(), "Name[ a b c] Age[ 42]");
    EXPECT_EQ(std::tuple(FormatOf("c").bold, FormatOf("]").bold), std::tuple(1, 0));

    SelectRange({0, 6}, {0, 9});
    Drive("key Delete\ncommand 2050");
    EXPECT_EQ(Text(), "Name[ a b c] Age[ 42]");
}

TEST_F(Clipboard, NoTextIsInvisibleOrInAFontThatIsNotThere) {
    // Colour 250,250,250 would hardly show on white, and font 999 and colours 77 and -3 are in no
    // table, so both words get the defaults. An unknown \fswiss font becomes Arial.
    PasteRichText(Rtf(R"({\fonttbl{\f0\fnil Nowhere;}{\f1\fswiss Nowhere Sans;}}{\colortbl;\red250\green250\blue250;})"
                      R"(\f0\cf1 pale \f999\cf77\cb-3 unlisted \f1\cf0 sans)"));
    for (const char* word : {"pale", "unlisted"}) {
        const ParagraphFormat format = FormatOf(word);
        EXPECT_EQ(std::tuple(format.font, format.color, format.background), std::tuple(doc.newTextFormat.font, 1, 16));
    }
    EXPECT_EQ(GetFontEntry(FormatOf("sans").font).name, "Arial");
}

TEST_F(Clipboard, LinksLeadToTheSamePlaceFromAnyFile) {
    using enum LinkKind;
    const std::string here = doc.szDocPath;
    // A link to the open document becomes one within the current file and keeps no path; where
    // both names are given, \fname decides. Type 9 and command 125 leave the text without a link.
    const std::tuple<std::string, std::optional<LinkKind>, Path> kCases[]{
        {"1;\\file " + here, kCurrentFile, ""},
        {"2;\\file /a", kOtherFile, "/a"},
        {"3;\\file /a;\\fname " + here, kCurrentFile, ""},
        {"4;\\file /a", kReportInOtherFile, "/a"},
        {"5;\\file /a;\\fname " + here, kReportInCurrentFile, ""},
        {"6;\\command 124", kMenuCommand, ""},
        {"6;\\command 125", std::nullopt, ""},
        {"9", std::nullopt, ""}};
    for (const auto& [values, kind, file] : kCases) {
        Clear();
        PasteRichText(Rtf("{\\*\\hlinkstart {\\type " + values + ";\\title t;}}text{\\*\\hlinkend}"));
        const LinkRecord* link = doc.links->Find(FormatOf("text").link);
        EXPECT_EQ(link ? std::optional(link->kind) : std::nullopt, kind) << values;
        EXPECT_EQ(link ? link->file : "", file) << values;
    }
}

TEST_F(Clipboard, MovingALinkTakesNoFurtherNumber) {
    PasteRichText(Rtf(R"(a {\*\hlinkstart {\type 6;\command 3;}}link{\*\hlinkend} b)"));
    SelectRange({0, 3}, {0, 5});
    Drive("key Delete");
    EXPECT_EQ(doc.links->Count(), 1);
    EXPECT_EQ(doc.links->Find(FormatOf("lk").link)->command, 3);
    // Cutting and pasting, then deleting and restoring, must each lead back to one record. A new
    // one every time would fill the table, which ends at 254 links.
    const std::string steps[]{"key Ctrl+Home\nkey Ctrl+Shift+End\ncommand 2150\ncommand 2250",
                              "key Ctrl+Home\nkey Shift+End\nkey Delete\ncommand 2050"};
    for (const std::string& step : steps) {
        Drive(step);
        EXPECT_EQ(doc.links->Count(), 1);
        EXPECT_EQ(doc.links->Find(FormatOf("lk").link)->command, 3);
    }
}

TEST_F(Clipboard, FullTablesDropItemsAndKeepText) {
    PasteRichText(Rtf(Repeated(std::string("{\\*\\hlinkstart {\\type 6;\\command 1;}}x") + kPicture, 300)));
    // Number 0 means no link, so the table takes one link fewer than pictures. After 255 pictures
    // only the "x" of each group arrives: 255 + 45 = 300.
    EXPECT_EQ(std::tuple(doc.pictures->Count(), doc.links->Count()), std::tuple(255, 254));
    EXPECT_EQ(Text(), Repeated("x\x1F", 255) + Repeated("x", 45));
}

TEST_F(Clipboard, ImageFilesInRichTextArePastedAsPicturesOrSkippedWhole) {
    using namespace samples;
    const std::string png = Hex(RedAndBluePng());
    // The third picture lacks its last 20 bytes (40 hex digits), and the fourth claims 100,000 by
    // 100,000 pixels. Neither leaves an anchor, so the blanks around it meet.
    PasteRichText(Rtf("a " + ShapePicture("pngblip", png) + " b " + ShapePicture("jpegblip", std::string(kBlueJpeg)) +
                      " c " + ShapePicture("pngblip", png.substr(0, png.size() - 40)) + " d " +
                      ShapePicture("pngblip", Hex(WithStatedSize(RedAndBluePng(), 100'000, 100'000))) + " e"));
    EXPECT_EQ(Text(), "a \x1F b \x1F c  d  e");
    ASSERT_EQ(doc.pictures->Count(), 2);
    EXPECT_EQ(doc.pictures->Find(0)->points, (Size{56, 14}));
    EXPECT_EQ(doc.pictures->Find(0)->bitmap.GetPixel({15, 0}), kBlue);
    EXPECT_EQ(doc.pictures->Find(1)->bitmap.GetSize(), (Size{8, 4}));
}

TEST_F(Clipboard, APictureOrObjectAloneIsCutAsItself) {
    PasteRichText(Rtf(std::string("a") + kPicture + kObject + "b"));
    SelectRange({0, 1}, {0, 2});
    // A picture cut alone does not go out as rich text. The object then moves up to column 1,
    // where the same selection takes it next.
    Drive("command 2150");
    EXPECT_FALSE(IsClipboardFormatAvailable(ClipboardFormat::kRichText));
    Drive("key End\ncommand 2250");
    SelectRange({0, 1}, {0, 2});
    Drive("command 2150\nkey Home\ncommand 2250");
    EXPECT_EQ(Text(), std::string(1, kItemAnchor) + "ab" + kItemAnchor);
    EXPECT_EQ(doc.pictures->Find(0)->bitmap.GetPixel({1, 0}), (Color{0, 255, 0}));
    EXPECT_EQ(doc.objects->Find(0)->data.back(), '\xAB');
}

TEST_F(Clipboard, ADamagedObjectIsReportedAndItsPictureTaken) {
    const ScriptedUser user("contains box Failed to create object from file.\npress 1");
    PasteRichText(Rtf(std::string(R"(a{\object{\*\objdata 0102}{\result )") + kPicture + "}}"));
    EXPECT_EQ(std::tuple(doc.objects->Count(), doc.pictures->Count()), std::tuple(0, 1));
}

TEST_F(Clipboard, AnExportStatesThePaperAndEscapesItsDelimiter) {
    EXPECT_THAT(WriteRtfHeader(BuildRtfFontTable(), RtfPurpose::kExport), HasSubstr(R"(\margl0\margr3600 )"));
    EXPECT_EQ(WriteRtfText("a}\r\n\xE9"), R"(a\}\par \'E9)");
}

TEST_F(Clipboard, SurvivesTruncatedAndHostileText) {
    // The object is left out because a damaged one puts up a box, and no scripted user answers
    // here.
    const std::string sample = ReplaceAll(Sample(), kObject, "");
    std::vector<std::string> sources{std::string(100'000, '{'), "}}}a", "\\", Rtf("\\bin2000000000 a"),
                                     Rtf("\\" + std::string(5000, 'a') + std::string(5000, '9') + " a")};
    // The ends of the int range overflow when negated, added to or multiplied, and 0 would upset a
    // division.
    for (const char* word : {"li", "fi", "ri", "tx", "deftab", "fs", "u", "uc", "f", "cf", "pict\\picw"})
        for (const char* number : {"-2147483648", "2147483647", "0"})
            sources.push_back(Rtf(std::string("\\") + word + number + " one\\tab two\\u233?"));
    for (size_t length = 0; length < sample.size(); length += 3) sources.push_back(sample.substr(0, length));
    std::mt19937 random(1);
    for (int n = 0; n < 200; ++n) {
        std::string& source = sources.emplace_back(sample);
        // The literal holds ten characters. The NUL is one of them, picked by its index like the
        // rest.
        for (int hit = 0; hit < 12; ++hit) source[random() % source.size()] = "{}\\'*-9 \0\xFF"[random() % 10];
    }
    for (const std::string& source : sources) {
        Clear();
        PasteText("<>");
        MoveCaretTo({0, 1});
        PasteRichText(source);
        ASSERT_TRUE(Text().starts_with('<') && Text().ends_with('>')) << source;
    }
}

}  // namespace
