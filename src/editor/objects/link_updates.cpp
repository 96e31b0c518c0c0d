/*
 * Brings linked objects up to date with their sources, once after a document is loaded and again
 * at each poll. After loading, the links are sorted into those that are refreshed at once and
 * those that wait for the user's consent. A poll refreshes only automatic links whose source may
 * be read without asking and has another stamp than last time. Both ways end in UpdateObjectLink,
 * which puts in new data only when the picture differs.
 */
#include "editor/objects/link_updates.h"

#include <set>

#include "editor/objects/object_commands.h"
#include "editor/objects/object_record.h"
#include "editor/objects/object_trust.h"
#include "editor/objects/strings.h"
#include "editor/view/view.h"
#include "editor/window/gates.h"
#include "platform/objects.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/frame.h"
#include "shell/frame_timers.h"
#include "store/lines/document_state.h"

namespace {

enum Control { kLinks = 401 };

const DialogTemplate kInvalidLink{"InvalidLink", kProductName,
                                  Column{Label{"Some linked files were unavailable\nand could not be updated."},
                                         Buttons{Button{IDOK, "OK"}.Default(), Button{kLinks, "&Links..."}}}};

constexpr int kMaxSourcesNamed = 10;

// The versions of the sources as of the last poll, by the name of the object and its source.
using SourceStamps = std::map<std::pair<std::string, Path>, FileStamp>;
SourceStamps polledSources;

bool InvalidLinkProc(Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) {
        Enable(dialog, kLinks, doc.wEditState != EditState::kReadOnly && !doc.fReadOnly);
    } else if (message.IsCommand(IDOK) || message.IsCommand(kLinks)) {
        // The result is the button's command, by which InvalidLinkBox knows whether to go on to
        // the links.
        EndDialog(dialog, message.command);
    } else {
        return HandleCancelAndHelp(dialog, message, cmd::kLinks);
    }
    return true;
}

// The links of a document that has just been loaded.
struct LoadedLinks {
    // Slots and not pointers, so that each object is looked up when its turn comes and one that
    // has gone is passed over.
    std::vector<int> unasked, needConsent;  // slots
    std::set<Path> outsideSources;
};

LoadedLinks SortLoadedLinks() {
    LoadedLinks links;
    for (const auto& [slot, object] : *doc.objects) {
        const std::optional<ObjectStream> link = GetLinkData(object);
        if (!link) continue;
        const Path source = link->topic;
        const bool outside = !RealSourcePath(source).empty() && !MayReadUnasked(source);
        // The document's flag for silent updates lifts the question for manual links only. A
        // manual link to a readable source then goes unasked, while one to an outside source still
        // needs consent.
        const bool manual = link->update == LinkUpdate::kManual && !doc.header.updateLinksSilently;
        (outside || manual ? links.needConsent : links.unasked).push_back(slot);
        // A set, so that a source shared by several objects is named only once.
        if (outside) links.outsideSources.insert(source);
    }
    return links;
}

bool AskToUpdate(const std::set<Path>& outsideSources) {
    std::string question = strings::kUpdateLinks;
    if (!outsideSources.empty()) question += strings::kOutsideSources;
    int count = 0;
    for (const Path& source : outsideSources)
        if (++count <= kMaxSourcesNamed) question += '\n' + PathText(RealSourcePath(source));
    if (count > kMaxSourcesNamed) question += strings::kMoreSources;

    if (ShowMessage(question, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return false;
    // Recorded before the caller refreshes the links, which then read these sources.
    for (const Path& source : outsideSources) AllowReading(source);
    return true;
}

// False when one of them is broken.
bool UpdateLinks(const std::vector<int>& slots) {
    bool sound = true;
    for (const int slot : slots)
        if (OleObjectRecord* object = doc.objects->Find(slot)) sound = UpdateObjectLink(*object) && sound;
    return sound;
}

}  // namespace

bool UpdateObjectLink(OleObjectRecord& object) {
    const std::optional<ObjectStream> link = GetLinkData(object);
    // An object that is not a link yields nothing here and counts as not updated.
    std::optional<std::string> refreshed = link ? RefreshLinkedObject(*link) : std::nullopt;
    if (!refreshed) return false;
    // Only the picture counts, so a link that another program wrote keeps its bytes.
    if (ParseObjectStream(*refreshed)->presentation != link->presentation)
        ReplaceObjectData(object, std::move(*refreshed));
    return true;
}

void UpdateLoadedObjectLinks() {
    const LoadedLinks links = SortLoadedLinks();
    if (links.unasked.empty() && links.needConsent.empty()) return;
    // Stamps from the document before would otherwise pass for those of an object here with the
    // same name and source.
    polledSources.clear();
    StartFrameTimer(kObjectPollTimer);
    // No box may interrupt a long operation: links that need consent are left alone, and the
    // others are refreshed only if the document allows silent updates.
    if (fLongOperation) {
        if (doc.header.updateLinksSilently) UpdateLinks(links.unasked);
        return;
    }

    InvalidateDocumentView();  // the boxes speak of this document, not of the one before
    bool sound = UpdateLinks(links.unasked);
    // A No leaves `sound` as it was, so links that the user declined to update do not bring up the
    // box about unavailable files.
    if (!links.needConsent.empty() && AskToUpdate(links.outsideSources))
        sound = UpdateLinks(links.needConsent) && sound;
    if (!sound) InvalidLinkBox();
}

void PollAutomaticLinks() {
    SourceStamps stamps;
    for (auto& [slot, object] : *doc.objects) {
        const std::optional<ObjectStream> link = GetLinkData(object);
        if (!link || link->update != LinkUpdate::kAutomatic || !MayReadUnasked(link->topic)) continue;
        const SourceStamps::key_type key{object.name, link->topic};
        stamps[key] = StampOf(key.second);
        // A source not seen at the last poll is compared with an empty stamp and so normally
        // counts as changed. The new stamp is kept even when the refresh fails, so a broken source
        // is tried again only after its stamp changes.
        if (stamps[key] != polledSources[key]) UpdateObjectLink(object);
    }
    // Replaced as a whole, which drops the stamps of objects that are no longer there.
    polledSources = std::move(stamps);
}

void InvalidLinkBox() {
    if (DialogBox(kInvalidLink, hwndFrame, InvalidLinkProc) == kLinks && MayChangeDocument()) RunLinksDialog();
}
