/*
 * Draws into small bitmaps or fills the clipboard, then reads pixels, bytes or text back and
 * compares them. A Surface writes straight into the Bitmap it is made on, even a const one, so a
 * temporary Surface is enough and the bitmap is examined afterwards. Ink turns pixels into strings
 * for exact comparison, while HasInk tells merely whether something was drawn. The clipboard is
 * shared state, so both of its tests put on what they then read.
 */
#include <gmock/gmock.h>

#include "platform/automation/automation.h"
#include "platform/clipboard.h"
#include "platform/icons.h"
#include "platform/surface.h"

namespace {

constexpr Color kRed{255, 0, 0};

// A row of characters for each row of pixels: '.' is white.
std::vector<std::string> Ink(const Bitmap& bitmap) {
    std::vector<std::string> rows(bitmap.GetSize().height);
    for (int y = 0; y < bitmap.GetSize().height; ++y) {
        // Any colour but pure white becomes '#', so this shows shapes and cannot tell red from
        // black.
        for (int x = 0; x < bitmap.GetSize().width; ++x) rows[y] += bitmap.GetPixel({x, y}) == kWhite ? '.' : '#';
    }
    return rows;
}

// A new bitmap of the same size serves as the blank one, so a single changed pixel counts.
bool HasInk(const Bitmap& bitmap) { return bitmap.ToBits().bytes != Bitmap(bitmap.GetSize()).ToBits().bytes; }

}  // namespace

TEST(Drawing, LinesLeaveOutTheirLastPixelAndFramesStayInside) {
    const Bitmap bitmap({9, 4});
    Surface surface(bitmap);
    // From x = 0 to 3 this inks 0, 1 and 2. The next line runs backwards and inks 3, 2 and 1, so
    // the pixel left out depends on the direction.
    surface.DrawLine({0, 0}, {3, 0}, {});
    surface.DrawLine({3, 3}, {0, 3}, {});
    // Right and bottom are exclusive: the frame takes columns 5 to 7 and rows 0 to 2, with its
    // hole at (6, 1).
    surface.FrameRect({5, 0, 8, 3}, {});
    surface.SetClip(Rect{0, 1, 2, 2});
    // The rectangle is far larger than the bitmap, but the clip lets through just columns 0 and 1
    // of row 1, the "##" in the second string.
    surface.FillRect({-100, -100, 100, 100}, kRed);
    EXPECT_THAT(Ink(bitmap), testing::ElementsAre("###..###.", "##...#.#.", ".....###.", ".###....."));
}

TEST(Drawing, InvertingUndoesItself) {
    const Bitmap bitmap({8, 8});
    Surface surface(bitmap);
    surface.FillRect({0, 0, 4, 8}, {10, 20, 30});
    const std::string before = bitmap.ToBits().bytes;
    surface.InvertRect({1, 1, 7, 7});
    surface.InvertDottedFrame({0, 0, 8, 8});
    // Each channel becomes 255 minus itself: 10, 20, 30 gives 245, 235, 225.
    EXPECT_EQ(bitmap.GetPixel({2, 2}), (Color{245, 235, 225}));
    // Both pixels were white before, so a difference between neighbours can come only from the
    // dots.
    EXPECT_NE(bitmap.GetPixel({4, 0}), bitmap.GetPixel({5, 0}));
    // Undone in two pieces that meet at x = 3. If a right edge were inclusive, column 3 would be
    // inverted twice and stay wrong.
    surface.InvertRect({1, 1, 3, 7});
    surface.InvertRect({3, 1, 7, 7});
    surface.InvertDottedFrame({0, 0, 8, 8});
    EXPECT_EQ(bitmap.ToBits().bytes, before);
}

TEST(Drawing, EveryCharacterStandsAtItsTableOffset) {
    std::string text;
    // Code 0 is left out; the other 255 are each followed by a space, which makes 510 characters.
    for (int code = 1; code < 256; ++code) text += {char(code), ' '};
    // The last face is not installed, and must still draw something and keep to its own widths.
    for (const char* face : {"Courier New", "Times New Roman", "No Such Face"}) {
        const Font font({.face = face, .height = 13, .underline = true});
        const Font plain({.face = face, .height = 13});
        const Size size{font.TextWidth(text) + 10, 20};
        const Bitmap whole(size), single(size), underlined(size);
        Surface(whole).DrawText({0, 14}, text, plain, kBlack);
        for (size_t at = 0; at < text.size(); ++at) {
            // The offset is measured with the underlined font but drawn with the plain one, so
            // underlining must not change a width. Rounding that built up along the whole string
            // would show as a difference between the two bitmaps.
            Surface(single).DrawText({font.TextWidth(text.substr(0, at)), 14}, text.substr(at, 1), plain, kBlack);
        }
        EXPECT_TRUE(HasInk(whole));
        EXPECT_TRUE(Ink(whole) == Ink(single)) << face;
        Surface(underlined).DrawText({0, 14}, text, font, kBlack);
        // One row must be inked over exactly the text's width, spaces included, and then be blank
        // for the ten spare pixels.
        EXPECT_THAT(Ink(underlined), testing::Contains(std::string(font.TextWidth(text), '#') + ".........."));
    }
}

// Line breaks are stored in files, so these must not move.
TEST(Drawing, TheStandardFacesLeadAndHaveTheirWidths) {
    const std::vector<FontFace> faces = InstalledFonts();
    // Stops the test before the indexing below could run past the end.
    ASSERT_GT(faces.size(), 3u);
    EXPECT_EQ(faces[0].name + faces[1].name + faces[2].name, "Courier NewArialTimes New Roman");
    // The width table is checked entry by entry; turning on the next two style flags must leave it
    // the same.
    EXPECT_THAT(Font({"Courier New", 13}).Metrics().widths, testing::Each(8));
    EXPECT_THAT(Font({"Courier New", 13, true, true}).Metrics().widths, testing::Each(8));
    // The width is the plain sum of 94 for W and 22 for i, with no kerning between them.
    EXPECT_EQ(Font({"Arial", 100}).TextWidth("Wi"), 94 + 22);
}

TEST(Drawing, IconsComeFromBreezeWithoutADesktop) {
    EXPECT_FALSE(HasIcon("no-such-icon"));
    for (const char* name : {"document-open", "folder", "text-x-generic", "user-home", "drive-harddisk"}) {
        const Bitmap bitmap({22, 22});
        Surface(bitmap).DrawIcon({0, 0, 22, 22}, name);
        EXPECT_TRUE(HasInk(bitmap)) << name;
    }
}

// Greyed first, so that the normal drawing it is made from must stay as it was.
TEST(Drawing, AGreyedIconIsTheNormalOneMadeFaint) {
    // Every call draws on a new bitmap, so a difference between two results comes from the icon
    // alone.
    const auto draw = [](bool greyed) {
        const Bitmap bitmap({19, 19});
        Surface(bitmap).DrawIcon({0, 0, 19, 19}, "document-open", greyed);
        return bitmap.ToBits().bytes;
    };
    const std::string greyed = draw(true), normal = draw(false);
    EXPECT_NE(greyed, normal);
    EXPECT_NE(greyed, Bitmap({19, 19}).ToBits().bytes);
    // Drawn again after both forms have been made, to show that neither drawing altered what the
    // other starts from.
    EXPECT_EQ(draw(true), greyed);
    EXPECT_EQ(draw(false), normal);
}

TEST(Drawing, BitmapsReadEveryDepth) {
    // The numbers after the size are bytes per row, planes and bits per pixel. Rows fill an even
    // number of bytes: two pixels of 4 bits need one byte but take 2. The last entry has four
    // planes of 2 bytes each, hence 8 bytes.
    const BitmapBits secondPixelRed[] = {
        {{2, 1}, 2, 1, 4, {0x09, 0}},
        {{2, 1}, 2, 1, 8, {0, '\xF9'}},
        {{2, 1}, 4, 1, 16, {0, 0, 0, '\xF8'}},
        {{2, 1}, 6, 1, 24, {0, 0, 0, 0, 0, '\xFF'}},
        {{2, 1}, 8, 1, 32, {0, 0, 0, 0, 0, 0, '\xFF', 0}},
        {{2, 1}, 2, 4, 1, {0x40, 0, 0, 0, 0, 0, 0x40, 0}},
    };
    // Taken by value, because the loop shortens the bytes.
    for (BitmapBits bits : secondPixelRed) {
        // Whatever the source depth, ToBits gives 24 bits per pixel, so entry 3 is the expected
        // result for all six.
        EXPECT_EQ(Bitmap::FromBits(bits).ToBits().bytes, secondPixelRed[3].bytes) << bits.bitsPerPixel;
        bits.bytes.pop_back();
        EXPECT_FALSE(Bitmap::FromBits(bits));
    }
    // With one bit per pixel a set bit is white: 0x40 is 010 in its first three bits, so only the
    // middle pixel stays blank.
    EXPECT_THAT(Ink(Bitmap::FromBits({{3, 1}, 2, 1, 1, {0x40, 0}})), testing::ElementsAre("#.#"));
    // At 3 bytes per pixel this would take 2.7 billion bytes; the constructor yields an empty
    // bitmap instead.
    EXPECT_FALSE(Bitmap({30000, 30000}));
}

TEST(Drawing, BitmapsSurviveEachEncoding) {
    const Bitmap bitmap({3, 2});
    // A single red pixel in the top right corner, so that flipped rows, mirrored columns or
    // swapped channels would all show.
    Surface(bitmap).FillRect({2, 0, 3, 1}, kRed);
    // Three pixels take 9 bytes, rounded up to an even 10.
    EXPECT_EQ(bitmap.ToBits().widthBytes, 10);
    for (const Bitmap& copy :
         {Bitmap::FromBits(bitmap.ToBits()), Bitmap::FromDib(bitmap.ToDib()), Bitmap::FromImageFile(bitmap.ToPng())}) {
        EXPECT_EQ(copy.ToBits().bytes, bitmap.ToBits().bytes);
    }
    EXPECT_FALSE(Bitmap::FromDib(bitmap.ToDib().substr(0, 30)));
    EXPECT_FALSE(Bitmap::FromImageFile("no picture"));
}

TEST(Clipboard, HoldsEachFormUntilItIsReplaced) {
    SetClipboard(
        {.text = "\x80 a\r\nb\r\n", .richText = "{\\rtf1}", .bitmap = Bitmap({2, 3}), .files = {"/a b/日#.txt"}});
    EXPECT_EQ(GetClipboardText(), "\x80 a\r\nb\r\n");
    EXPECT_EQ(GetClipboardRichText(), "{\\rtf1}");
    EXPECT_EQ(GetClipboardBitmap().GetSize(), (Size{2, 3}));
    EXPECT_THAT(GetClipboardFiles(), testing::ElementsAre("/a b/日#.txt"));

    // Setting text alone drops the other three forms. It also turns a lone LF or CR into a CR LF
    // pair.
    SetClipboard({.text = "a\nb\rc"});
    EXPECT_EQ(GetClipboardText(), "a\r\nb\r\nc");
    EXPECT_TRUE(IsClipboardFormatAvailable(ClipboardFormat::kText));
    for (auto format : {ClipboardFormat::kRichText, ClipboardFormat::kBitmap, ClipboardFormat::kFiles}) {
        EXPECT_FALSE(IsClipboardFormatAvailable(format));
    }
    EXPECT_FALSE(GetClipboardBitmap());
}

TEST(Clipboard, TakesWhatOtherProgramsOffer) {
    automation::PutOnClipboard("text/plain", "Erdős\u2028€");
    // The ő has no place in the one-byte character set and falls back to o, the line separator
    // becomes a line end, and € becomes the byte \x80.
    EXPECT_EQ(GetClipboardText(), "Erdos\r\n\x80");
    // A CR and an LF side by side, in either order, end one line; two of a kind end two.
    const std::pair<const char*, const char*> kLineEnds[] = {
        {"a\n\rb", "a\r\nb"},     {"a\r\nb", "a\r\nb"},     {"a\rb", "a\r\nb"},         {"a\nb\n", "a\r\nb\r\n"},
        {"a\n\nb", "a\r\n\r\nb"}, {"a\r\rb", "a\r\n\r\nb"}, {"a\r\n\rb", "a\r\n\r\nb"}, {"a\n\r\n\rb", "a\r\n\r\nb"},
    };
    // Pairs are taken from the left: "\r\n\r" is a pair and a single CR, so two line ends, and
    // "\n\r\n\r" is two pairs, so two as well.
    for (const auto& [offered, taken] : kLineEnds) {
        automation::PutOnClipboard("text/plain", offered);
        EXPECT_EQ(GetClipboardText(), taken) << testing::PrintToString(offered);
    }
    automation::PutOnClipboard("application/rtf", "{\\rtf1 a}");
    EXPECT_EQ(GetClipboardRichText(), "{\\rtf1 a}");
    automation::PutOnClipboard("image/png", Bitmap({4, 5}).ToPng());
    EXPECT_TRUE(IsClipboardFormatAvailable(ClipboardFormat::kBitmap));
    EXPECT_EQ(GetClipboardBitmap().GetSize(), (Size{4, 5}));
}
