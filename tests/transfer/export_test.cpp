#include <fmt/format.h>

#include <regex>

#include "base/scoped.h"
#include "platform/file.h"
#include "search/engine/request.h"
#include "search/sort/document_sorter.h"
#include "support/searched_file.h"
#include "transfer/export/export_progress.h"
#include "transfer/import/delimiter.h"

namespace {

using enum FormatIndex;

class Export : public SearchedFile {
  protected:
    // What `request` selects, into `target`; `answers` deal with the boxes and close the progress dialog.
    static void Run(FormatIndex format, const Path& target, std::string_view request, std::string_view answers,
                    bool append = false) {
        pRequestText = request;
        const ScriptedUser user(answers);
        RunExportDialog(
            {.scope = ExportScope::kSelected, .target = target, .format = format, .append = append, .fields = {"N["}});
    }
};

Texts Numbered(int count) {
    Texts texts;
    for (int n = 1; n <= count; ++n) texts.push_back(fmt::format("doc{0}\nN[ {0}", n));
    return texts;
}

// Half a file is no export, whether the target is new, replaced or appended to.
TEST_F(Export, AFailureLeavesTheTargetAsItWas) {
    Open(Numbered(50));
    const ScopedValue limit(sortMemoryLimit, 200);
    struct Failure {
        const char* request;
        WriteFault fault;
        const char* box;
    };
    const Failure failures[] = {{"{SORT :Q N[}", {}, "Command error"},
                                {"{SORT N[}", {WriteFault::kDiskFull, 0}, "Insufficient space on sort work disk"},
                                {":", {WriteFault::kFailOnce, 0}, "Write error on"},
                                {":", {WriteFault::kDiskFull, 0}, "Insufficient disk space\\nNothing was exported to"}};
    // One box says why, and the count says what was written: nothing. A document file of its own is written by the
    // copying of Pack, which says the same.
    for (const auto& [request, fault, box] : failures) {
        for (const FormatIndex format : {kText, kRtf, kCommaSeparated, kDocumentFile}) {
            const Path fresh = TempPath("fresh"), old = MakeFile(TempPath("old"), "old");
            const bool appends = format == kText || format == kCommaSeparated;
            for (const auto& [target, append] : {std::pair{fresh, false}, {old, false}, {old, appends}}) {
                SetWriteFault(fault);
                Run(format, target, request,
                    fmt::format("contains box {}\npress 1\nexpect control 103 \"0\"\npress 2", box), append);
                SetWriteFault({});
            }
            EXPECT_FALSE(FileExists(fresh)) << request << static_cast<int>(format);
            EXPECT_EQ(FileBytes(old), "old") << request << static_cast<int>(format);
        }
    }
    Run(kText, TempPath("sorted"), "{SORT :DR3 N[}", "press 2");
    EXPECT_THAT(FileBytes(TempPath("sorted")), testing::StartsWith("doc50\r\nN[ 50\r\ndoc49\r\n"));
}

// A target that another program has open is not replaced, nor appended to: the box says so, and that nothing was
// exported.
TEST_F(Export, ATargetInUseIsLeftAsItWas) {
    Open(Numbered(50));
    for (const FormatIndex format : {kText, kRtf, kCommaSeparated, kDocumentFile}) {
        const Path target = MakeFile(TempPath("held"), "held");
        const bool appends = format == kText || format == kCommaSeparated;
        for (const bool append : {false, appends}) {
            const File other = File::Open(target, Access::kReadWrite, Share::kDenyAll);
            Run(format, target, ":",
                "contains box This file is already in use.\ncontains box Nothing was exported to\npress 1\n"
                "expect box null\nexpect control 103 \"0\"\npress 2",
                append);
        }
        EXPECT_EQ(FileBytes(target), "held") << static_cast<int>(format);
    }
}

// Text in the report font, a hyphen that no line break may follow, and one paragraph mark where a blank line parts two
// documents, since no document ends in a mark of its own.
TEST_F(Export, RichTextStartsInTheReportFontAndPartsDocumentsByOneMark) {
    Open({"a-b{c}", "second"});
    ASSERT_TRUE(StoreDocumentDelimiter({DocumentDelimiter::kBlankLine}));
    Run(kRtf, TempPath("all.rtf"), ":", "press 2");
    const std::string rtf = FileBytes(TempPath("all.rtf"));
    std::smatch font;
    ASSERT_TRUE(std::regex_search(rtf, font, std::regex(R"(\\margr\d+ \\f(\d+)\\fs20 )"))) << rtf;
    EXPECT_THAT(rtf, testing::HasSubstr(fmt::format("{{\\f{}\\fmodern Courier New;}}", font[1].str())));
    EXPECT_THAT(rtf, testing::HasSubstr(R"(a\_b\{c\}\par )"));
    EXPECT_THAT(rtf, testing::EndsWith("second\\par }"));
}

}  // namespace
