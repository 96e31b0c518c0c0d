// The calls of controls.h for text, buttons and spins.

#include <algorithm>

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>

#include "base/charset.h"
#include "base/text.h"
#include "platform/qt/controls/control.h"
#include "platform/qt/controls/raw_text.h"

namespace {

// Calls `action` with the control's edit field, whichever kind it has.
template <class Action>
void WithEditField(Window dialog, int id, Action action) {
    // A control that is missing or has no edit field is passed over without calling `action`.
    const Control* control = FindControl(dialog, id);
    if (control && control->line) action(*control->line);
    if (control && control->multiLine) action(*control->multiLine);
}

// Makes a change to a control's text, and tells its parent if the text is new.
template <class Change>
void ChangeText(Window window, Change change) {
    const RecordPtr record = FindRecord(window);
    if (!record || !record->control) return;
    const QString before = ControlText(*record);
    {
        // While `quiet` lives the toolkit's own signals post nothing, so the parent hears of the
        // change once, from the comparison below. The inner block ends it first, so that notices
        // posted while the parent reacts are not swallowed.
        const ProgramChange quiet;
        change();
    }
    if (ControlText(*record) != before) SendControlNotice(window, Notice::kChange);
}

void SetLineText(Control& control, const QString& text) {
    // A chosen row that no longer matches is given up first. That changes the edit field's text as
    // well, so setText has to come after it.
    if (control.combo && control.combo->currentText() != text) control.combo->setCurrentIndex(-1);
    control.line->setText(text);
    control.caretPlaced = false;
}

QPushButton* PushButton(Window dialog, int id) {
    const Control* control = FindControl(dialog, id);
    return control ? qobject_cast<QPushButton*>(control->button) : nullptr;
}

// Each window of the tree is looked up once: the program asks for the tool bar's buttons by id many times a command.
Window FindDescendant(const WindowRecord& holder, int id) {
    for (const Window child : holder.children) {
        const RecordPtr inner = FindRecord(child);
        // A top-level child is skipped with all it holds, so its ids cannot be taken for this
        // window's. Any other child is tested before its own descendants, and the first match
        // wins.
        if (inner->IsTopLevel()) continue;
        if (inner->id == id) return child;
        if (const Window found = FindDescendant(*inner, id)) return found;
    }
    return {};
}

}  // namespace

Window GetDlgItem(Window dialog, int id) {
    const RecordPtr record = FindRecord(dialog);
    // Id 0 finds nothing, since panels and controls without an id are entered with 0 too.
    return record && id != 0 ? FindDescendant(*record, id) : Window{};
}

Control* FindControl(Window dialog, int id) {
    const RecordPtr record = FindRecord(GetDlgItem(dialog, id));
    // The record keeps ownership: the pointer is good only as long as the control's record lives.
    return record ? record->control.get() : nullptr;
}

QString ControlText(const WindowRecord& record) {
    const Control& control = *record.control;
    // The line comes before the combo box because an editable combo box has both.
    if (control.line) return control.line->text();
    if (control.multiLine) return control.multiLine->toPlainText().replace("\n", "\r\n");
    if (control.label) return control.label->text();
    if (control.button) return control.button->text();
    if (control.combo) return control.combo->currentText();
    const auto* group = qobject_cast<QGroupBox*>(record.outer);
    return group ? group->title() : QString();
}

void SetControlText(WindowRecord& record, const QString& text) {
    Control& control = *record.control;
    // Edit fields go through ChangeText and so may send kChange; labels, buttons and titles change
    // without a notice. A combo box without an edit field matches no branch and keeps its text.
    if (control.line) {
        ChangeText(record.handle, [&] { SetLineText(control, text); });
    } else if (control.multiLine) {
        ChangeText(record.handle, [&] { control.multiLine->setPlainText(QString(text).replace("\r\n", "\n")); });
    } else if (control.label) {
        if (control.label->text() != text) SetLabelText(control, text);
    } else if (control.button) {
        control.button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(record.outer)) {
        group->setTitle(text);
    }
}

void SetText(Window dialog, int id, std::string_view text) { SetText(GetDlgItem(dialog, id), text); }
std::string GetText(Window dialog, int id) { return GetText(GetDlgItem(dialog, id)); }
void SetInt(Window dialog, int id, int64_t value) { SetText(dialog, id, std::to_string(value)); }
int GetInt(Window dialog, int id) { return LeadingInt(GetText(dialog, id)); }

std::string GetLabelText(Window dialog, int id) { return GetCaption(GetDlgItem(dialog, id)); }

bool IsTextEmpty(Window dialog, int id) {
    const RecordPtr record = FindRecord(GetDlgItem(dialog, id));
    return !record || !record->control || ControlText(*record).isEmpty();
}

void RefuseUnwritableText(Window dialog, int id, std::string_view caption) {
    MessageBox(dialog, kUnwritableText, caption, MB_ICONEXCLAMATION);
    // Comes after the message box, which takes the focus while it is open. This overload also
    // selects the text, so that typing replaces it.
    SetFocus(dialog, id);
}

std::optional<std::string> GetTypedText(Window dialog, int id, TextReading reading, size_t characters) {
    const RecordPtr record = FindRecord(GetDlgItem(dialog, id));
    if (!record || !record->control) return std::string();
    // The limit counts whole code points, not UTF-16 units. With a limit of 3, two letters, an
    // emoji and a letter give the two letters and the emoji; cutting after three units would leave
    // half the emoji.
    const QList<uint> text = ControlText(*record).toUcs4();
    const qsizetype kept = static_cast<qsizetype>(std::min<size_t>(text.size(), characters));
    const std::string utf8 = QString::fromUcs4(reinterpret_cast<const char32_t*>(text.constData()), kept).toStdString();
    if (IsMisreadText(utf8, reading)) return std::nullopt;
    return FromUtf8(utf8);
}

void SetPath(Window dialog, int id, const Path& path) {
    if (Control* control = FindControl(dialog, id)) control->holdsPath = true;
    SetText(dialog, id, PathText(path));
}

Path GetPath(Window dialog, int id) {
    const RecordPtr record = FindRecord(GetDlgItem(dialog, id));
    // The toolkit's UTF-8 becomes the path as it stands. Passing it through FromUtf8, as
    // GetTypedText does, could alter file names with characters that the program's set lacks.
    return record && record->control ? Path(ControlText(*record).toStdString()) : Path();
}

void Enable(Window dialog, int id, bool enable) { EnableWindow(GetDlgItem(dialog, id), enable); }
bool IsEnabled(Window dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)); }
void Show(Window dialog, int id, bool show) { ShowWindow(GetDlgItem(dialog, id), show); }

void SetFocus(Window dialog, int id) {
    SetFocus(GetDlgItem(dialog, id));
    SelectAllText(dialog, id);
}

// Without the first test, an unknown id would count as focused whenever no window has the focus,
// as both sides would be null.
bool HasFocus(Window dialog, int id) { return GetFocus() && GetFocus() == GetDlgItem(dialog, id); }

void SetChecked(Window dialog, int id, bool checked) {
    const Control* control = FindControl(dialog, id);
    if (!control || !control->button) return;
    // The toolkit would not let a set of radio buttons be without a choice.
    QButtonGroup* set = checked ? nullptr : control->button->group();
    // Needed for clearing only; when a button is checked, the exclusive set clears the others by
    // itself.
    if (set) set->setExclusive(false);
    control->button->setChecked(checked);
    if (set) set->setExclusive(true);
}

bool IsChecked(Window dialog, int id) {
    const Control* control = FindControl(dialog, id);
    return control && control->button && control->button->isChecked();
}

void SetDefaultButton(Window dialog, int id) {
    const RecordPtr record = FindRecord(dialog);
    QPushButton* button = PushButton(dialog, id);
    if (!button) return;
    // The old button is cleared before the new one is set, so naming the present default again
    // leaves it the default. An id that is no push button has returned above, with the old default
    // untouched.
    if (QPushButton* old = PushButton(dialog, std::exchange(record->defaultButton, id))) old->setDefault(false);
    button->setDefault(true);
}

void SetTextLimit(Window dialog, int id, int characters) {
    Control* control = FindControl(dialog, id);
    if (!control) return;
    // The limit is noted for every kind of control, but only a single line can enforce it by
    // itself: QPlainTextEdit has no such setting. setMaxLength also cuts text that is already
    // longer.
    control->node.limit = characters;
    if (control->line) control->line->setMaxLength(characters);
}

void SelectText(Window dialog, int id, TextRange range) {
    Control* control = FindControl(dialog, id);
    if (!control) return;
    control->caretPlaced = true;
    if (control->line) {
        const int length = static_cast<int>(control->line->text().size());
        const int start = std::clamp(range.start, 0, length);
        control->line->setCursorPosition(start);
        // An end beyond the text is cut back: in five characters, 2 to 100 selects three from
        // position 2. An end at or before the start just places the caret.
        if (range.end > start) control->line->setSelection(start, std::min(range.end, length) - start);
    } else if (control->multiLine) {
        const QString text = ControlText(*FindRecord(GetDlgItem(dialog, id)));
        // The program counts a line end as CR LF, the document as one character. In "ab", CR LF,
        // "cd", offset 4 leaves "ab" and LF once the CR is gone, hence position 3, just before
        // "c".
        const auto position = [&](int offset) { return static_cast<int>(text.left(offset).remove('\r').size()); };
        QTextCursor cursor = control->multiLine->textCursor();
        cursor.setPosition(position(range.start));
        cursor.setPosition(position(range.end), QTextCursor::KeepAnchor);
        control->multiLine->setTextCursor(cursor);
    }
}

void SelectAllText(Window dialog, int id) {
    WithEditField(dialog, id, [](auto& field) { field.selectAll(); });
}

TextRange GetTextSelection(Window dialog, int id) {
    const Control* control = FindControl(dialog, id);
    if (control && control->line) {
        const QLineEdit& line = *control->line;
        // Without a selection selectionStart() would be -1, so the caret serves as both ends.
        if (line.hasSelectedText()) return {line.selectionStart(), line.selectionEnd()};
        return {line.cursorPosition(), line.cursorPosition()};
    }
    if (!control || !control->multiLine) return {};
    const QString text = control->multiLine->toPlainText();
    // The reverse of the mapping in SelectText: each line end before the position adds the CR that
    // the document does not hold. Position 3 in "ab", LF, "cd" becomes offset 4.
    const auto offset = [&](int position) { return position + static_cast<int>(text.left(position).count('\n')); };
    const QTextCursor cursor = control->multiLine->textCursor();
    return {offset(cursor.selectionStart()), offset(cursor.selectionEnd())};
}

void ReplaceSelectedText(Window dialog, int id, std::string_view text) {
    const Control* control = FindControl(dialog, id);
    // `control` may be null out here but not inside the change, as ChangeText runs it only if that
    // same window has a control.
    ChangeText(GetDlgItem(dialog, id), [&] {
        if (control->line) control->line->insert(ToQt(text));
        if (control->multiLine) control->multiLine->insertPlainText(ToQt(text).replace("\r\n", "\n"));
    });
}

void DoEditAction(Window dialog, int id, EditAction action) {
    WithEditField(dialog, id, [&](auto& field) {
        // Copying passes through here too, but leaves the text as it was and so sends no notice.
        ChangeText(GetDlgItem(dialog, id), [&] {
            switch (action) {
                case EditAction::kUndo: return field.undo();
                case EditAction::kCut: return field.cut();
                case EditAction::kCopy: return field.copy();
                case EditAction::kPaste: return field.paste();
            }
        });
    });
}

bool CanUndo(Window dialog, int id) {
    const Control* control = FindControl(dialog, id);
    if (control && control->multiLine) return control->multiLine->document()->isUndoAvailable();
    return control && control->line && control->line->isUndoAvailable();
}

void SetSpinRange(Window dialog, int id, int minimum, int maximum) {
    Control* control = FindControl(dialog, id);
    if (!control) return;
    control->spinState.minimum = minimum;
    // A maximum below the minimum is raised to it, because std::clamp needs ordered bounds. The
    // position is then fitted to the new range: 50 becomes 10 in 1 to 10.
    control->spinState.maximum = std::max(minimum, maximum);
    SetSpinPos(dialog, id, control->spinState.position);
}

void SetSpinPos(Window dialog, int id, int position) {
    Control* control = FindControl(dialog, id);
    if (!control) return;
    // The range starts as 0 to 0, so a position set before SetSpinRange ends up as 0.
    control->spinState.position = std::clamp(position, control->spinState.minimum, control->spinState.maximum);
}

int GetSpinPos(Window dialog, int id) {
    const Control* control = FindControl(dialog, id);
    return control ? control->spinState.position : 0;
}

void StepSpin(Window spin, int step) {
    const Window holder = GetParent(spin);
    const int id = GetWindowId(spin);
    const int before = GetSpinPos(holder, id);
    SetSpinPos(holder, id, before + step);
    // Reading the position back shows whether the step had any effect. In 0 to 10, a step of 1
    // from 9 is posted, and one from 10 is not. The notice carries the step, not the new position.
    if (GetSpinPos(holder, id) != before) PostControlNotice(spin, Notice::kChange, step);
}

bool StepSpinByKey(const WindowRecord& edit, const Message& message) {
    const Window spin = edit.control->spin;
    if (message.id != WM_KEYDOWN || (message.key != VK_UP && message.key != VK_DOWN) || !IsWindowEnabled(spin)) {
        return false;
    }
    // The key counts as handled even at the end of the range, where the step changes nothing.
    StepSpin(spin, message.key == VK_UP ? 1 : -1);
    return true;
}
