/*
 * Checks the byte layout of stored objects, how they are drawn, and which file name or type is
 * drawn from them. Objects are built with the Format functions, parsed back and deliberately
 * damaged, since they may come from other programs' files. Damaged input must give an empty result
 * or a plain frame.
 */
#include "platform/objects.h"

#include <gtest/gtest.h>

#include "platform/file_types.h"

using namespace std::string_literals;

namespace {

constexpr Color kRed{255, 0, 0};

// The picture is 4 by 4 pixels, but its stated size is 2540 by 1270 hundredths of a millimetre,
// one inch by half an inch. At 96 pixels to the inch that makes the 96 by 48 expected below.
std::string RedPresentation() {
    const Bitmap red(Size{4, 4});
    Surface(red).FillRect({0, 0, 4, 4}, kRed);
    return FormatPresentation({kDibPresentation, {2540, 1270}, red.ToDib()});
}

TEST(ObjectStream, HasThePublishedLayout) {
    // The s suffix keeps the zero bytes, at which a plain literal would end. Numbers are
    // little-endian, and a string's length counts its closing zero: "X" has 2.
    const std::string embedded = "\1\5\0\0\2\0\0\0\2\0\0\0X\0\0\0\0\0\0\0\0\0\3\0\0\0abc"s;
    const std::string link = "\1\5\0\0\1\0\0\0\2\0\0\0X\0\3\0\0\0/f\0\2\0\0\0i\0\0\0\0\0\0\0\0\0\2\0\0\0"s;
    EXPECT_EQ(FormatObjectStream({.className = "X", .native = "abc"}), embedded);
    EXPECT_EQ(FormatObjectStream({ObjectFormat::kLink, "X", "/f", "i", {}, {}, LinkUpdate::kManual}), link);
    // The height is stored negated: 2 becomes FE FF FF FF.
    EXPECT_EQ(FormatPresentation({"DIB", {1, 2}, "p"}),
              "\1\5\0\0\5\0\0\0\4\0\0\0DIB\0\1\0\0\0\xFE\xFF\xFF\xFF\1\0\0\0p"s);

    for (const std::string& bytes : {embedded, link}) {
        // What follows the object is kept and written out again unchanged.
        EXPECT_EQ(FormatObjectStream(*ParseObjectStream(bytes + "tail")), bytes + "tail");
        // Every shorter prefix, down to the empty one, must be refused.
        for (size_t size = 0; size < bytes.size(); ++size)
            EXPECT_FALSE(ParseObjectStream(bytes.substr(0, size))) << size;
    }
}

TEST(Objects, AForeignOneIsDrawnFromItsPictureOrAsAFrame) {
    const std::string object =
        FormatObjectStream({.className = "Chart", .native = "?", .presentation = RedPresentation()});
    EXPECT_EQ(QueryObjectSize(object), (Size{96, 48}));
    EXPECT_FALSE(FindObjectFile(*ParseObjectStream(object)));

    const Bitmap canvas(Size{96, 48});
    Surface surface(canvas);
    // With its last byte missing the picture cannot be used, so there is a frame at the edge and
    // nothing inside.
    DrawObject(surface, object.substr(0, object.size() - 1), {0, 0, 96, 48});
    EXPECT_NE(canvas.GetPixel({0, 0}), kWhite);
    EXPECT_EQ(canvas.GetPixel({3, 3}), kWhite);
    DrawObject(surface, object, {0, 0, 96, 48});
    EXPECT_EQ(canvas.GetPixel({3, 3}), kRed);

    // Spoils one byte at a time; whatever length or size that changes, drawing must come back.
    for (size_t at = 0; at < object.size(); ++at)
        DrawObject(surface, std::string(object).replace(at, 1, "\xFF"), {0, 0, 96, 48});
}

TEST(Objects, APackagesNameCannotLeaveItsDirectory) {
    // What follows the last slash or backslash is kept. When that leaves nothing usable, as with
    // ".." or an empty name, "object" stands in. Line breaks are dropped, and the byte E9 becomes
    // é in UTF-8.
    const std::pair<const char*, const char*> cases[]{{"../../.bashrc", ".bashrc"}, {"C:\\DOCS\\A.TXT", "A.TXT"},
                                                      {"/etc/..", "object"},        {"", "object"},
                                                      {"a\n.txt", "a.txt"},         {"caf\xE9", "caf\xC3\xA9"}};
    for (const auto& [stored, name] : cases) {
        const std::string native = FormatPackagedFile({stored, "x"});
        EXPECT_EQ(FindObjectFile({.className = kPackageClass, .native = native})->name, name);
    }
}

TEST(FileTypes, AProgramIsKnownByItsNameOrItsContent) {
    EXPECT_TRUE(FindFileType("a.DESKTOP", "").isProgram);
    EXPECT_TRUE(FindFileType("a.py", "print(1)").isProgram);
    // The content decides here, although the extension says picture.
    EXPECT_TRUE(FindFileType("a.png", "\177ELF\2\1\1").isProgram);
    EXPECT_TRUE(FindFileType("a", "# note\n[Desktop Entry]\nExec=x\n").isProgram);
    for (const char* name : {"a.txt", "a.pdf", "a.json", "a.csv", "a.odt", "a"})
        EXPECT_FALSE(FindFileType(name, "Dear Ann,\n").isProgram) << name;
}

}  // namespace
