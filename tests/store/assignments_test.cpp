/*
 * Replacements are run on small record files and judged mainly by the record texts left in the
 * file. CreateOneDocument writes the records, fetches the first one so that the replacement starts
 * there, and returns the path that CheckedDocuments reads back. In the texts \34 separates lines,
 * and a low control code stands for that many blanks, so \2 is two.
 */
#include "store/file/assignments.h"

#include <gmock/gmock.h>

#include "store/file/records.h"
#include "store/lines/document_state.h"
#include "store/record_file.h"
#include "support/user.h"

namespace {

// The second document, a lone "cat", is a control: a replacement that ran on past its own document
// would change it.
Path CreateOneDocument(const RecordTexts& records) {
    const Path path = CreateRecordFile({records, {"cat"}});
    FetchRecord(256);
    return path;
}

TEST(Assignments, ReplaceAndRemoveThroughoutOneDocument) {
    // An asterisk in the value keeps the rest of the word on that side: "bobcats" becomes
    // "bobdogs", while "cats!" becomes a bare "dog".
    const struct {
        RecordTexts before;
        Term term;
        // Without a value the match is removed and its place left blank: in "a cat\2b" one blank,
        // three letters and two blanks merge into \6.
        std::optional<std::string_view> value;
        RecordTexts after;
    } cases[] = {
        {{"cat, Cat\34cats", "a cat"}, {"cat"}, "cat cat", {"cat cat, cat cat\34cats", "a cat cat"}},
        {{"cats!"}, {.text = "cat", .wordEnd = false}, "dog", {"dog"}},
        {{"bobcats"}, {.text = "cat", .wordStart = false, .wordEnd = false}, "*dog*", {"bobdogs"}},
        {{"Name[Ann"}, {.text = "Name[", .wordEnd = false, .bFieldMode = FieldMode::kField}, "Nom[", {"Nom[Ann"}},
        {{"a big\34cat sat"}, {.text = "big cat", .words = {{"big"}, {"cat"}}}, "lion", {"a lion\34 sat"}},
        {{"a cat\2b\34\34cat"}, {"cat"}, {}, {"a\6b"}},
        {{"a", "cat", "b"}, {"cat"}, {}, {"a", " ", "b"}},  // an empty record would hide the "b"
    };
    for (const auto& c : cases) {
        const Path path = CreateOneDocument(c.before);
        ApplyAssignment(c.term, c.value);
        EXPECT_THAT(CheckedDocuments(path), testing::ElementsAre(c.after, RecordTexts{"cat"}));
        EXPECT_EQ(doc.lCurRecAddr, doc.header.firstRecord);
    }
}

TEST(Assignments, CanStopAtTheFirstMatch) {
    const Path path = CreateOneDocument({"x", "cat cat", "cat"});
    doc.header.fAllOccurrences = false;
    ApplyAssignment({"cat"}, "dog");
    EXPECT_EQ(CheckedDocuments(path)[0], (RecordTexts{"x", "dog cat", "cat"}));
}

// Sixteen lines of 99 characters with 15 separators make 1,599; with "big cat" they would make
// 1,663, so the record is halved at eight lines. The new text contains "cat" again and must not be
// matched twice.
TEST(Assignments, ARecordThatOutgrowsItselfIsSplit) {
    const auto lines = [](int count, const std::string& word) {
        std::string text;
        for (int i = 0; i < count; ++i) text += (i ? "\34" : "") + std::string(95, '.') + " " + word;
        return text;
    };
    const Path path = CreateOneDocument({lines(16, "cat"), "cat"});
    ApplyAssignment({"cat"}, "big cat");
    EXPECT_EQ(CheckedDocuments(path)[0], (RecordTexts{lines(8, "big cat"), lines(8, "big cat"), "big cat"}));
}

TEST(Assignments, AFullLineIsReportedAndPassedOver) {
    // This line has 255 characters, and "tiger" would make it 257.
    const std::string full = "cat " + std::string(251, '.');
    const Path path = CreateOneDocument({full + "\34cat"});
    const ScriptedUser user("contains box Not room on line\npress 1");
    ApplyAssignment({"cat"}, "tiger");
    EXPECT_EQ(CheckedDocuments(path)[0][0], full + "\34tiger");
}

// The first field holds eight characters before and after: a blank, "42.00" and \2. The second
// grows by four, taken from the five blanks behind its bracket.
TEST(Assignments, AComputedValueKeepsItsFieldsWidth) {
    const std::pair<const char*, const char*> cases[] = {{"Sum[ 1234567] x", "Sum[ 42.00\2] x"},
                                                         {"Sum[7]\5x", "Sum[42.00] x"},
                                                         {"Sum[\34Sum[ 1", "Sum[ 42.00]\34Sum[ 1"}};
    for (const auto& [before, after] : cases) {
        const Path path = CreateOneDocument({before});
        EXPECT_TRUE(ReplaceAtMatch({.text = "Sum[", .wordEnd = false, .bFieldMode = FieldMode::kField}, "42.00"));
        EXPECT_EQ(CheckedDocuments(path)[0][0], after);
    }
}

}  // namespace
