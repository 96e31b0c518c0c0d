// Runs the examples of the manual on the sample file and checks what the manual says they find.
//
// The manual's forms, which its pages explain to the reader as well:
// - A table headed "Request" and "Finds": the number of orders found, a colon, and the names of the first of them in
//   the order that Next shows them, ending in "…" when more follow; or "none".
// - A table headed "Request" and "Writes": the lines of the results window, between "; ".
// - A table headed "Request" and "Changes": the cell starts with the number of orders that the request changes or
//   deletes.
// - A block of code marked `layout NAME` is the layout of the report NAME: the sample's own when it has one by that
//   name, else one that the reader types in. A block marked `output NAME` is what running it shows, each character in
//   the column where the program lays it out (the report's font has one pitch, so its tabs become blanks); a line "…"
//   stands for lines left out.

#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"
#include "editor/view/line_layout.h"
#include "report/design/report_document.h"
#include "store/lines/line_store.h"
#include "support/searched_file.h"

namespace {

constexpr std::string_view kLeftOut = "…";
constexpr std::string_view kNameField = "Name[ ";

std::vector<Path> ManualPages() {
    std::vector<Path> pages;
    for (const auto& entry : std::filesystem::directory_iterator(SourcePath("docs/help")))
        if (entry.path().extension() == ".md") pages.push_back(entry.path());
    std::ranges::sort(pages);
    return pages;
}

Texts LinesOf(const Path& page) { return Split(FileBytes(page), '\n'); }

struct Example {
    std::string page, request, outcome;
};

// The rows of the tables that are headed "Request" and `heading`, in every page.
std::vector<Example> Examples(std::string_view heading) {
    std::vector<Example> examples;
    for (const Path& page : ManualPages()) {
        bool wanted = false;
        for (const std::string& line : LinesOf(page)) {
            const Texts cells = Split(line, '|');
            if (cells.size() < 3) wanted = false;
            else if (Trim(cells[1]) == "Request") wanted = Trim(cells[2]) == heading;
            else if (wanted && Contains(cells[1], '`'))
                examples.push_back(
                    {page.filename().string(), ReplaceAll(Trim(cells[1]), "`", ""), std::string(Trim(cells[2]))});
        }
    }
    EXPECT_FALSE(examples.empty()) << heading;
    return examples;
}

// The line with each character at the column where the program draws it, counted in widths of a character; tabs
// become the blanks that they span. Says so instead when the line's characters differ in width or overlap.
std::string LaidOut(const LineView& line) {
    const std::vector<int> edges = GetColumnEdges(line, GetLineStartX(line, false));
    std::string laidOut;
    int pitch = 0;
    for (size_t column = 0; column < line.text.size(); ++column) {
        if (line.text[column] == '\t') continue;
        const int width = edges[column + 1] - edges[column];
        if (pitch == 0) pitch = width;
        const size_t at = (edges[column] + pitch / 2) / pitch;
        if (width != pitch || at < laidOut.size()) return fmt::format("(not in columns) {}", line.text);
        laidOut.resize(at, ' ');
        laidOut += line.text[column];
    }
    return std::string(TrimRight(laidOut));
}

struct Block {
    std::string info;
    Texts lines;
};

std::vector<Block> CodeBlocks(const Path& page) {
    std::vector<Block> blocks;
    bool inBlock = false;
    for (const std::string& line : LinesOf(page)) {
        if (line.starts_with("```")) {
            inBlock = !inBlock;
            if (inBlock) blocks.push_back({std::string(Trim(line.substr(3))), {}});
        } else if (inBlock) {
            blocks.back().lines.push_back(line);
        }
    }
    return blocks;
}

struct ReportExample {
    std::string name;
    Texts layout, output;
};

std::vector<ReportExample> ReportExamples() {
    constexpr std::string_view kLayout = "layout ", kOutput = "output ";
    std::vector<ReportExample> reports;
    const auto report = [&](std::string_view name) -> ReportExample& {
        const auto found = std::ranges::find(reports, name, &ReportExample::name);
        return found != reports.end() ? *found : reports.emplace_back(ReportExample{std::string(name), {}, {}});
    };
    for (const Path& page : ManualPages()) {
        for (const Block& block : CodeBlocks(page)) {
            if (block.info.starts_with(kLayout)) report(block.info.substr(kLayout.size())).layout = block.lines;
            if (block.info.starts_with(kOutput)) report(block.info.substr(kOutput.size())).output = block.lines;
        }
    }
    return reports;
}

// Empty when `shown` holds the lines that the manual states, in their order; else where it differs.
std::string CompareOutput(const Texts& stated, const Texts& shown) {
    size_t next = 0;
    bool skipping = false;
    for (const std::string& line : stated) {
        if (Trim(line) == kLeftOut) {
            skipping = true;
            continue;
        }
        const std::string wanted(TrimRight(line));
        while (skipping && next < shown.size() && shown[next] != wanted) ++next;
        if (next == shown.size()) return fmt::format("the output ends before\n  \"{}\"", wanted);
        if (shown[next] != wanted)
            return fmt::format("the output has\n  \"{}\"\nwhere the manual has\n  \"{}\"", shown[next], wanted);
        ++next;
        skipping = false;
    }
    return {};
}

class ManualExamples : public SearchedFile {
  protected:
    void SetUp() override { OpenCopy(SourcePath("data/Sample.kav")); }

    // "N: First Name, Other Name, …", or "none".
    std::string Finds(const std::string& request) {
        const Texts lines = FirstLines(request);
        if (lines.empty()) return "none";
        Texts names;
        for (const std::string& line : lines)
            names.push_back(line.starts_with(kNameField) ? line.substr(kNameField.size()) : "(no name) " + line);
        return fmt::format("{}: {}", names.size(), fmt::join(names, ", "));
    }

    Texts RunReport(const std::string& name) {
        Drive(fmt::format("key Ctrl+R\nset 430 {}\npress 446", name));
        Texts lines;
        for (int n = 0; n <= doc.wLastLine; ++n) lines.push_back(LaidOut(ViewLine(n)));
        Drive("key Ctrl+F4\ncontains box will be deleted\npress 6");
        return lines;
    }
};

// A list of names may stop short of them all with "…"; "none" is the box that says so.
bool FindsAsStated(const std::string& stated, const std::string& found) {
    if (!stated.ends_with(kLeftOut)) return stated == found;
    const std::string start(TrimRight(stated.substr(0, stated.size() - kLeftOut.size())));
    return found.starts_with(start);
}

TEST_F(ManualExamples, RequestsFindWhatTheManualSays) {
    for (const auto& [page, request, stated] : Examples("Finds")) {
        if (stated == "none") {
            Search(request, "expect box \"No matches found\"\npress 1");
            continue;
        }
        const std::string found = Finds(request);
        EXPECT_TRUE(FindsAsStated(stated, found))
            << page << ": " << request << "\n  manual: " << stated << "\n  found:  " << found;
    }
}

TEST_F(ManualExamples, ListsAndTotalsWriteWhatTheManualSays) {
    for (const auto& [page, request, lines] : Examples("Writes")) {
        std::string written = Results(request);
        EXPECT_EQ(ReplaceAll(written, "\n", "; "), lines + "; ") << page << ": " << request;
    }
}

TEST_F(ManualExamples, ChangesTouchAsManyOrdersAsTheManualSays) {
    for (const auto& [page, request, stated] : Examples("Changes")) {
        const Texts before = Stored();
        Search(request, "expect box \"Done\"\npress 1");
        const Texts after = Stored();
        const size_t kept = std::ranges::count_if(
            before, [&](const std::string& text) { return std::ranges::find(after, text) != after.end(); });
        EXPECT_EQ(fmt::format("{} orders", before.size() - kept), stated.substr(0, stated.find(':')))
            << page << ": " << request;
    }
}

TEST_F(ManualExamples, ReportsShowWhatTheManualSays) {
    const std::vector<ReportExample> reports = ReportExamples();
    ASSERT_FALSE(reports.empty());
    for (const auto& [name, layout, output] : reports) {
        SCOPED_TRACE(name);
        Texts typed;
        for (const std::string& line : layout) typed.emplace_back(TrimRight(line));
        if (FindReportAddress(name) != 0) {
            Drive(fmt::format("command 7200\nset 430 {}\npress 445", name));
            EXPECT_EQ(Split(Shown(), '\n'), typed) << "the sample's layout";
            Drive("key Ctrl+S\nexpect dialog \"Report Manager\"\npress 2");
        } else {
            Drive(
                fmt::format("command 7050\nset 430 {0}\npress 102\ntype {1}\\n\nkey Ctrl+S\n"
                            "expect box \"Save Report:\\n{0}?\"\npress 6\nexpect dialog \"New Report\"\npress 2",
                            name, fmt::join(typed, "\\n")));
        }
        ASSERT_FALSE(layout.empty() || output.empty()) << "the manual needs both the layout and the output";
        EXPECT_EQ(CompareOutput(output, RunReport(name)), "");
    }
}

// The chapter on reports builds "By month" with the report tools, step by step; those steps must give the layout and
// the output that it shows. A click between "[" and "G" is the caret moved there.
TEST_F(ManualExamples, TheStepsOfByMonthGiveTheLayoutAndOutputThatTheManualShows) {
    const std::vector<ReportExample> reports = ReportExamples();
    const auto byMonth = std::ranges::find(reports, "By month", &ReportExample::name);
    ASSERT_NE(byMonth, reports.end());
    Texts stated;
    for (const std::string& line : byMonth->layout) stated.emplace_back(TrimRight(line));

    Drive("command 7050\nset 430 By month\npress 102\ntype Orders by month\\n\\n");
    // Place Field: 344 the field, 300 Group, 30100 Options, 352 Date, 307 and 306 Field length; 309 Total, 310 commas,
    // 304 decimals.
    Drive(
        "key Alt+P\nselect 344 3\npress 300\npress 30100\npress 352\npress 307\nset 306 6\npress 1\n"
        "key Ctrl+Return\nkey Home\nkey Right\nkey Right\nkey Right\nkey Right\nkey Right\ntype SC,");
    Drive(
        "key End\nkey Return\ntype    \nkey Alt+P\nselect 344 3\npress 1\nkey Ctrl+Return\n"
        "type         Name[                \nkey Alt+P\nselect 344 2\npress 309\npress 30100\npress 310\nset 304 2\n"
        "press 1\nkey Ctrl+Return");
    // Group Footer: 308 the level, 300 the text.
    Drive(
        "key Return\ncommand 7530\nset 308 1\nset 300 Orders:\npress 1\nkey Ctrl+Return\ntype   \n"
        "command 7550\nkey Ctrl+Return");
    EXPECT_EQ(Split(Shown(), '\n'), stated);
    Drive("key Ctrl+S\nexpect box \"Save Report:\\nBy month?\"\npress 6\nexpect dialog \"New Report\"\npress 2");
    EXPECT_EQ(CompareOutput(byMonth->output, RunReport("By month")), "");
}

}  // namespace
