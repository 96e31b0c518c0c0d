/*
 * Tests the RTF reader without the import dialogs: Import passes each body to ImportRtfFile, all
 * through one DocumentImport, and the result is read from lDocsAdded, the stored documents and the
 * one in view. Where texts are cut and placed is set directly in doc.header before the call. The
 * last test stands apart and takes TransferBuffer, which writes a file, without the fixture.
 */
#include "platform/file.h"
#include "store/file/block_io.h"
#include "store/file/chains.h"
#include "store/file/header_update.h"
#include "store/lines/load_document.h"
#include "store/lines/navigation.h"
#include "support/temp_dir.h"
#include "support/user.h"
#include "transfer/import/chosen_files.h"
#include "transfer/open_document.h"
#include "transfer/picture_samples.h"
#include "transfer/rtf/import_rtf.h"
#include "transfer/transfer_buffer.h"
#include "transfer/transfer_state.h"

namespace {

using testing::ElementsAre;

class RtfImport : public OpenDocument {
  protected:
    static bool Import(const Texts& bodies) {
        lDocsAdded = 0;
        DocumentImport documents;
        for (const std::string& body : bodies)
            if (!ImportRtfFile(Rtf(body), documents)) break;
        // Finish is called after a failed file too, and its result is the one returned.
        return documents.Finish();
    }

    static Texts Documents() {
        Texts documents;
        // The walk leaves the last document in view, not the one that was there before.
        for (bool more = GoToFirstDocument(); more; more = NextDocument()) {
            LoadDocumentIntoView();
            documents.push_back(Text());
        }
        return documents;
    }

    static void DelimitBy(std::string_view text, bool remove) {
        FileUpdate update;
        // The block holds the length, the flag for removal and then the text. One byte of length
        // limits the text to 255 characters.
        doc.header.delimiterString = AppendFileBlock(std::string{char(text.size()), remove} + std::string(text));
        update.Commit();
        doc.header.importSettings = {.byCountOrString = true, .delimiterKind = header::kDelimitByText};
    }
};

TEST_F(RtfImport, CutsAtEachKindOfDelimiter) {
    Texts expected;
    const auto check = [&](const char* body, const Texts& documents) {
        EXPECT_TRUE(Import({body}));
        EXPECT_EQ(lDocsAdded, std::ssize(documents)) << body;
        // New documents go behind the earlier ones, so each call compares everything since the
        // start of the test.
        expected.insert(expected.end(), documents.begin(), documents.end());
        EXPECT_EQ(Documents(), expected) << body;
    };
    // Without a delimiter the page break only ends a line, and the empty paragraphs at the end
    // fall away.
    check(R"(a\par\par b\page c\par\par)", {"a\n\nb\nc"});
    check("", {});
    doc.header.importSettings = {.delimiterKind = header::kDelimitByPageBreak};
    // Two breaks in a row must not leave an empty document between them.
    check(R"(a\par\page\page b)", {"a", "b"});
    check(R"(c\par\pard\pagebb d\par\pard\pagebb\par\sect\sectd e)", {"c", "d", "e"});
    doc.header.importSettings = {.delimiterKind = header::kDelimitByText};
    check(R"(\par a\par b\par\par\par c)", {"a\nb", "c"});
    doc.header.importSettings = {.lineCount = 2, .byCountOrString = true, .delimiterKind = header::kDelimitByText};
    check(R"(a\par b\par c)", {"a\nb", "c"});
    DelimitBy("#\xE9\r\n", true);
    // The # in a#b is no match by itself. The real one runs across a bold group, an escaped letter
    // and a paragraph end, and is taken out.
    check(R"(a#b{\b #}\'e9\par c)", {"a#b", "c"});
    DelimitBy("##", false);
    // A delimiter that is kept opens the next document. The first two of ### match, so the second
    // document is "###b", and the ## at the end becomes a third.
    check("a###b##", {"a", "###b", "##"});
}

TEST_F(RtfImport, AParagraphOrASectionThatBeginsAPageFollowsABreak) {
    EXPECT_TRUE(Import({R"(a\par\pard\pagebb b\pagebb\par c\sect\sectd\sbknone d\sect\sectd e\column f\sect)"}));
    EXPECT_THAT(Documents(), ElementsAre("a\nb\nc\nd\ne\nf"));
    std::vector<int> flags;
    for (const char* word : {"a", "b", "c", "d", "e", "f"}) flags.push_back(FormatOf(word).flags);
    // The flag sits on the line before the new page: on a because b asks for one, and on d because
    // the next section begins one. The section with \sbknone and the column break set none.
    EXPECT_THAT(flags, ElementsAre(kHardPageBreak, 0, 0, kHardPageBreak, 0, 0));
}

TEST_F(RtfImport, PlacesFilesInOrderAndShowsTheUsersDocumentAgain) {
    Import({"1", "2"});
    EXPECT_EQ(Text(), "1");
    MoveCaretTo({0, 1});
    doc.header.addPosition = header::kAddAtTop;
    // This goes to the end although new documents are to be added at the top: the import has its
    // own position and must leave the other setting as it is.
    Import({"end"});
    doc.header.importPosition = header::kImportAfterCurrent;
    Import({"a", "b"});
    EXPECT_EQ(CaretPosition(), (TextPosition{0, 1}));
    doc.header.importPosition = header::kImportIntoCurrent;
    Import({"x", "y"});
    EXPECT_EQ(lDocsAdded, 0);
    EXPECT_EQ(Text(), "1\nx\ny");
    Drive("command 4200");
    ShowLastDocument();
    doc.header.importPosition = header::kImportAfterTagged;
    // Document 1 was tagged while it was in view, so t and u go behind it and in front of a and b,
    // and "end" is shown again afterwards.
    Import({"t", "u"});
    EXPECT_EQ(Text(), "end");
    EXPECT_THAT(Documents(), ElementsAre("1\nx\ny", "t", "u", "a", "b", "2", "end"));
    EXPECT_EQ(doc.header.addPosition, header::kAddAtTop);
    EXPECT_EQ(doc.header.liveDocuments, 7u);
}

TEST_F(RtfImport, FormatsAndLinksGoOnInTheNextDocument) {
    doc.header.importSettings = {.delimiterKind = header::kDelimitByPageBreak};
    Import({R"(\qc\b{\*\hlinkstart {\type 6;\command 7;}}a\page b)"});
    ShowLastDocument();
    const ParagraphFormat format = FormatOf("b");
    EXPECT_EQ(std::tuple(format.bold, format.color, format.background, format.alignment),
              std::tuple(1, 1, 16, Alignment::kCenter));
    // The link must be found among those of the second document, although the file opens it before
    // the cut.
    EXPECT_EQ(doc.links->Find(format.link)->command, 7u);
}

TEST_F(RtfImport, WrapsAtWordsWhichTakeTheirFormatAndBookmarkAlong) {
    // Ten characters of this font fill the line.
    Import({R"({\fonttbl{\f0 Courier New;}}\ri7110 aaaa bb {\*\bkmkstart m}c{\b ccc}\par dddddddddddd)"});
    // The blank in front of cccc lets the whole word move down, with its bookmark and with bold
    // from column 1 on. The 12 letters d have no blank and are cut after 9.
    EXPECT_THAT(LineTexts(), ElementsAre("aaaa bb ", "cccc", "ddddddddd", "ddd"));
    EXPECT_EQ(Text(), "aaaa bb cccc\ndddddddddddd");
    EXPECT_EQ(Lines()[1].bookmark, "m");
    EXPECT_THAT(Lines()[1].runs, ElementsAre(AttributeRun{1, RunCode::kBold, 1}));
}

TEST_F(RtfImport, ImageFilesAreStoredAsPictures) {
    using namespace samples;
    // The header claims 9 rows where the data hold 8. Its checksum is right, so the header itself
    // is accepted, yet the picture is expected to be left out.
    const std::string damaged = Hex(WithStatedSize(RedAndBluePng(), 16, 9));
    EXPECT_TRUE(
        Import({"x " + ShapePicture("pngblip", damaged) + " y " + ShapePicture("jpegblip", std::string(kBlueJpeg))}));
    EXPECT_THAT(Documents(), ElementsAre("x  y \x1F"));
    ASSERT_EQ(doc.pictures->Count(), 1);
    const PictureEntry& picture = doc.pictures->begin()->second;
    // The size in points comes from the RTF: 240 by 120 twips are 12 by 6 points, and 472 and 236
    // percent of that give 56.64 and 14.16, cut to 56 and 14. The pixels are those of the JPEG,
    // not the 16 by 8 stated.
    EXPECT_EQ(std::tuple(picture.bitmap.GetSize(), picture.points), std::tuple(Size{8, 4}, Size{56, 14}));
}

TEST_F(RtfImport, AFullDiskEndsItWithTheFileSound) {
    Import({"kept"});
    const ScriptedUser user("contains box Insufficient disk space\npress 1");
    // The fault is set only now, so that "kept" is already stored.
    SetWriteFault({WriteFault::kDiskFull});
    EXPECT_FALSE(Import({"lost", "never read"}));
    EXPECT_THAT(Documents(), ElementsAre("kept"));
}

TEST(TransferBuffer, AFailedWriteIsReportedAndEndsTheTransfer) {
    szExportPath = TempPath("out.txt");
    TransferBuffer buffer(File::Create(szExportPath));
    const std::string large(300'000, 'x');
    buffer.AppendTransferBuffer(large);
    buffer.AppendTransferBuffer("y");
    EXPECT_TRUE(buffer.WriteTransferBytes());

    const ScriptedUser user("contains box Write error on\npress 1");
    SetWriteFault({WriteFault::kFailOnce});
    buffer.AppendTransferBuffer(large);
    buffer.AppendTransferBuffer("z");
    EXPECT_FALSE(buffer.WriteTransferBytes());
    // The fault hits one write only, so z could still have been written. It must be missing,
    // because nothing may follow a gap.
    EXPECT_EQ(FileBytes(szExportPath), large + "y");
}

}  // namespace
