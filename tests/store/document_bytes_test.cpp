// Documents against bytes that were put together by hand: a round trip alone would hide a wrong layout.

#include "base/bytes.h"
#include "document_fixture.h"
#include "platform/unwind.h"

namespace {

using enum RunCode;

// The least significant byte comes first: U32(256) gives 0, 1, 0, 0.
std::string U32(uint32_t value) { return Bytes({int(value), int(value >> 8), int(value >> 16), int(value >> 24)}); }
// The text is filled up with zero bytes, or cut if it is longer than size.
std::string Padded(std::string text, size_t size) { return text.resize(size), text; }

const std::string kLongLine(255, 'x');
// Each address is the one before plus the size of what lies there: 256 + 105 for the picture, + 51
// for the object, + 13 for the link, + 70 for the fonts gives 495. A change in Items or Records
// must be carried through here and in the header fields.
constexpr uint32_t kPictureAt = 256, kObjectAt = 361, kLinkAt = 412, kFontsAt = 425, kFirstAt = 495, kSecondAt = 2085;
constexpr uint32_t kEndAt = 2353;

// The picture's length, 101, leaves out its own four bytes (95 + 6), while the object's 51
// includes them (4 + 6 + 14 + 15 + 8 + 4).
std::string Items() {
    const std::string descriptor = Bytes({0, 0, 2, 0, 1, 0, 6, 0, 1, 24, 0, 0, 0, 0, 30, 0, 20, 0});
    return U32(101) + Padded(descriptor, 95) + "BGRbgr" +                                          //
           U32(51) + Bytes({101, 0, 2, 0, 0, 0}) + Padded("Kavrel0001", 14) + "StdFileEditing " +  //
           Bytes({0, 0, 0, 0, 40, 0, 50, 0}) + Bytes({'d', 0, 't', 'a'}) +                         //
           "\3\4mark\6/b.kav" +                                                                    //
           "\1" + Padded("Arial", 32) + Bytes({0x22, 0, 0}) + Padded("Courier New", 32) + Bytes({0x31, 0});
}

std::string Records() {
    // The previous link of the first record is 246, the place in the header that holds the address
    // of that record. The anchors of the two items are stored as blanks.
    std::string bytes = U32(kSecondAt) + U32(246) + "\2A  b";
    for (int line = 0; line < 6; ++line) bytes += "\x1C" + kLongLine;
    // Zero ends the text. The 40 counts itself and the 39 bytes of attributes that follow: 14 + 9
    // + 10 + 6.
    bytes += Bytes({0, 40});
    bytes += Bytes({0x01, 0x0D, 0x10, 1}) + U32(kPictureAt) + Bytes({0x04, 1}) + U32(kObjectAt);
    bytes += Bytes({0x41, 1, 0x02, 0}) + Bytes({0x41, 2, 0x01, 0x02, 0});
    bytes += Bytes({0x51, 3, 0, 0x01, 0x01, 0x04}) + U32(kLinkAt);
    bytes += Bytes({0x91, 1, 1, 0x01, 0x01, 0x02});
    // A next link of zero ends the chain. Here the count is 3: itself and two bytes.
    return bytes + U32(0) + U32(kFirstAt) + "\x08" + kLongLine + Bytes({0, 3, 0x20, 0x01});
}

class DocumentBytes : public DocumentTest, public testing::WithParamInterface<bool> {
  protected:
    // The bytes start as those of the empty file that the fixture has just created.
    DocumentBytes() { expected = FileBytes(path); }

    // Completes the new file's header, and adds the rest.
    void BuildExpected(bool scrambled) {
        const std::pair<int, uint32_t> fields[] = {{73, 1},          {77, kFontsAt},   {81, 70},
                                                   {93, 1},          {213, kSecondAt}, {229, 1},
                                                   {237, kSecondAt}, {241, kEndAt},    {246, kFirstAt}};
        for (const auto& [offset, value] : fields) PutU32(&expected[offset], value);
        expected += Items() + Records();
        expected[9] = scrambled;
        // Each byte is combined with the low byte of its own address. The loop covers 246 to 255
        // and then jumps to the first record, so the items and fonts in between stay plain. It
        // must run after the fields and records are in place.
        for (uint32_t at = 246; scrambled && at < kEndAt; at = at == 255 ? kFirstAt : at + 1) expected[at] ^= char(at);
    }

    void Open(const std::string& bytes) {
        CloseDocumentFile();
        MakeFile(path, bytes);
        Reopen();
    }

    static std::vector<WorkingLine> Lines() {
        std::vector<WorkingLine> lines(8, Plain(kLongLine));
        lines[0].text =
            "A\x1F\x1F"
            "b";
        // 5 and 9 are numbers in memory; the file holds addresses in their place, and after
        // loading both items are found under 0.
        lines[0].runs = {{1, kPicture, 5}, {2, kObject, 9}, {3, kFont, 1}, {3, kLink, 1}};
        lines[7].format.bold = 1;
        return lines;
    }

    std::string expected;
};

TEST_P(DocumentBytes, AFormattedDocumentIsWrittenByteForByte) {
    std::string empty = expected;
    empty[9] = GetParam();
    // An empty document needs its ten scrambled header bytes too, or byte 9 would promise what the
    // rest does not keep.
    for (int at = 246; GetParam() && at < 256; ++at) empty[at] ^= char(at);
    Open(empty);
    BuildExpected(GetParam());

    ResetDocument();
    SetLines(Lines());
    doc.rgbDocMargins = kUnstoredMargins;
    doc.pictures->Put(5, {Bitmap::FromBits({{2, 1}, 6, 1, 24, "BGRbgr"}), {30, 20}});
    doc.objects->Put(9, {.name = "Kavrel0001", .data = Bytes({'d', 0, 't', 'a'}), .bounds = {0, 0, 40, 50}});
    doc.links->Put(1, {LinkKind::kOtherFile, "mark", "/b.kav"});
    ASSERT_TRUE(SaveCurrentDocument());
    EXPECT_EQ(FileBytes(path), expected);
}

TEST_P(DocumentBytes, AFormattedDocumentLoadsAndIsLeftAsItIs) {
    BuildExpected(GetParam());
    Open(expected);
    ShowFirstDocument();
    ASSERT_EQ(doc.wLastLine, 7);
    for (int index = 0; index < 8; ++index) EXPECT_EQ(Describe(ViewLine(index)), Describe(Lines()[index]));
    EXPECT_EQ(doc.pictures->Find(0)->points, (Size{30, 20}));
    // The file stores blue, green, red, so the second pixel's "bgr" comes back as r, g, b.
    EXPECT_EQ(doc.pictures->Find(0)->bitmap.GetPixel({1, 0}), (Color{'r', 'g', 'b'}));
    EXPECT_EQ(doc.objects->Find(0)->data, Bytes({'d', 0, 't', 'a'}));
    EXPECT_EQ(doc.links->Find(1)->file, "/b.kav");

    doc.fDocChanged = true;
    // The width is the byte at 18: four bytes of length and 14 of the descriptor. It lies outside
    // the scrambled ranges, so one plain value serves both variants.
    doc.pictures->Find(0)->points.width = expected[kPictureAt + 18] = 77;
    doc.pictures->Find(0)->state = ItemState::kChanged;
    ASSERT_TRUE(SaveCurrentDocument());
    // The header before 246 is left out of the comparison; from there on only the width may
    // differ, so items and records must stay at their addresses.
    EXPECT_EQ(FileBytes(path).substr(246), expected.substr(246));
}

INSTANTIATE_TEST_SUITE_P(PlainAndScrambled, DocumentBytes, testing::Bool());

TEST_F(DocumentBytes, ADamagedItemIsReportedAndTheRestLoads) {
    BuildExpected(false);
    // Each change spoils one of the three items, which leaves two. The last one turns the length
    // of "mark" from 4 into 32.
    const std::pair<uint32_t, char> damages[] = {
        {kPictureAt + 3, 0x7F}, {kPictureAt + 9, 0x7F}, {kObjectAt, 5}, {kLinkAt, 9}, {kLinkAt + 1, 32}};
    for (const auto& [offset, value] : damages) {
        std::string damaged = expected;
        damaged[offset] = value;
        // The round before leaves this set, and each round has to begin without it.
        fPackPending = false;
        Open(damaged);
        const ScriptedUser user("contains box Pack now?\npress 6");
        EXPECT_THROW(ShowFirstDocument(), Unwind) << offset;
        EXPECT_EQ(doc.wLastLine, 7);
        EXPECT_EQ(doc.pictures->Count() + doc.objects->Count() + doc.links->Count(), 2);
        // A spoilt picture or object loses its anchor in the text as well; a spoilt link has none,
        // so two anchors remain.
        EXPECT_EQ(std::ranges::count(ViewLine(0).text, kItemAnchor), doc.pictures->Count() + doc.objects->Count());
    }
}

TEST_F(DocumentBytes, ACircularChainIsDamage) {
    BuildExpected(false);
    // The next link is the first field of a record, so this record now follows itself.
    PutU32(&expected[kFirstAt], kFirstAt);
    Open(expected);
    const ScriptedUser user("contains box Pack now?\npress 7");
    EXPECT_THROW(ShowFirstDocument(), Unwind);
}

TEST_F(DocumentBytes, AFontThatIsNotInstalledKeepsItsName) {
    BuildExpected(false);
    // The new name has five letters like "Arial", so nothing behind it shifts; the 1 passes over
    // the count of fonts.
    expected.replace(kFontsAt + 1, 5, "Fancy");
    Open(expected);
    ShowFirstDocument();
    EXPECT_EQ(FormatAt(ViewLine(0), 3).font, 0);
    // A font that the file does not have yet makes the table grow from two entries to three, and
    // "Fancy" must survive that although it is shown as font 0.
    LockLine(1)->format.font = 2;
    doc.fDocChanged = true;
    ASSERT_TRUE(SaveCurrentDocument());
    Reopen();
    ASSERT_EQ(doc.fileFonts.size(), 3u);
    EXPECT_EQ(doc.fileFonts[0].face, "Fancy");
}

TEST_F(DocumentBytes, ADocumentOfTheOldLayoutLoads) {
    std::string bytes = Padded("Kavrel", 256);
    // The first record takes 17 bytes, 256 to 272, hence the next link 273. Byte 0x81 is the u
    // with two dots in the DOS code page and loads as 0xFC, its Windows code; the 3 stands for
    // three blanks.
    bytes += U32(273) + U32(246) + Bytes({0, 27, 2, 'M', 0x81, 3, 'x', 28, 0});
    bytes += U32(0) + U32(256) + Bytes({0, 27, 8, 'e', 'n', 'd', 0});
    const std::pair<int, uint32_t> fields[] = {{229, 1}, {237, 273}, {241, bytes.size()}, {246, 256}};
    for (const auto& [offset, value] : fields) PutU32(&bytes[offset], value);
    Open(bytes);
    ShowFirstDocument();
    EXPECT_EQ(Shown(), (Texts{"M\xFC   x", "", "end"}));
}

}  // namespace
