/*
 * Writes the date, the time or the weekday at the caret. The public functions build the text and
 * hand it to WriteStamp, which passes the edit checks, removes the selection and then writes in
 * one of three ways: over the old text, as typed characters in data entry, or as a single
 * insertion.
 */
#include "editor/input/stamps.h"

#include "editor/input/editing.h"
#include "editor/input/fields.h"
#include "editor/input/keyboard.h"
#include "search/engine/today.h"
#include "shell/dialog_kit.h"
#include "shell/settings.h"
#include "store/lines/caret_codes.h"
#include "store/lines/line_store.h"

namespace {

std::string DateText() { return FormatTodayDate(doc.header.dateCode); }
std::string WeekdayText() { return FormatTodayDate(doc.header.stampForms & header::kShortWeekday ? 'D' : 'C'); }

// The stamp is cut where it meets a field mark or an item.
void OverwriteWith(std::string_view stamp) {
    const TextPosition caret = CaretPosition();
    const LockedLine line = LockLine(caret.line);
    const char stops[] = {kFieldEnd, kItemAnchor, '\t', doc.header.chField, 0};
    // With the caret at 2 and a tab at 5, "10:45" is cut to 3 characters, "10:". With no stop
    // ahead, npos leaves the stamp whole; with the caret on a stop, nothing is written.
    stamp = stamp.substr(0, line->text.find_first_of(stops, caret.column) - caret.column);
    line->text.replace(caret.column, stamp.size(), stamp);
    MoveCaretTo({caret.line, caret.column + static_cast<int>(stamp.size())});
}

void WriteStamp(const std::string& stamp) {
    if (doc.wEditState == EditState::kReadOnly || !BeginEdit()) return;
    // Room is tested first, so a stamp that does not fit leaves the selected text in place.
    if (!CheckRoomAtCaret(static_cast<int>(stamp.size())) || !DeleteSelectedText()) return;
    if (!MayReplace(GetOrderedSelection())) return WarningBeep();
    if (!fInsertMode) {
        OverwriteWith(stamp);
    } else if (IsDataEntry()) {
        for (const char character : stamp) TypeCharacter(character);
    } else {
        ReplaceSpan(GetOrderedSelection(), stamp);
    }
    FinishEdit();
}

}  // namespace

void StampDate() { WriteStamp(DateText()); }
void StampTime() { WriteStamp(FormatCurrentTime()); }
void StampWeekday() { WriteStamp(WeekdayText()); }

void StampByButtonType() {
    switch (stampButtonType) {
        case StampButtonType::kDate: return StampDate();
        case StampButtonType::kTime: return StampTime();
        case StampButtonType::kWeekday: return StampWeekday();
        case StampButtonType::kTimeThenDate: return WriteStamp(FormatCurrentTime() + ' ' + DateText());
        case StampButtonType::kDateThenTime: return WriteStamp(DateText() + ' ' + FormatCurrentTime());
    }
}
