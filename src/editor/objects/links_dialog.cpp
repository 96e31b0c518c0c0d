/*
 * Lists the current document's links and lets the user refresh, retarget or cancel them, or change
 * how they update. Each action alters the document's objects at once; the first change to an
 * object saves a copy, and leaving the dialog other than by OK puts the copies back. From FillList
 * on, a row of the list and an index into the object pointers are the same number, and ChangeLink
 * keeps it so by rewriting a row in place. The pointers lead into the document itself, so its
 * collection of objects has to stay as it is while the dialog is open.
 */
#include <fmt/format.h>

#include <algorithm>

#include "editor/objects/link_updates.h"
#include "editor/objects/object_commands.h"
#include "editor/objects/object_files.h"
#include "editor/objects/object_record.h"
#include "editor/objects/object_trust.h"
#include "editor/objects/strings.h"
#include "editor/view/view.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/frame.h"
#include "shell/frame_timers.h"
#include "store/lines/document_state.h"

namespace {

enum Control { kList = 512, kAutomatic = 513, kManual = 514, kCancelLink = 516, kUpdateNow = 517, kChangeLink = 518 };

const DialogTemplate kLinks{
    "LINKS", "Links",
    Column{Label{"&Links:"}, List{kList}.MultiSelect().Lines(8).MinChars(60),
           Row{Label{"Update:"}, Radio{kAutomatic, "&Automatic"}, Radio{kManual, "&Manual"}, Stretch{}},
           Row{Button{kUpdateNow, "&Update Now"}, Button{kCancelLink, "&Cancel Link"},
               Button{kChangeLink, "C&hange Link..."}, Stretch{}},
           Buttons{Button{IDOK, "OK"}, Button{IDCANCEL, "Cancel"}.Default()}}};

// Without a separator, find_last_of gives npos and npos + 1 wraps to 0, so the whole text is kept.
// In "/docs/chart.png" the last slash is at 5, which leaves "chart.png".
std::string SourceName(std::string_view source) { return PathText(source.substr(source.find_last_of("/\\") + 1)); }

std::string DescribeLink(const ObjectStream& link) {
    const char* option = link.update == LinkUpdate::kAutomatic ? strings::kAutomatic : strings::kManual;
    // Cancelling changes only the format and leaves the update option as it was, so the format has
    // the last word.
    if (link.format != ObjectFormat::kLink) option = strings::kCanceled;
    return fmt::format("{} - {} - {} - {}", link.className, SourceName(link.topic), link.item, option);
}

class LinksDialog {
  public:
    bool LinksDialogProc(Window dialog, const Message& message);

    // Puts back every object that was changed.
    void Undo();

  private:
    void FillList();
    void SetButtons();
    void Act(int button);
    void UpdateSelected();
    void ChangeSource();
    void SetLinkDocument(int row, const Path& source);
    void ChangeLink(int row, const std::function<void(ObjectStream&)>& change);
    OleObjectRecord& SaveUndoCopy(int row);

    // Nothing once the link is cancelled.
    std::optional<ObjectStream> LinkAt(int row) const { return GetLinkData(*objects_[row]); }
    std::vector<int> SelectedLinks() const;

    Window dialog_;
    // Cancelled links keep their entry, since removing one would shift the rows of all that
    // follow.
    std::vector<OleObjectRecord*> objects_;      // by row
    std::map<int, OleObjectRecord> undoCopies_;  // by row
    // Read when the dialog object is made, which therefore has to come before the first change.
    bool wasChanged_ = doc.fDocChanged;
};

bool LinksDialog::LinksDialogProc(Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) {
        dialog_ = dialog;
        FillList();
    } else if (message.IsCommand(IDOK)) {
        EndDialog(dialog, 1);
    } else if (std::ranges::any_of(std::array{kAutomatic, kManual, kCancelLink, kUpdateNow, kChangeLink},
                                   [&](int button) { return message.IsCommand(button); })) {
        Act(message.command);
    } else if (!message.IsNotice(kList, Notice::kSelChange)) {
        return HandleCancelAndHelp(dialog, message, cmd::kLinks);
    }
    SetButtons();
    return true;
}

void LinksDialog::Undo() {
    // Whole records go back, so type, bounds and state return along with the data. The copies are
    // moved out, so this works once.
    for (auto& [row, copy] : undoCopies_) *objects_[row] = std::move(copy);
    doc.fDocChanged = wasChanged_;
    InvalidateDocumentView();
}

void LinksDialog::FillList() {
    for (auto& [slot, object] : *doc.objects) {
        const std::optional<ObjectStream> link = GetLinkData(object);
        if (!link) continue;
        const int row = AddItem(dialog_, kList, DescribeLink(*link));
        objects_.push_back(&object);
        if (slot == doc.objects->begin()->first) SetItemSelected(dialog_, kList, row, true);
    }
}

std::vector<int> LinksDialog::SelectedLinks() const {
    std::vector<int> rows = GetSelectedItems(dialog_, kList);
    // A cancelled link stays in the list and can still be selected, but no action may reach it.
    std::erase_if(rows, [&](int row) { return !LinkAt(row); });
    return rows;
}

void LinksDialog::SetButtons() {
    const std::vector<int> rows = SelectedLinks();
    const ObjectStream first = rows.empty() ? ObjectStream{} : *LinkAt(rows.front());
    // True if the selected links all agree on a field. all_of also holds for an empty range, so an
    // empty selection is ruled out first.
    const auto share = [&](auto field) {
        return !rows.empty() && std::ranges::all_of(rows, [&](int row) { return *LinkAt(row).*field == first.*field; });
    };
    Enable(dialog_, kUpdateNow, !rows.empty());
    Enable(dialog_, kCancelLink, !rows.empty());
    Enable(dialog_, kChangeLink, share(&ObjectStream::topic) && !first.topic.empty());

    const bool oneOption = share(&ObjectStream::update);
    for (const int radio : {kAutomatic, kManual}) Enable(dialog_, radio, oneOption);
    SetChecked(dialog_, kAutomatic, oneOption && first.update == LinkUpdate::kAutomatic);
    SetChecked(dialog_, kManual, oneOption && first.update == LinkUpdate::kManual);
}

void LinksDialog::Act(int button) {
    if (button == kUpdateNow) return UpdateSelected();
    if (button == kChangeLink) return ChangeSource();
    for (const int row : SelectedLinks()) {
        ChangeLink(row, [&](ObjectStream& link) {
            if (button == kCancelLink) link.format = ObjectFormat::kStatic;
            else link.update = button == kAutomatic ? LinkUpdate::kAutomatic : LinkUpdate::kManual;
        });
    }
}

void LinksDialog::UpdateSelected() {
    bool sound = true;
    // The update stands to the left of &&, so after one failure the remaining links are still
    // tried. The user gets one warning for all.
    for (const int row : SelectedLinks()) sound = UpdateObjectLink(SaveUndoCopy(row)) && sound;
    if (!sound) ShowOleWarning(strings::kLinkBroken);
}

void LinksDialog::ChangeSource() {
    const std::vector<int> selected = SelectedLinks();
    if (selected.empty()) return;
    const ObjectStream first = *LinkAt(selected.front());
    // An own copy, because the topic is valid only until SetLinkDocument changes the object it was
    // read from.
    const std::string old(first.topic);
    const std::optional<Path> source = GetNewLinkName(dialog_, strings::kChangeLink, first.className, old);
    if (!source || !CheckLinkPath(*source)) return;
    TrustSource(*source);
    for (const int row : selected) SetLinkDocument(row, *source);

    std::vector<int> others;
    // The selected links have their new source by now, so only the others can still name the old
    // one. If the same file was chosen again, the last test keeps the question from coming up.
    for (int row = 0; row < std::ssize(objects_); ++row)
        if (LinkAt(row) && LinkAt(row)->topic == old && source->native() != old) others.push_back(row);
    const std::string question =
        fmt::format(strings::kUpdateAdditionalLinks, SourceName(old), PathText(doc.szDocPath.filename()));
    if (!others.empty() && MessageBox(dialog_, question, "", MB_YESNO | MB_ICONEXCLAMATION) == IDYES)
        for (const int row : others) SetLinkDocument(row, *source);
    UpdateSelected();
}

void LinksDialog::SetLinkDocument(int row, const Path& source) {
    ChangeLink(row, [&](ObjectStream& link) {
        link.topic = source.native();
        link.networkName = {};
    });
}

void LinksDialog::ChangeLink(int row, const std::function<void(ObjectStream&)>& change) {
    ObjectStream link = *LinkAt(row);
    change(link);

    // Replacing a row loses its selection, which UpdateSelected and SetButtons read again
    // afterwards, so it is noted here and restored.
    const std::vector<int> selected = GetSelectedItems(dialog_, kList);
    DeleteItem(dialog_, kList, row);
    InsertItem(dialog_, kList, row, DescribeLink(link));
    for (const int index : selected) SetItemSelected(dialog_, kList, index, true);

    OleObjectRecord& object = SaveUndoCopy(row);
    // The record's type has to follow the stream's format, because GetLinkData and
    // ActivateOleObject test the type first.
    if (link.format == ObjectFormat::kStatic) object.type = ObjectType::kStatic;
    ReplaceObjectData(object, FormatObjectStream(link));
}

OleObjectRecord& LinksDialog::SaveUndoCopy(int row) {
    // try_emplace leaves an existing copy alone, so a second change to a row cannot overwrite the
    // original state.
    undoCopies_.try_emplace(row, *objects_[row]);
    return *objects_[row];
}

}  // namespace

void RunLinksDialog() {
    LinksDialog links;
    const auto procedure = [&](Window dialog, const Message& message) {
        return links.LinksDialogProc(dialog, message);
    };
    // OK ends the dialog with 1; a result of zero means that the changes are dropped.
    if (!DialogBox(kLinks, hwndFrame, procedure)) links.Undo();
    StartFrameTimer(kObjectPollTimer);
}
