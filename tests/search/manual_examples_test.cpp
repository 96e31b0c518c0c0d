// Runs the requests of the manual's tables on the manual's sample documents.

#include "base/text.h"
#include "support/searched_file.h"

namespace {

Texts LinesOf(std::string_view page) { return Split(FileBytes(SourcePath("docs/help") / page), '\n'); }

Texts SampleDocuments() {
    Texts documents;
    bool inSample = false;
    for (const std::string& line : LinesOf("requests.md")) {
        if (line == "```") {
            inSample = !inSample;
            if (inSample) documents.emplace_back();
        } else if (inSample) {
            documents.back() += (documents.back().empty() ? "" : "\n") + line;
        }
    }
    return documents;
}

struct Example {
    std::string request, outcome;
};

// The rows of the tables that are headed "Request" and `heading`.
std::vector<Example> Examples(std::string_view heading) {
    std::vector<Example> examples;
    for (const char* page : {"requests.md", "lists.md"}) {
        bool wanted = false;
        for (const std::string& line : LinesOf(page)) {
            const Texts cells = Split(line, '|');
            if (cells.size() < 3) wanted = false;
            else if (Trim(cells[1]) == "Request") wanted = Trim(cells[2]) == heading;
            else if (wanted && Contains(cells[1], '`'))
                examples.push_back({ReplaceAll(Trim(cells[1]), "`", ""), std::string(Trim(cells[2]))});
        }
    }
    EXPECT_FALSE(examples.empty());
    return examples;
}

using ManualExamples = SearchedFile;

TEST_F(ManualExamples, DoWhatTheManualSays) {
    Open(SampleDocuments());
    for (const auto& [request, names] : Examples("Finds"))
        EXPECT_EQ(Matches(request), ReplaceAll(names, ",", "")) << request;
    for (const auto& [request, lines] : Examples("Writes"))
        EXPECT_EQ(Results(request), ReplaceAll(lines, "; ", "\n") + "\n") << request;
    for (const Example& example : Examples("Changes")) {
        const Texts before = Stored();
        Search(example.request, "expect box \"Done\"\npress 1");
        EXPECT_NE(Stored(), before) << example.request;
    }
}

}  // namespace
