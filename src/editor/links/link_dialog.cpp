/*
 * Runs the dialog that defines a new hypertext link or redefines the one at the caret. There is a
 * page for each kind of link, and the list on the left decides which panel shows; the two kinds
 * that lead to another file share a row that names it. Accept turns the chosen row into a link
 * record, and Store puts the record into the document's link table and marks the text with its
 * number. The choice accepted last outlives the dialog and is offered for the next new link.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "editor/format/character_format.h"
#include "editor/format/pending_format.h"
#include "editor/input/line_edits.h"
#include "editor/links/hypertext.h"
#include "editor/links/jump.h"
#include "editor/links/link_targets.h"
#include "editor/links/strings.h"
#include "editor/window/gates.h"
#include "shell/bars/button_catalog.h"
#include "shell/command_states.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/files/file_dialogs.h"
#include "shell/files/short_path.h"
#include "shell/frame.h"

namespace {

// clang-format off
enum Control {
    kPageList = 301, kFileRow = 303, kFirstPanel = 9111, kFileText = 1000, kBrowse = 5030, kHelp = 12345,
    kDocumentBookmarks = 4000, kFileBookmarks = 4005, kOtherBookmarks = 4010,
    kFileReports = 430, kOtherReports = 431, kCommands = 5000,
};
// clang-format on

constexpr int kFirstCommandEntry = kGapEntry + 1;

// One page of the dialog. Its place in kPages, in the page list and among the panels all come from
// the kind: kind 1 has index 0 and panel 9111, kind 2 has index 1 and panel 9112. A new kind
// therefore needs its entry at the matching place in the table.
struct LinkPage {
    LinkKind kind;
    const char* title;
    const char* label;
    Control list;
    // FillPage selects the first row, so on the bookmark and report pages no selection means an
    // empty list, which is what their messages say.
    const char* nothingChosen;

    int Index() const { return static_cast<int>(kind) - 1; }
    int PanelId() const { return kFirstPanel + Index(); }
    bool HasFile() const { return kind == LinkKind::kOtherFile || kind == LinkKind::kReportInOtherFile; }
    // Takes in the three bookmark kinds and relies on their coming first. The commands must stay
    // unsorted, because a command's row stands for its catalogue entry.
    bool IsSorted() const { return kind <= LinkKind::kOtherFile; }
};

// In the order of the kinds.
constexpr LinkPage kPages[] = {
    {LinkKind::kCurrentDocument, "Current Document", "B&ookmarks:", kDocumentBookmarks,
     strings::kDocumentLacksBookmarks},
    {LinkKind::kCurrentFile, "Current File", "B&ookmarks:", kFileBookmarks, strings::kFileLacksBookmarks},
    {LinkKind::kOtherFile, "Other File", "B&ookmarks:", kOtherBookmarks, strings::kFileLacksBookmarks},
    {LinkKind::kReportInCurrentFile, "Reports In Current File", "&Reports:", kFileReports, strings::kFileLacksReports},
    {LinkKind::kReportInOtherFile, "Reports In Other File", "&Reports:", kOtherReports, strings::kFileLacksReports},
    {LinkKind::kMenuCommand, "Menu Commands", "&Menu Commands", kCommands, strings::kSelectCommand},
};

Node PagesLayout() {
    std::vector<Node> nodes{
        Panel{kFileRow, Row{Label{"&File:"}, Label{kFileText}.Sunken().Grow(), Button{kBrowse, "&Browse..."}}}
            .Hidden()};
    for (const LinkPage& page : kPages) {
        const Node list = List{page.list}.MinChars(46);
        const Node panel =
            Panel{page.PanelId(), Column{Label{page.label}, page.IsSorted() ? list.Sorted() : list}}.Grow();
        // Only the first panel starts visible; ShowChosenPage changes that once the dialog is
        // open.
        nodes.push_back(page.Index() == 0 ? panel : panel.Hidden());
    }
    return Column{nodes}.Grow();
}

const DialogTemplate kLinkDialog{
    "LINKS", "Hypertext Links",
    Column{Row{Column{Label{"&Link To:"}, List{kPageList}.Chars(24).Lines(15)}, PagesLayout()}.Grow(),
           OkCancelHelp{kHelp}}};

// What was chosen last, which a new link starts from.
struct {
    const LinkPage* page = &kPages[0];
    int row = 0;
    Path file;
} remembered;

// Gives a link that reaches the end of its line a column to end at, so that what is typed behind it is plain text.
void PadSelectionEnd() {
    const TextPosition end = GetOrderedSelection().last;
    WorkingLine line = ViewLine(end.line).Copy();
    // A link that ends before the end of its line already has a column behind it, and a softly
    // wrapped line goes on in the next one. For a line of 10 characters selected to its end, a
    // space goes in at column 10, outside the selection, and the link can end there.
    if (!HasSelection() || end.column < line.Length() || line.format.flags & kSoftWrap) return;
    InsertText(line, end.column, " ");
    // Only the working copy has been changed so far, so a line that would grow too long simply
    // stays without the space.
    if (IsWithinLimits(line)) ReplaceLine(end.line, line);
}

// The state of one run of the dialog. Page and files follow the user's choices from message to
// message, while the document stays as it is until Accept.
class LinkDialog {
  public:
    // `number` is that of the link to redefine; one that has no record stands for a new link.
    explicit LinkDialog(int number) : number_(number), edited_(doc.links->Find(number)) {}

    bool MAINDLGPROC(Window dialog, const Message& message) {
        dialog_ = dialog;
        if (message.id == WM_INITDIALOG) Open();
        else if (message.IsNotice(kPageList, Notice::kSelChange)) ShowChosenPage();
        else if (message.IsCommand(kBrowse)) Browse();
        else if (message.IsCommand(IDOK) || message.IsNotice(page_->list, Notice::kDoubleClick)) Accept();
        else return HandleCancelAndHelp(dialog, message, cmd::kSetLink, kHelp);
        return true;
    }

  private:
    void Open() {
        if (edited_) page_ = std::ranges::find(kPages, edited_->kind, &LinkPage::kind);
        // A new link starts with the remembered file, an old one with its own. When the file is
        // found in neither place the path stays empty, and so does the page's list.
        if (page_->HasFile())
            files_[page_->kind] = LocateLinkedFile(edited_ ? edited_->file : remembered.file).value_or(Path());
        for (const LinkPage& page : kPages) {
            AddItem(dialog_, kPageList, page.title);
            FillPage(page);
        }
        // Icons and greying belong to rows, so they are set after FillPage has added the commands.
        // Row 0 is entry kFirstCommandEntry.
        UpdateEditMenu();
        for (int entry = kFirstCommandEntry; entry < kButtonCatalogSize; ++entry) {
            const ButtonCatalogEntry& command = ButtonCatalog()[entry];
            SetItemIcon(dialog_, kCommands, entry - kFirstCommandEntry, command.icon);
            SetItemGreyed(dialog_, kCommands, entry - kFirstCommandEntry, !IsCommandEnabled(command.command));
        }

        const int row = edited_ ? RowOf(*edited_) : remembered.row;
        // The bookmarks or reports may have changed since the row was remembered, or the link's
        // target may be gone. In both cases the first row, which FillPage selected, stays chosen.
        if (row >= 0 && row < CountItems(dialog_, page_->list)) SelectItem(dialog_, page_->list, row);
        SelectItem(dialog_, kPageList, page_->Index());
        ShowChosenPage();
    }

    // Also called after Browse, hence the clearing. For a page without a file the map yields an
    // empty path, and a page whose file has not been chosen gets no names.
    void FillPage(const LinkPage& page) {
        ClearItems(dialog_, page.list);
        AddItems(dialog_, page.list, ListLinkTargets(page.kind, files_[page.kind]));
        SelectItem(dialog_, page.list, 0);
    }

    // Searches the list of page_, so Open has to set the page and fill it first. A command is
    // found by its catalogue entry, the others by name.
    int RowOf(const LinkRecord& link) const {
        if (link.kind != LinkKind::kMenuCommand) return FindItem(dialog_, page_->list, link.name);
        return link.command < kButtonCatalogSize ? static_cast<int>(link.command) - kFirstCommandEntry : kNoItem;
    }

    void ShowChosenPage() {
        // Without a selection in the page list the page stays as it was.
        if (const int index = GetSelectedItem(dialog_, kPageList); index != kNoItem) page_ = &kPages[index];
        for (const LinkPage& page : kPages) {
            // The others are hidden before the chosen one is shown, so that no two panels are
            // visible together.
            if (&page != page_) Show(dialog_, page.PanelId(), false);
        }
        Show(dialog_, kFileRow, page_->HasFile());
        Show(dialog_, page_->PanelId());
        const Path& file = files_[page_->kind];
        // On a page without a file the path is empty, which clears the text.
        SetText(dialog_, kFileText, file.empty() ? "" : fmt::format(strings::kLinkedFile, ShortenPath(file)));
    }

    void Browse() {
        FileDialog request = DocumentFileDialog(dialog_, cmd::kSetLink);
        request.fileMustExist = true;
        request.accept = [](Window, Path& path) {
            const bool fits = path.native().size() <= kMaxLinkText;
            if (!fits) ShowMessage(strings::kLinkPathTooLong, MB_ICONEXCLAMATION);
            return fits;
        };
        const std::optional<FileChoice> choice = GetOpenFileName(request);
        if (!choice) return;
        // Kept by kind, so the bookmark page and the report page for other files each have a file
        // of their own.
        files_[page_->kind] = choice->path;
        FillPage(*page_);
        ShowChosenPage();
    }

    void Accept() {
        const int row = GetSelectedItem(dialog_, page_->list);
        if (row == kNoItem) return RefuseEntry(dialog_, kPageList, page_->nothingChosen);
        LinkRecord link{.kind = page_->kind, .file = files_[page_->kind]};
        // The reverse of RowOf: row 0 becomes entry kFirstCommandEntry.
        if (link.kind == LinkKind::kMenuCommand) link.command = row + kFirstCommandEntry;
        else link.name = GetItemText(dialog_, page_->list, row);
        // A file that was found beside the open one may have a longer path than the link had.
        if (link.file.native().size() > kMaxLinkText) return RefuseEntry(dialog_, kBrowse, strings::kLinkPathTooLong);

        // Set before Store, so that the choice is kept even when the document can take no more
        // links.
        remembered = {page_, row, link.file};
        // With neither a link to redefine nor a selection there is nothing to mark, and OK only
        // remembers the choice.
        if (edited_ || HasSelection()) Store(link);
        EndDialog(dialog_, 1);
    }

    void Store(const LinkRecord& link) const {
        if (edited_) doc.links->Put(number_, link);
        // A redefined link keeps its number, so any other text that carries the number leads to
        // the new target as well. After Put, edited_ is only tested and its record no longer read.
        const std::optional<int> number = edited_ ? number_ : doc.links->Add(link);
        if (!number) {
            ShowMessage(fmt::format(strings::kTooManyLinks, kLastItemSlot), MB_ICONEXCLAMATION);
            return;
        }
        MarkDocumentChanged();
        // The space has to be there before the attribute is applied, for the link to have a column
        // at which to end.
        PadSelectionEnd();
        ApplyAttribute(RunCode::kLink, *number);
        // The caret goes to where it already is; what counts is that JumpCaretTo also deselects an
        // item and redraws.
        JumpCaretTo(CaretPosition());
    }

    Window dialog_;
    int number_;
    const LinkRecord* edited_;  // null for a new link
    const LinkPage* page_ = remembered.page;
    std::map<LinkKind, Path> files_;  // chosen on the pages that have one
};

}  // namespace

void RunSetLinkDialog() {
    if (!MayChangeDocument()) return WarningBeep();
    LinkDialog state(GetFormatAtCaret().link);
    // DialogBox returns only when the dialog has closed, so the state can live on the stack while
    // the callback points to it.
    DialogBox(kLinkDialog, hwndFrame, std::bind_front(&LinkDialog::MAINDLGPROC, &state));
}
