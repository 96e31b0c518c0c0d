/*
 * Feeds short RTF bodies to rtf::Parser and checks what comes out: characters, their styles,
 * paragraph commands, font tables and pictures. Parse drains the parser into a vector, All keeps
 * the elements of one content type in their order, and TextOf joins the characters into a string.
 * Each helper parses its body anew, so a test that asks for both the pictures and the text shares
 * no state between the two. Expected text is in single bytes, such as \xE9 for é, not in UTF-8.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "transfer/picture_samples.h"
#include "transfer/rtf/parser.h"

namespace {

using testing::ElementsAre;
using namespace samples;

std::vector<rtf::Element> Parse(const std::string& body) {
    // The space ends the control word, so a body that begins with a letter or digit does not
    // become part of \rtf1. A body with a "}" too many closes this outer group early, which the
    // last text case relies on.
    const std::string source = "{\\rtf1 " + body + "}";
    rtf::Parser parser(source);
    std::vector<rtf::Element> elements;
    while (auto element = parser.Next()) elements.push_back(std::move(*element));
    return elements;
}

template <class Content>
std::vector<Content> All(const std::string& body) {
    std::vector<Content> found;
    // Content must be one of the alternatives of the element's variant, or get_if does not
    // compile.
    for (const rtf::Element& element : Parse(body))
        if (const auto* content = std::get_if<Content>(&element.content)) found.push_back(*content);
    return found;
}

std::string TextOf(const std::string& body) {
    const std::vector<char> text = All<char>(body);
    return {text.begin(), text.end()};
}

TEST(RtfParser, KeepsEveryWordOfTheBodyAndNothingElse) {
    const std::pair<const char*, const char*> kCases[]{
        {R"(a\'e9\~\_\{\}\\)", "a\xE9\xA0-{}\\"},
        {"a\r\nb\\\nc", "ab\nc"},
        {R"(caf\u233?s it\rquote,s hy\-phen)", "caf\xE9s it',s hyphen"},
        {R"(\uc2\u8212\'97\'97x{\uc0\u233 y}\u233??z)", "\x97x\xE9y\xE9z"},
        {R"(\u-10179?\u-8704?!\u20013?)", "?!?"},
        {R"(\u-3913?\u61589?\u-3929?\u-3999?)", "\x95\x95\x95?"},
        {R"({\fonttbl{\f0 Arial;}{\f1\fcharset2 Symbol;}}{\f1 \'b7a}\'b7)", "\x95\x61\xB7"},
        {R"(\ldblquote a\rdblquote\tab\par b\tab)", "\"a\"\t\nb\t"},
        {R"(a\cell b\cell\row c\line d\emdash\endash\bullet)", "a\tb\t\nc\nd\x97\x96\x95"},
        {R"({\field{\*\fldinst HYPERLINK "x"}{\fldrslt site}}.)", "site."},
        {R"({\info \{ {\title \}}}a{\*\unknown\bin2 }}}b)", "ab"},
        {R"({\headerl h}{\footerf f}{\nonshppict{\pict 00}}a)", "a"},
        {R"(a{\pict\pngblip\picw1\pich1 89504e47}b)", "ab"},
        {R"(a{\*\footnote note}b{\shp{\*\shpinst{\sp{\sn x}}{\shptxt box}}{\shprslt box}})", "a note b box "},
        {R"({\caps \'e9a}b)", "\xC9\x41\x62"},
        {R"(hid{\v HIDDEN\par}den {\deleted old}new\v hid\v0 \u233?{\v\plain x})", "hid\nden new\xE9x"},
        {R"(a}behind the first group)", "a"},
    };
    for (const auto& [body, text] : kCases) EXPECT_EQ(TextOf(body), text) << body;
}

TEST(RtfParser, StylesAreSetClearedAndRestoredButNeverToggled) {
    // \fs counts half points: 21 is 10.5 and comes out as 11, while 300 would be 150 and is held
    // to 127. The second \b leaves bold on, and d has the style of b again because both inner
    // groups have closed.
    const auto elements = Parse(
        R"(\b0\ulnone a\b\b\cf2 b{\i\cf3{\fs21 c}}d\b0\fs300\up e\plain f{\highlight4 g}{\chcbpat5 h}\cb6 i\cb0 j)");
    std::vector<rtf::Style> styles;
    for (const rtf::Element& element : elements) styles.push_back(element.style);
    using rtf::Style;
    // ElementsAre checks the count too: ten letters give ten styles, so none of the control words
    // may yield an element here.
    EXPECT_THAT(styles,
                ElementsAre(Style{}, Style{.color = 2, .bold = true},
                            Style{.size = 11, .color = 3, .bold = true, .italic = true},
                            Style{.color = 2, .bold = true}, Style{.size = 127, .color = 2, .script = kSuperscript},
                            Style{}, Style{.background = 4}, Style{.background = 5}, Style{.background = 6}, Style{}));
}

TEST(RtfParser, TheParagraphsOfListMarksNotesAndBoxesAreNotOurs) {
    // Marks, note and box keep their text but none of their paragraph commands, and a \par inside
    // the note or the box becomes a space.
    const std::string body =
        R"(\pard\li720\fi-360{\listtext\pard\plain\f3 \'b7\tab}{\pntext\pard\qc x}a)"
        R"({\*\footnote\pard\plain\li2000\qc note\par two}b{\shp{\*\shpinst{\sp{\sn x}{\sv 1}}{box\par\pard\qr}}}c\qj)";
    std::vector<rtf::Word> words;
    for (const rtf::Command& command : All<rtf::Command>(body)) words.push_back(command.word);
    using enum rtf::Word;
    // Only the three commands before the list mark and the final \qj, which arrives as kLeft, may
    // come through.
    EXPECT_THAT(words, ElementsAre(kParagraphDefaults, kLeftIndent, kFirstIndent, kLeft));
    EXPECT_EQ(TextOf(body), "\xB7\txa note two b box c");
}

TEST(RtfParser, FaceNamesLeaveOutWhatDescribesThem) {
    // The same two fonts, first with a group for each and then in one run where the semicolon
    // alone divides them. Font numbers are keys and not positions, so 31507 must not call for a
    // table of that length.
    for (const char* table : {R"({\fonttbl{\f0 Arial;}{\f31507\fbidi\froman{\*\panose 0202}Caf\'e9{\*\falt X};}})",
                              R"({\fonttbl\f0 Arial;\f31507\froman Caf\'e9{\*\falt X};})"}) {
        const rtf::FontTable fonts = All<rtf::FontTable>(table).at(0);
        EXPECT_EQ(fonts.size(), 2u);
        EXPECT_EQ(fonts.at(0).face, "Arial");
        EXPECT_EQ(fonts.at(31507).face, "Caf\xE9");
        EXPECT_EQ(fonts.at(31507).family, FontFamily::kRoman);
    }
}

TEST(RtfParser, APictureNeedsAllTheBitsThatItStates) {
    // The head stops at \pich so that each case can append its own height. The width in points is
    // 1440 / 20 = 72, and the negative crop of 200 / 20 = 10 adds to it, which makes 82.
    const std::string head = R"({\pict\wbitmap0\wbmwidthbytes4\picw8\picwgoal1440\piccropr-200\pich)";
    // Two rows of 4 bytes need 16 digits, and the line break among them does not count. The first
    // row starts with FF and is white, the second is zeros and black.
    const auto pictures = All<PictureEntry>(head + "2 FF000000\r\n00000000}");
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].points, (Size{82, 2}));
    EXPECT_EQ(pictures[0].bitmap.GetPixel({0, 0}), kWhite);
    EXPECT_EQ(pictures[0].bitmap.GetPixel({0, 1}), kBlack);

    // Height 3 needs 12 bytes and the group holds 8. The 4 that are missing stand right behind the
    // closing brace, where they must stay text and not be read as picture. Two billion rows of 4
    // bytes would overflow a 32-bit size.
    for (const char* height : {"3", "2000000000", "-1"}) {
        const std::string body = head + height + " FF00000000000000}00000000";
        EXPECT_TRUE(All<PictureEntry>(body).empty()) << height;
        EXPECT_EQ(TextOf(body), "00000000");
    }
}

TEST(RtfParser, ImageFilesComeInOnceAtTheirScaledSize) {
    const auto pictures = All<PictureEntry>("a" + ShapePicture("pngblip", Hex(RedAndBluePng())) + "b" +
                                            R"({\pict\jpegblip\picwgoal600\pichgoal300 )" + std::string(kBlueJpeg) +
                                            "}c" + R"({\pict\pngblip )" + Hex(RedAndBluePng()) + "}");
    // An ASSERT, since the lines below index the vector.
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[0].bitmap.GetSize(), (Size{16, 8}));
    EXPECT_EQ(pictures[0].points, (Size{56, 14}));
    EXPECT_EQ(pictures[0].bitmap.GetPixel({0, 0}), kRed);
    EXPECT_EQ(pictures[0].bitmap.GetPixel({15, 7}), kBlue);
    EXPECT_EQ(pictures[1].bitmap.GetSize(), (Size{8, 4}));
    EXPECT_EQ(pictures[1].points, (Size{30, 15}));
    // JPEG is lossy, so the color is only held to a range, at a pixel in the middle of the
    // picture.
    const Color blue = pictures[1].bitmap.GetPixel({4, 2});
    EXPECT_TRUE(blue.red < 16 && blue.green < 16 && blue.blue > 240);
    EXPECT_EQ(pictures[2].points, (Size{12, 6}));  // 96 pixels an inch
}

TEST(RtfParser, AShapeBringsInThePictureThatItShows) {
    // Braces are doubled for fmt. The \shprslt part holds a metafile as the fallback for the same
    // shape, and it must add neither a picture nor text.
    const auto shape = [](std::string_view name, std::string_view value) {
        return fmt::format(
            R"(a{{\shp{{\*\shpinst\shpleft0{{\sp{{\sn shapeType}}{{\sv 75}}}}{{\sp{{\sn {}}}{{\sv {}}}}}}})"
            R"({{\shprslt{{\*\do\dobxcolumn{{\pict\wmetafile8 0100}}}}}}}}b)",
            name, value);
    };
    // 1800 / 20 = 90 points at 50% is 45, and 900 / 20 = 45 at 50% is 22.5, which comes out as 22.
    const std::string picture =
        R"({\pict\picscalex50\picscaley50\picwgoal1800\pichgoal900\pngblip )" + Hex(RedAndBluePng()) + "}";
    const auto pictures = All<PictureEntry>(shape("pib", picture));
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].points, (Size{45, 22}));
    // A picture under another property name brings nothing in, nor does a pib whose value is no
    // picture, and the value does not leak into the text.
    for (const auto& [name, value] : {std::pair{"fillBlip", picture}, {"pib", "0"}}) {
        EXPECT_TRUE(All<PictureEntry>(shape(name, value)).empty()) << name;
        EXPECT_EQ(TextOf(shape(name, value)), "ab") << name;
    }
}

TEST(RtfParser, AnImageFileThatDoesNotDecodeIsSkippedWhole) {
    const std::string png = RedAndBluePng();
    std::string damaged = png;
    // The last 16 bytes stay, among them the 12 of the closing IEND chunk, so the file still ends
    // as a PNG should and only the data before it is bad.
    for (size_t at = damaged.size() / 2; at < damaged.size() - 16; ++at) damaged[at] = '\x5A';
    // Besides broken data, the kind must match the file: a JPEG called pngblip is refused, and so
    // is a PNG called jpegblip. The stated size of 100,000 by 100,000 would take ten billion
    // pixels.
    const std::pair<std::string, std::string> kCases[]{
        {"pngblip", Hex(damaged)},
        {"pngblip", Hex(png.substr(0, png.size() / 2))},
        {"pngblip", Hex(WithStatedSize(png, 100'000, 100'000))},
        {"pngblip", std::string(kBlueJpeg)},
        {"jpegblip", Hex(png)},
        {"jpegblip", std::string(kBlueJpeg.substr(0, 300))},
        {"emfblip", "0100000058000000"},
    };
    // The length of the hex is printed since several cases share a kind.
    for (const auto& [kind, hex] : kCases) {
        const std::string body = "a" + ShapePicture(kind, hex) + "b";
        EXPECT_TRUE(All<PictureEntry>(body).empty()) << kind << " " << hex.size();
        EXPECT_EQ(TextOf(body), "ab") << kind << " " << hex.size();
    }
}

}  // namespace
