#include <fmt/format.h>

#include "base/scoped.h"
#include "platform/file.h"
#include "search/engine/request.h"
#include "search/sort/document_sorter.h"
#include "support/searched_file.h"
#include "transfer/export/export_progress.h"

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
                                {":", {WriteFault::kFailOnce, 0}, "Write error on"}};
    for (const auto& [request, fault, box] : failures) {
        for (const FormatIndex format : {kText, kRtf, kCommaSeparated}) {
            const Path fresh = TempPath("fresh"), old = MakeFile(TempPath("old"), "old");
            for (const auto& [target, append] : {std::pair{fresh, false}, {old, false}, {old, format != kRtf}}) {
                SetWriteFault(fault);
                Run(format, target, request, fmt::format("contains box {}\npress 1\npress 2", box), append);
                SetWriteFault({});
            }
            EXPECT_FALSE(FileExists(fresh)) << request << static_cast<int>(format);
            EXPECT_EQ(FileBytes(old), "old") << request << static_cast<int>(format);
        }
    }
    Run(kText, TempPath("sorted"), "{SORT :DR3 N[}", "press 2");
    EXPECT_THAT(FileBytes(TempPath("sorted")), testing::StartsWith("doc50\r\nN[ 50\r\ndoc49\r\n"));
}

}  // namespace
