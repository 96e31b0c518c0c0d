/*
 * Checks the base helpers for text, character sets and file names at their edges. Program text is
 * one Windows-1252 byte a character, so UTF-8 literals go through FromUtf8 before they are
 * compared, while escapes such as \x80 name the byte itself. Several tests run a table of cases,
 * where a new case is one more row.
 */
#include "base/text.h"

#include <gmock/gmock.h>

#include <climits>

#include "base/charset.h"
#include "base/path.h"

// × and ÷ lie 32 apart, just as capital and small letters do, so a case change by distance alone
// would turn one into the other. ÿ at FF has its capital far off, at 9F.
TEST(Text, CaseKnowsAccentsAndLeavesSignsAlone) {
    EXPECT_EQ(ToUpper(FromUtf8("zéÿœš÷ß{")), FromUtf8("ZÉŸŒŠ÷ß{"));
    EXPECT_EQ(ToLower(FromUtf8("ZÉŸŒŠ×[")), FromUtf8("zéÿœš×["));
    EXPECT_TRUE(IsLetter('\xDF'));
    EXPECT_FALSE(IsLetter('\xD7'));
    EXPECT_FALSE(StartsWithIgnoringCase("ab", "abc"));
}

TEST(Text, SplitsTrimsAndReplacesAtTheEdges) {
    // Separators at the ends count too: three commas give four pieces.
    EXPECT_THAT(Split(",a,,", ','), testing::ElementsAre("", "a", "", ""));
    EXPECT_EQ(Trim(" \t "), "");
    EXPECT_EQ(Trim("\ta b "), "a b");
    // Replaced text is not searched again, or "a" to "aa" would never end.
    EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(Text, NumbersRoundAndSaturate) {
    // Reading stops at the first character that does not fit, a blank behind the sign leaves 0,
    // and values beyond int are held at its limits.
    const std::pair<const char*, int> cases[] = {
        {" -12x", -12}, {"+7", 7}, {"- 1", 0}, {"", 0}, {"99999999999999999999999", INT_MAX}, {"-2147483649", INT_MIN}};
    for (const auto& [text, value] : cases) EXPECT_EQ(LeadingInt(text), value) << text;
    // 2.5 rounds away from zero, to 3 and -3. INT_MAX * 1000 exceeds 32 bits before it is divided,
    // and a divisor of zero gives 0.
    EXPECT_EQ(MulDiv(5, 1, 2), 3);
    EXPECT_EQ(MulDiv(5, 1, -2), -3);
    EXPECT_EQ(MulDiv(INT_MAX, 1000, 1000), INT_MAX);
    EXPECT_EQ(MulDiv(1, 1, 0), 0);
}

TEST(Charset, EveryByteSurvivesUtf8) {
    std::string all;
    // This includes 81, 8D, 8F, 90 and 9D, to which Windows-1252 gives no character; they have to
    // come back as well.
    for (int code = 0; code < 256; ++code) all += char(code);
    EXPECT_TRUE(IsValidUtf8(ToUtf8(all)));
    EXPECT_EQ(FromUtf8(ToUtf8(all)), all);
    EXPECT_EQ(ToUtf8("\x80\x93"), "€“");
    // Runs of ASCII are copied a block at a time.
    for (size_t at = 0; at <= 40; ++at) {
        // The text keeps its length while the é moves through it, so that it meets the blocks at
        // different offsets.
        const std::string before(at, 'a'), after(40 - at, 'b');
        EXPECT_EQ(ToUtf8(before + "\xE9" + after + "\x80"), before + "é" + after + "€") << at;
    }
}

TEST(Charset, ForeignTextGetsItsNearestSpelling) {
    // An e with a combining accent becomes the single byte E9, while x has no accented form and
    // loses the accent. 日😀 is seven bytes but two characters, hence two question marks. The last
    // row is not valid UTF-8 and stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"Erdős Łask", "Erdos Lask"},     {"\uFEFFﬁn ≤ 2", "fin <= 2"}, {"e\u0301x\u0301", "\xE9x"}, {"日😀", "??"},
        {"caf\xE9 \xC3", "caf\xE9 \xC3"},
    };
    for (const auto& [utf8, text] : cases) EXPECT_EQ(FromUtf8(utf8), text);
    // In order: an overlong zero, a surrogate, a code point above 10FFFF, a sequence cut short and
    // a lone continuation byte.
    for (const char* bad : {"\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82", "\x80"}) {
        EXPECT_FALSE(IsValidUtf8(bad));
    }
}

// A spelled sign is plain text in a request only between two characters of a word, outside braces.
TEST(Charset, TellsWhichTypedTextWouldBeMisread) {
    using enum TextReading;
    // A→B passes in a request because letters touch the arrow, and the blanks in "Paris → Rome"
    // make it misread there, though not as a literal. 中文 has no spelling, so even a literal loses
    // it.
    const std::tuple<const char*, TextReading, bool> cases[] = {
        {"twő ﬁn №5 a\u2009b", kRequest, false},
        {"co‑operate A→B 5−3", kRequest, false},
        {"Paris → Rome", kRequest, true},
        {"−5", kRequest, true},
        {"bud∗", kRequest, true},
        {"a→[", kRequest, true},
        {"{SHOW :3‐5} x", kRequest, true},
        {"{NOP} a‐b", kRequest, false},
        {"Paris → Rome ∗", kLiteral, false},
        {"中文", kLiteral, true},
        {"a?b 😀", kRequest, true},
        {"Which → city 中文", kPrompt, false},
        {"Size in ″ → cm", kPrompt, true},
        {"Oslo″s", kRequest, true},
        {"12″ Oslo″s", kLiteral, false},
    };
    for (const auto& [utf8, reading, misread] : cases) EXPECT_EQ(IsMisreadText(utf8, reading), misread) << utf8;
}

TEST(Charset, DosLettersRoundTripAndTheRestLookAlike) {
    const std::string text = FromUtf8("Çüéñß£½°\r\n");
    EXPECT_EQ(AnsiToOem(text), "\x80\x81\x82\xA4\xE1\x9C\xAB\xF8\r\n");
    EXPECT_EQ(OemToAnsi(AnsiToOem(text)), text);
    // These DOS bytes draw a box corner, a horizontal and a vertical line, and become the ASCII
    // signs nearest in shape.
    EXPECT_EQ(OemToAnsi("\xDA\xC4\xB3"), "+-|");
    EXPECT_EQ(AnsiToOem(FromUtf8("“À”")), "\"A\"");
}

TEST(Paths, AnyNameCanBeShownInsideAMessage) {
    // The UTF-8 of the last two holds the very bytes that bracket foreign characters.
    for (const std::string name : {"/tmp/café.kav", "/tmp/日本😀", "\u0081\u008D", "сэ"}) {
        EXPECT_EQ(ShownToUtf8("\xAB" + PathText(name) + "\xBB"), "«" + name + "»");
    }
    // é is in Windows-1252, so this name needs no brackets.
    EXPECT_EQ(PathText("café"), "caf\xE9");
}

TEST(Paths, PatternsIgnoreCaseAndCountCharacters) {
    // A "?" stands for one character, though 日 takes three bytes. "*.*" also takes a name without
    // a dot, and an empty pattern takes nothing.
    const struct {
        const char *name, *patterns;
        bool matches;
    } cases[] = {{"A.KAV", "*.kav", true}, {"a.kav.bak", "*.kav", false},
                 {"readme", "*.*", true},  {"a.txt", "*.csv; *.txt", true},
                 {"日É.x", "?é.*", true},  {"aab", "*ab", true},
                 {"a", "a?", false},       {"a", "", false}};
    for (const auto& c : cases) EXPECT_EQ(MatchesFilePattern(c.name, c.patterns), c.matches) << c.name;
}
