/*
 * Edits the request rows of the document as a list of elements joined by AND, OR and NOT. Open
 * splits doc.rgRequestRows into elements and option rows, the message procedure changes the
 * elements in State, and Close writes elements and option row back. Each element is edited by a
 * dialog of its own, which shares a global string with this code: the string is loaded before the
 * dialog runs and read after it succeeds. The table kElementDialogs ties element kind, button,
 * dialog and string together.
 */
#include "search/dialogs/multiple_request.h"

#include "base/scoped.h"
#include "base/text.h"
#include "search/dialogs/dialog_parts.h"
#include "search/dialogs/element_dialogs.h"
#include "search/dialogs/element_line.h"
#include "search/dialogs/ordered_list.h"
#include "search/dialogs/sort_dialog.h"
#include "search/dialogs/strings.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "store/lines/document_state.h"

using namespace query;

namespace {

// clang-format off
enum Control {
    kAddWord = 432, kAddField = 434, kAddDate = 436, kAddNumeric = 438, kAddProximity = 440, kAddPrompt = 442,
    kAnd = 431, kOr = 433, kNot = 439, kClear = 447, kMoveUp = 448, kList = 451, kClearAll = 453, kMoveDown = 461,
    kOption = 454, kHelp = 25500,
    kEdit = 457,  // no control: the space bar in the list sends it
};
// clang-format on
constexpr TermListControls kControls{{kList, kMoveUp, kMoveDown, kClear, kClearAll}, kAnd, kOr, kNot};

constexpr char kCountingRow[] = "{TALLY}";
// Matched anywhere in a row, so a row such as kDeletingRow is recognized by its first word.
constexpr char kDeleteKeyword[] = "{DELETE}";

const DialogTemplate kReportSelection{
    "REPORT_SELECTION", "Multiple Search Request",
    Column{Row{Button{kAddWord, "&Word..."}, Button{kAddField, "&Field..."}, Button{kAddDate, "&Date..."},
               Button{kAddNumeric, "Nu&meric..."}, Button{kAddProximity, "Pro&ximity..."},
               Button{kAddPrompt, "&Prompt..."}},
           Label{"&Search List"}, Row{List{kList}.Reorderable().MinChars(56).Lines(12), ArrangingButtons(kControls)},
           OperatorButtons(kControls), CheckBox{kOption, "Coun&t selected documents"}, ClosingButtons(kHelp)}};

// The string works in both directions: it holds what the dialog opens on, and after a true result
// from run it holds the new element.
struct ElementDialog {
    ElementKind kind;
    Control button;
    bool (*run)(Window owner);
    std::string* element;
};

// Searched by kind for an existing element and by button for a click. The two field kinds share a
// button, so a click finds the kField entry, which comes first.
constexpr ElementDialog kElementDialogs[] = {
    {ElementKind::kWord, kAddWord, RunWordDialog, &szWordElement},
    {ElementKind::kField, kAddField, RunInFieldDialog, &szFieldElement},
    {ElementKind::kFieldPresence, kAddField, RunInFieldDialog, &szFieldElement},
    {ElementKind::kDate, kAddDate, RunDateChooser, &DateRequestText},
    {ElementKind::kNumeric, kAddNumeric, RunNumericDialog, &NumericRequestText},
    {ElementKind::kProximity, kAddProximity, RunProximityDialog, &ProximityRequestText},
    {ElementKind::kPrompt, kAddPrompt, RunPromptDialog, &szPromptElement},
};

struct State {
    RequestPurpose purpose;
    // The rows without the option rows; an index in the list box is an index in here.
    std::vector<JoinedTerm> elements;
    std::string sortRow;  // taken out of the rows at the opening
    bool changed = false;
};

// The result of the search is dereferenced unchecked, so each kind that ClassifyElement can return
// for a listed element needs an entry in the table.
const ElementDialog& DialogOf(const JoinedTerm& element) {
    return *std::ranges::find(kElementDialogs, ClassifyElement(element.Text()), &ElementDialog::kind);
}

const ElementDialog* ClickedElementButton(const Message& message) {
    for (const ElementDialog& candidate : kElementDialogs)
        if (message.IsCommand(candidate.button)) return &candidate;
    return nullptr;
}

// Its dialog will open on it.
void SplitRequestElements(const JoinedTerm& element) { *DialogOf(element).element = element.term; }

// The rows go in first, because EnableListButtons reads count and selection from the list box
// itself.
void ShowElements(Window dialog, const State& state, int selected) {
    std::vector<std::string> lines;
    for (const JoinedTerm& element : state.elements)
        lines.push_back(FormatElementLine(element.Text(), doc.header.chField));
    ShowRows(dialog, kList, lines, selected);

    EnableListButtons(dialog, kControls);
    for (const Control button : {kAnd, kOr, kNot}) Enable(dialog, button, !lines.empty());
    // At kMaxRequestRows elements the buttons that add one are greyed.
    for (const ElementDialog& each : kElementDialogs)
        EnableListButton(dialog, kList, each.button, lines.size() < kMaxRequestRows);
}

void ShowChange(Window dialog, State& state, int selected) {
    state.changed = true;
    ShowElements(dialog, state, selected);
}

// The box has a different meaning for each purpose: its caption is replaced for deleting and
// exporting, and it is hidden where there is no choice to make. For an export it starts ticked
// when the rows held a sort row.
void ShowOptionBox(Window dialog, const State& state, bool counting) {
    switch (state.purpose) {
        case RequestPurpose::kSearch: return SetChecked(dialog, kOption, counting);
        case RequestPurpose::kDeleteSelection: return SetText(dialog, kOption, strings::kViewDeleted);
        case RequestPurpose::kExportSelection:
            SetChecked(dialog, kOption, !state.sortRow.empty());
            return SetText(dialog, kOption, strings::kSortSelected);
        default: return Show(dialog, kOption, false);
    }
}

void Open(Window dialog, State& state) {
    bool counting = false;
    for (const std::string& row : doc.rgRequestRows) {
        // The sort row goes to State, for OptionRow to keep, and to the global, for an export to
        // use.
        if (IsSortRow(row)) state.sortRow = szSortRequest = row;
        else if (Contains(row, kCountingRow)) counting = true;
        else if (!Contains(row, kDeleteKeyword))
            SplitRequestElements(state.elements.emplace_back(CopyElementTerm(row)));
    }
    ShowOptionBox(dialog, state, counting);
    Show(dialog, kAddPrompt, IsDefiningReportOrMerge());
    ShowElements(dialog, state, 0);
    Subclass(GetDlgItem(dialog, kList), [dialog](Window, const Message& message) {
        const bool edit = message.id == WM_KEYDOWN && message.key == VK_SPACE;
        // Posted, so that the element's dialog opens only after the list has finished with the
        // key. Returning true keeps the space from the list.
        if (edit) PostCommand(dialog, kEdit);
        return edit;
    });
}

void AddElement(Window dialog, State& state, const ElementDialog& editor) {
    const int selected = GetSelectedItem(dialog, kList);
    // A selected element that belongs to the clicked button serves as the starting text for the
    // new one.
    if (selected != kNoItem && DialogOf(state.elements[selected]).button == editor.button)
        SplitRequestElements(state.elements[selected]);
    if (!editor.run(dialog)) return;
    // The new element goes behind the selected one, or to the end without a selection: with four
    // elements and index 1 selected it lands at 2. The index stays valid for ShowChange, which
    // selects the new row.
    const int place = selected == kNoItem ? std::ssize(state.elements) : selected + 1;
    state.elements.insert(state.elements.begin() + place, {*editor.element});
    ShowChange(dialog, state, place);
}

void EditElement(Window dialog, State& state) {
    const int selected = GetSelectedItem(dialog, kList);
    if (selected == kNoItem) return;
    const ElementDialog& editor = DialogOf(state.elements[selected]);
    if (editor.kind == ElementKind::kFieldPresence) return;
    // The shared string may hold another element of the same kind by now, so it is loaded again
    // from the one selected.
    SplitRequestElements(state.elements[selected]);
    if (!editor.run(dialog)) return;
    state.elements[selected] = {*editor.element};
    ShowChange(dialog, state, selected);
}

// Any click counts as a change, even if a second one undoes it. For an export, ticking the box
// opens the sort dialog, and OptionRow later takes the row from szSortRequest.
void OnOptionClicked(Window dialog, State& state) {
    state.changed = true;
    if (state.purpose == RequestPurpose::kExportSelection && IsChecked(dialog, kOption)) RunSortDialog(dialog);
}

// The row that follows the elements; empty for none.
std::string OptionRow(Window dialog, const State& state, bool accepted) {
    // Comes before the test for OK: the box is hidden for this purpose, so the sort row found at
    // the opening has to survive Cancel as well.
    if (state.purpose == RequestPurpose::kSelectDocuments) return state.sortRow;
    if (!accepted) return {};
    const bool checked = IsChecked(dialog, kOption);
    // The box works in reverse here: ticked it asks to view the documents and adds no row, while
    // unticked it adds the deleting row.
    if (state.purpose == RequestPurpose::kDeleteSelection) return checked ? "" : kDeletingRow;
    if (!checked) return {};
    return state.purpose == RequestPurpose::kExportSelection ? szSortRequest : kCountingRow;
}

// Runs for OK and Cancel alike, so the elements are written back in both cases. Only OK can report
// a change, and an empty option row is not stored.
void Close(Window dialog, const State& state, bool accepted) {
    doc.rgRequestRows.clear();
    for (const JoinedTerm& element : state.elements) doc.rgRequestRows.push_back(element.Text());
    if (std::string row = OptionRow(dialog, state, accepted); !row.empty()) doc.rgRequestRows.push_back(std::move(row));
    doc.fReportRequestChanged = accepted && state.changed;
    EndDialog(dialog, accepted);
}

bool ReportSelectionDlgProc(Window dialog, const Message& message, State& state) {
    if (message.id == WM_INITDIALOG) {
        Open(dialog, state);
    } else if (const ElementDialog* editor = ClickedElementButton(message)) {
        AddElement(dialog, state, *editor);
    } else if (message.IsNotice(kList, Notice::kDoubleClick) || message.IsCommand(kEdit)) {
        EditElement(dialog, state);
    } else if (message.IsNotice(kList, Notice::kSelChange)) {
        EnableListButtons(dialog, kControls);
    } else if (const std::optional<int> selected = EditTermList(dialog, message, kControls, state.elements)) {
        // EditTermList has already emptied the elements; clearing the box drops the option with
        // them. The index is kNoItem then, which still counts as a result and leads to the redraw.
        if (message.IsCommand(kClearAll)) SetChecked(dialog, kOption, false);
        ShowChange(dialog, state, *selected);
    } else if (message.IsCommand(kOption)) {
        OnOptionClicked(dialog, state);
    } else if (message.IsCommand(IDOK) || message.IsCommand(IDCANCEL)) {
        // Cancel is caught here and not left to HandleCancelAndHelp, because Close has to rebuild
        // the rows for it too.
        Close(dialog, state, message.IsCommand(IDOK));
    } else {
        return HandleCancelAndHelp(dialog, message, cmd::kMultipleRequest, kHelp);
    }
    return true;
}

}  // namespace

bool RunMultipleRequestDialog(Window owner, RequestPurpose purpose) {
    return RunDialog(kReportSelection, owner, ReportSelectionDlgProc, State{purpose});
}

bool RunReportSelectionDialog(Window owner, RequestRows& rows) {
    // For the length of the call the document counts as defining a report, unless a mail merge is
    // what is going on.
    const ScopedValue defining(doc.fDefineReport, doc.fDefineReport || !doc.fMailMerge);
    // The dialog works only on doc.rgRequestRows, so a copy of the caller's rows is lent to it and
    // the document's own rows are put back afterwards. As the dialog writes its rows on Cancel
    // too, the caller's are replaced only after OK.
    RequestRows before = std::exchange(doc.rgRequestRows, RequestRows(rows));
    const bool accepted = RunMultipleRequestDialog(owner, RequestPurpose::kSelectDocuments);
    RequestRows edited = std::exchange(doc.rgRequestRows, std::move(before));
    if (accepted) rows = std::move(edited);
    return accepted;
}
