/*
 * Lets the user build a list of sort keys and writes it as text to szSortRequest. One message
 * procedure serves two templates, the full sort dialog and a smaller one with fields only.
 * State.keys is what counts, and the list box is redrawn from it; a key holds its modifiers as
 * letters, which are parsed back into the controls when its row is selected. After each command
 * the buttons are worked out anew. The report's version passes its sort row through the same
 * global.
 */
#include "search/dialogs/sort_dialog.h"

#include "base/text.h"
#include "search/dialogs/dialog_parts.h"
#include "search/dialogs/ordered_list.h"
#include "search/dialogs/search_lists.h"
#include "search/dialogs/sort_keys.h"
#include "search/dialogs/strings.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"

using namespace query;

namespace {

// clang-format off
enum Control {
    // kDescending to kNumeric must stay one unbroken run, because IsModifierChange tests them as a
    // range.
    kFieldLabel = 340, kPart = 341, kField = 344, kDescending = 347, kIgnoreCase, kIgnoreArticles, kLastWord,
    kText, kDate, kNumeric, kAdd, kReplace, kList = 358, kWidth = 360, kMoveUp = 365, kMoveDown, kClearAll,
    kHelp = 13000,
};
// clang-format on

// There is no Clear button: Add turns into one while the user works in the list.
constexpr ListControls kControls{kList, kMoveUp, kMoveDown, 0, kClearAll};
// The same list, with Add in the place of the absent Clear button; OnCommand chooses it while
// addClears is set.
constexpr ListControls kClearingControls{kList, kMoveUp, kMoveDown, kAdd, kClearAll};

constexpr Control kTypeButtons[] = {kText, kDate, kNumeric};  // by SortModifiers::Type
// Both ReadModifiers and ShowModifiers walk this table, which keeps each box tied to its flag.
constexpr std::pair<Control, bool SortModifiers::*> kSwitches[] = {{kDescending, &SortModifiers::descending},
                                                                   {kIgnoreCase, &SortModifiers::ignoreCase},
                                                                   {kIgnoreArticles, &SortModifiers::ignoreArticles},
                                                                   {kLastWord, &SortModifiers::lastWord}};
constexpr int kMaxField = 30, kMaxWidthDigits = 2;
constexpr char kUsualWidth[] = "9";

Node FieldLabel() { return Label{kFieldLabel, "Field Lis&t"}; }
Node FieldBox() { return Combo{kField}.Limit(kMaxField); }

Node KeyList(const char* label) {
    return Column{Label{label},
                  Row{List{kList}.Reorderable().TabStops({12}).MinChars(40),
                      Column{Button{kAdd, strings::kAddKey}, Button{kReplace, "Re&place"}, Button{kMoveUp, "Move &Up"},
                             Button{kMoveDown, "Move D&n"}, Button{kClearAll, "Cl&ear All"}}}};
}

const DialogTemplate kSort{
    "SORT", " Sort ",
    Column{Form{FieldLabel(), FieldBox(), Label{"Sort &by:"}, DropList{kPart}},
           Row{Group{"Field Type: ",
                     Column{Radio{kText, "Te&xt"}, Radio{kDate, "Date / &Calendar"},
                            Row{Radio{kNumeric, "Nume&ric"}, Edit{kWidth}.Limit(kMaxWidthDigits).Chars(3)}}},
               Group{"Modifiers: ",
                     Column{CheckBox{kDescending, "&Descending"}, CheckBox{kIgnoreCase, "Ignore &Upper/Lower Case"},
                            CheckBox{kIgnoreArticles, "&Ignore articles    "},
                            CheckBox{kLastWord, "Sort on &Last word"}}}},
           KeyList("Modifiers - &Sort Order"), ClosingButtons(kHelp)}};

const DialogTemplate kUniqueFields{
    "DUPS_SLT", "Duplicate Selection Criteria",
    Column{Row{FieldLabel(), FieldBox()}, KeyList("&Unique Field(s)"), ClosingButtons(kHelp)}};

// A key and its list row have the same index. addClears has to last from one message to the next,
// since its new value depends on the old one.
struct State {
    bool fieldsOnly = false;
    std::vector<SortKey> keys;
    bool addClears = false;
};

// The defaults, in the dialog that has no such controls.
SortModifiers ReadModifiers(Window dialog) {
    // The row number is used as the Part, so Open must add the rows in the order of that enum. No
    // selection counts as the first, the whole field.
    SortModifiers modifiers{.part = SortModifiers::Part(std::max(GetSelectedItem(dialog, kPart), 0)),
                            .width = GetNumberText(dialog, kWidth)};
    for (size_t type = 0; type < std::size(kTypeButtons); ++type)
        if (IsChecked(dialog, kTypeButtons[type])) modifiers.type = SortModifiers::Type(type);
    for (const auto& [box, flag] : kSwitches) modifiers.*flag = IsChecked(dialog, box);
    return modifiers;
}

// The first word of a document is found without a field, so such a key is stored with an empty
// field name and the field box is greyed.
bool NeedsField(const SortModifiers& modifiers) { return modifiers.part != SortModifiers::kFirstWordInDocument; }

// Greys the modifiers that do not go with those chosen.
void ShowModifiers(Window dialog, SortModifiers modifiers) {
    const bool severalWords = modifiers.part == SortModifiers::kWholeField;
    const bool date = modifiers.type == SortModifiers::kDate, numeric = modifiers.type == SortModifiers::kNumeric;
    // Cleared and not just greyed, or the flags would remain in the key. Both make sense only
    // where there are several words to choose from.
    if (!severalWords) modifiers.ignoreArticles = modifiers.lastWord = false;

    SelectItem(dialog, kPart, modifiers.part);
    SetChecked(dialog, kTypeButtons[modifiers.type]);
    for (const auto& [box, flag] : kSwitches) SetChecked(dialog, box, modifiers.*flag);
    // A numeric key without a width is given 9, one with "12" keeps it, and the other types show
    // none.
    SetText(dialog, kWidth, !numeric ? "" : modifiers.width.empty() ? kUsualWidth : modifiers.width);

    for (const Control control : {kFieldLabel, kField}) Enable(dialog, control, NeedsField(modifiers));
    Enable(dialog, kWidth, numeric);
    // A date excludes ignoring case or articles, and they exclude it: whichever is chosen first
    // greys the other until it is given up.
    Enable(dialog, kDate, !modifiers.ignoreCase && !modifiers.ignoreArticles);
    Enable(dialog, kIgnoreCase, !date);
    Enable(dialog, kIgnoreArticles, severalWords && !date);
    Enable(dialog, kLastWord, severalWords);
}

// In the full dialog a tab parts the letters from the name, to meet the list's tab stop. A key
// without a field is shown under a fixed name.
void ShowKeys(Window dialog, const State& state, int selected) {
    std::vector<std::string> lines;
    for (const SortKey& key : state.keys) {
        const std::string name = key.field.empty() ? strings::kFirstWordKey : key.field;
        lines.push_back(state.fieldsOnly ? name : key.letters + '\t' + name);
    }
    ShowRows(dialog, kList, lines, selected);
}

// Brings a stored key back into the controls, adding its field to the box if it is not offered
// there. Without a selection they stay as they are.
void LoadSelectedKey(Window dialog, const State& state) {
    const int selected = GetSelectedItem(dialog, kList);
    if (selected == kNoItem) return;
    SelectOrAddItem(dialog, kField, state.keys[selected].field);
    ShowModifiers(dialog, ParseSortModifiers(state.keys[selected].letters));
}

bool HasKeyToAdd(Window dialog) { return HasText(dialog, kField) || !NeedsField(ReadModifiers(dialog)); }

void UpdateButtons(Window dialog, State& state) {
    const bool hasSelection = GetSelectedItem(dialog, kList) != kNoItem;
    EnableListButtons(dialog, kControls);
    EnableListButton(dialog, kList, kReplace, hasSelection);
    // A click on the button takes the focus from the list before it counts.
    state.addClears = hasSelection && (HasFocus(dialog, kList) || (state.addClears && HasFocus(dialog, kAdd)));
    SetText(dialog, kAdd, state.addClears ? strings::kClearKey : strings::kAddKey);
    // OK is never greyed again, since an emptied list is how a sort is deleted.
    if (!state.keys.empty() || HasKeyToAdd(dialog)) Enable(dialog, IDOK);
}

void Open(Window dialog, State& state) {
    // UpdateButtons runs right after this and enables OK again if there are keys already.
    Enable(dialog, IDOK, false);
    AddItems(dialog, kPart, {strings::kByWholeField, strings::kByFirstWordInField, strings::kByFirstWordInDocument});
    FillFieldList(dialog, kField);
    // The defaults come first because LoadSelectedKey changes nothing when there is no key to
    // load.
    ShowModifiers(dialog, {});
    ShowKeys(dialog, state, 0);
    LoadSelectedKey(dialog, state);
}

// Serves both Add and Replace. On a missing field or a full list it returns with the keys
// unchanged.
void StoreKey(Window dialog, State& state, Control button) {
    const SortModifiers modifiers = ReadModifiers(dialog);
    const std::optional<std::string> field =
        NeedsField(modifiers) ? RequireText(dialog, kField, strings::kWordRequired) : std::string();
    if (!field) return;
    if (NeedsField(modifiers)) PushSearchHistory(dialog, kField);
    // Only Add makes the list longer, so Replace still works when it is full.
    if (button == kAdd && state.keys.size() == kMaxSortKeys)
        return AskToCorrect(dialog, kField, strings::kTooManySortKeys);

    // Replace is enabled only while a row is selected, which is what makes this index valid.
    const int index = button == kAdd ? std::ssize(state.keys) : GetSelectedItem(dialog, kList);
    // Makes room at the end, so that one assignment serves for a new key and a replaced one.
    if (button == kAdd) state.keys.emplace_back();
    state.keys[index] = {FormatSortModifiers(modifiers), *field};
    ShowKeys(dialog, state, index);
    ShowModifiers(dialog, {});
    // Offers the next field in the box, so that neighbouring fields can be added one after
    // another: once row 2 is stored, row 3 is selected.
    SelectItem(dialog, kField, FindItem(dialog, kField, *field) + 1);
    SetFocus(dialog, button == kAdd ? kField : kList);
}

// The keys have already been rearranged when this is called; here the list and the controls catch
// up with them.
void ShowRearrangedKeys(Window dialog, const State& state, int selected) {
    ShowKeys(dialog, state, selected);
    if (!state.keys.empty()) return LoadSelectedKey(dialog, state);
    // Or OK would put the key back that the controls still show.
    SelectItem(dialog, kField, kNoItem);
    ShowModifiers(dialog, {});
    SetFocus(dialog, kField);
}

// Declining leaves the dialog open. Consent ends it with success and an empty request, which
// callers have to take as no sort.
void AcceptNoSort(Window dialog) {
    WarningBeep();
    if (ShowMessage(strings::kAskNoSort, MB_YESNO | MB_ICONQUESTION) != IDYES) return SetFocus(dialog, kField);
    szSortRequest.clear();
    EndDialog(dialog, 1);
}

void Accept(Window dialog, State& state) {
    // A field that was entered but never added becomes the only key, so a simple sort needs no
    // press of Add. Once the list has keys, the field box is not looked at.
    if (state.keys.empty() && HasKeyToAdd(dialog)) StoreKey(dialog, state, kAdd);
    if (state.keys.empty()) return AcceptNoSort(dialog);
    const SortRequest request = FormatSortRequest(state.keys);
    // The user is told when the keys do not all fit, and the text is accepted all the same.
    if (!request.complete) ShowMessage(strings::kRequestTooLong, MB_ICONINFORMATION);
    szSortRequest = request.text;
    EndDialog(dialog, 1);
}

bool IsModifierChange(const Message& message) {
    return message.IsNotice(kPart, Notice::kSelChange) ||
           (message.notice == Notice::kChosen && message.command >= kDescending && message.command <= kNumeric);
}

void OnCommand(Window dialog, const Message& message, State& state) {
    const ListControls& controls = state.addClears ? kClearingControls : kControls;
    // Tried first, so that while addClears is set a press of Add clears the row and never reaches
    // StoreKey. The flag is still that of the previous message, because UpdateButtons runs
    // afterwards.
    if (const auto selected = RearrangeItems(dialog, message, controls, state.keys))
        ShowRearrangedKeys(dialog, state, *selected);
    else if (message.IsCommand(kAdd) || message.IsCommand(kReplace)) StoreKey(dialog, state, Control(message.command));
    else if (message.IsNotice(kList, Notice::kSelChange)) LoadSelectedKey(dialog, state);
    else if (IsModifierChange(message)) ShowModifiers(dialog, ReadModifiers(dialog));
    else if (IsEdit(message, kWidth)) TakeBackNonDigits(dialog, kWidth);
    else if (message.IsCommand(IDOK)) Accept(dialog, state);
}

bool SORTMSGPROC(Window dialog, const Message& message, State& state) {
    // Cancel and Help return before the buttons are updated.
    if (HandleCancelAndHelp(dialog, message, cmd::kSort, kHelp)) return true;
    if (message.id == WM_INITDIALOG) Open(dialog, state);
    else if (message.id == WM_COMMAND) OnCommand(dialog, message, state);
    else return false;
    UpdateButtons(dialog, state);
    return true;
}

}  // namespace

// The dialog starts from the current request, which a cancel leaves untouched.
bool RunSortDialog(Window owner) {
    return RunDialog(kSort, owner, SORTMSGPROC, State{.keys = ParseSortRequest(szSortRequest)});
}

// Starts with an empty list, whatever szSortRequest holds, but leaves its result there too.
bool RunUniqueFieldsDialog(Window owner) {
    return RunDialog(kUniqueFields, owner, SORTMSGPROC, State{.fieldsOnly = true});
}

bool IsSortRow(std::string_view row) { return Contains(row, kSortOpening); }

// `rows` changes only on success, whereas szSortRequest is overwritten even if the user cancels.
bool RunReportSortDialog(Window owner, RequestRows& rows) {
    const auto row = std::ranges::find_if(rows, IsSortRow);
    szSortRequest = row == rows.end() ? "" : *row;
    if (!RunSortDialog(owner)) return false;
    // Every sort row goes, and the new one is put last: {a, sort, b} becomes {a, b, new sort}, or
    // {a, b} when the sort was deleted.
    std::erase_if(rows, IsSortRow);
    if (!szSortRequest.empty()) rows.push_back(szSortRequest);
    return true;
}
