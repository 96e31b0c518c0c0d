/*
 * Prints to PDF files and checks the text, the page order and the metrics. PrintPage lays out by
 * the fixture's settings, while a job gets them when it is constructed, so a test changes them
 * first. The output file exists beforehand with known contents, which shows whether a failed job
 * touched it.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "platform/file.h"
#include "platform/printer.h"
#include "platform/process.h"
#include "support/temp_dir.h"

namespace {

class Printing : public testing::Test {
  protected:
    void PrintPage(PrintJob& job, std::string_view text) {
        const int dpi = GetPageMetrics(settings).dpi;
        // Starts an inch from the left and from the top, with letters a sixth of an inch high at
        // any resolution.
        job.Page().DrawText({dpi, dpi}, text, Font({"Courier New", dpi / 6}), kBlack);
        EXPECT_TRUE(job.EndPage());
    }

    // Each page ends in a form feed.
    std::string PrintedText() const {
        const Path text = TempPath("printed.txt");
        EXPECT_TRUE(RunProcess({.program = "pdftotext", .arguments = {settings.outputFile, text}}).Succeeded());
        // Line feeds go, so that just text and form feeds are left to compare.
        return ReplaceAll(FileBytes(text), "\n", "");
    }

    PrinterSettings settings{.printer = kPdfPrinter, .outputFile = MakeFile(TempPath("print/out.pdf"), "old")};
};

}  // namespace

TEST_F(Printing, CopiesAreCollatedAndNoBlankSheetFollows) {
    settings.copies = 2;
    PrintJob job(settings, "Title");
    PrintPage(job, "Caf\xE9 one \x80");
    PrintPage(job, "two");
    ASSERT_TRUE(job.Finish());
    // Four form feeds for two pages twice: ending the last page must not begin a fifth.
    EXPECT_EQ(PrintedText(), "Café one €\ftwo\fCafé one €\ftwo\f");
}

TEST_F(Printing, AJobThatIsAbandonedOrFailsChangesNothing) {
    for (bool finish : {false, true}) {
        PrintJob job(settings, "Title");
        PrintPage(job, "text");
        SetWriteFault({WriteFault::kDiskFull});
        // On the first pass Finish is not called and the job is destroyed unfinished; on the
        // second it runs into the full disk.
        EXPECT_FALSE(finish && job.Finish());
        SetWriteFault({});
    }
    EXPECT_EQ(FileBytes(settings.outputFile), "old");
    EXPECT_EQ(ListFiles(settings.outputFile.parent_path(), "*").size(), 1u);
    settings.outputFile = TempPath("missing/out.pdf");
    EXPECT_FALSE(PrintJob(settings, "Title").Ok());
}

TEST_F(Printing, MetricsFollowPaperAndOrientation) {
    settings.paper = "Legal";
    settings.landscape = true;
    const PageMetrics page = GetPageMetrics(settings);
    // Legal is 8.5 by 14 inches; turned sideways the width is 14, and 17 / 2 keeps the height in
    // whole numbers.
    EXPECT_EQ(page.paper, (Size{14 * page.dpi, 17 * page.dpi / 2}));
    EXPECT_EQ(page.offset.x, page.dpi * 3 / 16);
    EXPECT_EQ(page.printable.width, page.paper.width - 2 * page.offset.x);
}
