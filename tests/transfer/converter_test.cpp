/*
 * Exports small files through the converter and judges the target by its bytes, by its recognised
 * format or by reading it back.
 */
#include "transfer/convert/converter.h"

#include <gmock/gmock.h>

#include "support/temp_dir.h"
#include "transfer/convert/recognizer.h"

namespace {

TEST(Converter, WritesASheetWhoseValuesStayText) {
    const Path target = TempPath("-odd name.xls");
    // Taken as a formula, =1+1 would come back as 2, and the comma in "a, b" would part the value.
    const std::string values = "caf\xC3\xA9,\"a, b\",=1+1\n";
    ASSERT_TRUE(ExportThroughConverter(MakeFile(TempPath("values.csv"), values), target, FormatIndex::kExcel));
    EXPECT_EQ(RecognizeFormat(FileBytes(target)), FormatIndex::kExcel);
    EXPECT_EQ(ConvertForImport(target, FormatIndex::kExcel, {}), std::vector{values});
}

TEST(Converter, ReplacesTheTargetOnlyWhenItHasFinished) {
    const Path source = MakeFile(TempPath("text.rtf"), "{\\rtf1 words}"),
               target = MakeFile(TempPath("letter.doc"), "old");
    // The callback's false stops the export, which must fail with the old target untouched.
    EXPECT_FALSE(ExportThroughConverter(source, target, FormatIndex::kWinWord6, [] { return false; }));
    EXPECT_EQ(FileBytes(target), "old");
    ASSERT_TRUE(ExportThroughConverter(source, target, FormatIndex::kWinWord6));
    EXPECT_EQ(RecognizeFormat(FileBytes(target)), FormatIndex::kWinWord6);
}

}  // namespace
