/*
 * Checks words with an external spelling library. RunSpellingSession goes through the selection or
 * the whole document: Check takes it line by line, CheckLine has the library cut out the words,
 * and Judge returns the replacement that CheckLine then writes. CheckWordBeforeCaret looks at the
 * one word just typed and answers a misspelling with a beep. Both look the library's functions up
 * anew for each run and call none until IsLoaded has found all five. They share fLibraryFailed,
 * which a new session sets afresh.
 */
#include "editor/input/spelling.h"

#include <fmt/format.h>

#include "base/scoped.h"
#include "base/text.h"
#include "editor/input/editing.h"
#include "editor/input/reflow.h"
#include "editor/input/strings.h"
#include "editor/view/caret.h"
#include "editor/view/view.h"
#include "editor/window/gates.h"
#include "platform/dialog.h"
#include "platform/system.h"
#include "shell/command_states.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/frame.h"
#include "shell/libraries.h"
#include "shell/settings.h"
#include "speller/entry_points.h"
#include "store/file/chains.h"
#include "store/file/records.h"
#include "store/lines/line_store.h"
#include "store/lines/record_text.h"

static_assert(kSpellPlaceDialog == cmd::kMoveSpellDialog && kSpellShowHelp == cmd::kSpellingHelp);

namespace {

// The flags that add a word to the incorrect ones. kSpellFailed and kSpellCancelled tell how the
// check went, not how the word was spelt.
constexpr unsigned kIncorrect = kSpellIgnored | kSpellChanged | kSpellAdded | kSpellRetyped;

// A replacement is checked in its turn; this many replacements of replacements end that.
constexpr int kMostRepeats = 2;

// Typing does not ask a library that has failed again, or every word would bring its message.
bool fLibraryFailed = false;

// Says so once, rather than report a check of no words.
void ReportMissingLibrary() {
    fSpellLibraryMissing = true;
    UpdateCommandStates();
    ShowMessage(fmt::format(strings::kSpellLibraryMissing, PathText(ProgramDirectory() / kSpellLibrary)),
                MB_ICONEXCLAMATION);
}

struct SpellLibrary {
    decltype(SPELLWORD)* SpellWord = hLibSpell.Find<decltype(SPELLWORD)>("SPELLWORD");
    decltype(STPARSELINE)* StParseLine = hLibSpell.Find<decltype(STPARSELINE)>("STPARSELINE");
    decltype(STCLEARHIST)* StClearHist = hLibSpell.Find<decltype(STCLEARHIST)>("STCLEARHIST");
    decltype(STRESETUSERDICT)* StResetUserDict = hLibSpell.Find<decltype(STRESETUSERDICT)>("STRESETUSERDICT");
    decltype(TOSPELLIGNOREDLIST)* ToSpellIgnoredList =
        hLibSpell.Find<decltype(TOSPELLIGNOREDLIST)>("TOSPELLIGNOREDLIST");

    bool IsLoaded() const { return SpellWord && StParseLine && StClearHist && StResetUserDict && ToSpellIgnoredList; }
};

// Hands the words of the entry form to the library's ignored list. The walk overwrites
// doc.curRecord, so the record that was current is fetched again at the end, and the ScopedValue
// puts lDocStartAddr back.
void IgnoreEntryFormWords(const SpellLibrary& library) {
    if (doc.header.entryFormChain == 0 || doc.fEntryFormEdit) return;
    const FileAddress current = doc.lCurRecAddr;
    const ScopedValue start(doc.lDocStartAddr, doc.lDocStartAddr);
    ChainGuard guard;
    JudgedWalk walk(0, RecordHead{}, ChainWalk::kForward);
    for (FileAddress at = doc.header.entryFormChain; at != 0 && guard.MayFollow(at); at = doc.curRecord.next) {
        if (!walk.Arrive(at, FetchRecordDirect(at))) break;
        std::string text = ToLower(RecordTextToText(doc.curRecord.text));
        // The field character and control codes become blanks, so that they part words and do not
        // stick to them.
        std::ranges::replace_if(
            text, [](char c) { return c < ' ' || c == doc.header.chField; }, ' ');
        for (const std::string& word : Split(text, ' ')) library.ToSpellIgnoredList(word);
    }
    FetchRecordDirect(current);
}

void SelectMisspelling(const TextSpan& word) {
    SetCaret(word.first);
    SetSelection(word.first, word.last);
    InvalidateDocumentView();
    UpdateCaret();
}

bool ReplaceMisspelling(const TextSpan& word, std::string_view replacement) {
    // The edit state is normal for this replacement only and gets its old value back on either
    // return.
    const ScopedValue anywhere(doc.wEditState, EditState::kNormal);
    if (!ReplaceSpan(word, replacement)) return false;
    MarkDocumentChanged();
    return true;
}

class SpellingSession {
  public:
    explicit SpellingSession(const SpellLibrary& library) : library_(library) {}

    void Check(const TextSpan& range) {
        const BusyCursor wait;
        for (int line = range.first.line; line <= range.last.line && !stopped_; ++line) {
            CheckLine(line, line == range.first.line ? range.first.column : 0,
                      line == range.last.line ? GetLineLength(line) - range.last.column : 0);
        }
    }

    std::string Summary() const { return fmt::format(strings::kSpellSummary, checked_, incorrect_); }

  private:
    // The words that begin from `firstColumn` on and before the last `tail` characters, which replacements move.
    void CheckLine(int line, int firstColumn, int tail) {
        int position = 0, replacedUpTo = 0, repeats = 0;
        while (!stopped_) {
            std::string_view parsed;
            library_.StParseLine(ViewLine(line).text, parsed, position);
            const int start = position - static_cast<int>(parsed.size());
            // The end is measured from the line's end because replacements change its length. With
            // 20 characters and a selection up to column 12 the tail is 8; after a word has grown
            // by 2 the limit is 22 - 8 = 14.
            if (parsed.empty() || start >= GetLineLength(line) - tail) return;
            if (start < firstColumn) continue;

            const TextSpan word{{line, start}, {line, position}};
            const std::string replacement = Judge(std::string(parsed), word);
            if (replacement.empty() || !ReplaceMisspelling(word, replacement)) continue;
            // A word at 4 replaced by three characters sets replacedUpTo to 7 and is parsed again
            // from 4. A second replacement there makes repeats 1; a third makes it 2, and parsing
            // goes on behind it. Without the limit, two words that replace each other would never
            // end.
            repeats = start < replacedUpTo ? repeats + 1 : 0;
            replacedUpTo = start + static_cast<int>(replacement.size());
            position = repeats < kMostRepeats ? start : replacedUpTo;
        }
    }

    // What is to stand in the word's place, if anything.
    std::string Judge(const std::string& word, const TextSpan& span) {
        SPELLRESULT result;
        // The quiet call comes first, so that the selection moves and the dialog is asked for only
        // when a word is rejected.
        const bool accepted = library_.SpellWord(word, kSpellQuietly, hwndFrame, result);
        if (!accepted && !(result.flags & kSpellFailed)) {
            SelectMisspelling(span);
            library_.SpellWord(word, kSpellWithDialog, hwndFrame, result);
        }
        stopped_ = result.flags & (kSpellFailed | kSpellCancelled);
        checked_ += !(result.flags & kSpellFailed);
        incorrect_ += (result.flags & kIncorrect) != 0;
        return result.replacement;
    }

    const SpellLibrary& library_;
    int checked_ = 0, incorrect_ = 0;
    bool stopped_ = false;
};

}  // namespace

void RunSpellingSession() {
    const SpellLibrary library;
    if (!library.IsLoaded()) return ReportMissingLibrary();
    SpellingSession session(library);
    fLibraryFailed = !library.StClearHist();
    if (!fLibraryFailed) {
        IgnoreEntryFormWords(library);
        // The range is taken before the check, as SelectMisspelling sets the selection to each
        // word in doubt.
        session.Check(HasSelection() ? GetOrderedSelection() : TextSpan{{}, DocumentEnd()});
        library.StResetUserDict(nullptr, nullptr);
        CollapseSelection();
        // Wrapping waits until here, since it moves text between lines while Check counts on fixed
        // line numbers.
        ReflowLines(0, doc.wLastLine);
        InvalidateDocumentView();
        UpdateCaret();
    }
    MessageBox(hwndFrame, session.Summary(), strings::kSpellSessionOver);
}

void CheckWordBeforeCaret(std::string_view text, int column) {
    if (!fAutoSpell || fLibraryFailed || fSpellLibraryMissing || column < 1) return;
    const SpellLibrary library;
    if (!library.IsLoaded()) return ReportMissingLibrary();
    // Drops the separator itself. For "one teh " and column 8, "one teh" is left, its last blank
    // is at 3 and parsing starts at 4. Without a separator find_last_of gives npos, and adding 1
    // wraps to 0.
    text = text.substr(0, column - 1);
    const char separators[] = {' ', '\t', kItemAnchor, '\0'};
    int position = static_cast<int>(text.find_last_of(separators) + 1);
    std::string_view word;
    library.StParseLine(text, word, position);
    SPELLRESULT result;
    if (word.empty() || library.SpellWord(std::string(word), kSpellQuietly, hwndFrame, result)) return;
    fLibraryFailed = result.flags & kSpellFailed;
    if (!fLibraryFailed) MessageBeep();
}
