/*
 * Shows the manual in one window with a topic list, a search box and a page view. The Show
 * functions open the window through OpenViewer, or bring it to the front, and pages are reached
 * through GoTo, which adds to the visits that GoBack takes away again. The list and the visits
 * point into the manual held beside them in viewer, so the manual is loaded before they are filled
 * and is dropped together with them in CloseHelp.
 */
#include "shell/help/viewer.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/markdown_view.h"
#include "shell/dialog_kit.h"
#include "shell/help.h"
#include "shell/help/contexts.h"
#include "shell/help/manual.h"
#include "shell/help/strings.h"

namespace {

constexpr char kHelpClass[] = "Kavrel Help";
constexpr Size kWindowSize{920, 640};
constexpr int kTopicListChars = 26;

enum Control { kBack = 8301, kContents, kSearch, kTopics, kNoTopic, kPage };

// The scroll position is filled in when the page is left, for the way back.
struct Visit {
    const HelpTopic* topic = nullptr;
    int scroll = 0;
};

struct Viewer {
    Window window;
    std::vector<HelpTopic> manual;
    std::vector<const HelpTopic*> listed;
    std::vector<Visit> visits;  // the last is on show
};

Viewer viewer;
Window returnFocus;  // where the user was on asking for help

Node ViewerLayout() {
    return Row{Column{Row{Button{kBack, "&Back"}.Icon("go-previous"), Button{kContents, "&Contents"}.Icon("go-home")},
                      Label{"&Search:"}, Edit{kSearch}, Label{"&Topics:"}, List{kTopics}.MinChars(kTopicListChars),
                      Label{kNoTopic, strings::kNoTopicFound}.Hidden()},
               Custom{kMarkdownViewClass, kPage}.Grow()};
}

void MarkCurrentTopic() {
    // If a search has filtered the topic out, find returns the end and the row is one past the
    // last.
    const auto row = std::ranges::find(viewer.listed, viewer.visits.back().topic);
    SelectItem(viewer.window, kTopics, static_cast<int>(row - viewer.listed.begin()));
}

void ShowLastVisit() {
    const Visit& visit = viewer.visits.back();
    SetMarkdown(viewer.window, kPage, visit.topic->markdown, ManualDirectory());
    SetMarkdownScroll(viewer.window, kPage, visit.scroll);
    // Back is about to be disabled, so the focus leaves it first; otherwise it would rest on a
    // disabled button.
    if (viewer.visits.size() == 1 && HasFocus(viewer.window, kBack)) SetFocus(viewer.window, kPage);
    Enable(viewer.window, kBack, viewer.visits.size() > 1);
    MarkCurrentTopic();
}

// A page that the manual lacks leads to the contents.
void GoTo(std::string_view page) {
    const auto found = std::ranges::find(viewer.manual, page, &HelpTopic::page);
    // LoadManual puts the contents page first, and OpenViewer has made sure that there is one.
    const HelpTopic* topic = found == viewer.manual.end() ? &viewer.manual.front() : &*found;
    if (!viewer.visits.empty()) {
        // The page on show is not added again, so that Back always leads to a different page.
        if (viewer.visits.back().topic == topic) return MarkCurrentTopic();
        // Must be read before ShowLastVisit replaces the page.
        viewer.visits.back().scroll = GetMarkdownScroll(viewer.window, kPage);
    }
    viewer.visits.push_back({topic});
    ShowLastVisit();
}

void GoBack() {
    // The first visit stays, so visits.back() remains valid once a page has been shown.
    if (viewer.visits.size() <= 1) return;
    viewer.visits.pop_back();
    ShowLastVisit();
}

void GoToRow(int row) {
    // The check also covers Enter in the search box when no topic was found, which asks for row 0.
    if (row >= 0 && row < std::ssize(viewer.listed)) GoTo(viewer.listed[row]->page);
}

void ListTopics() {
    // Words with a character that the set cannot hold are in no page as the program reads its pages.
    const std::optional<std::string> words = GetTypedText(viewer.window, kSearch, TextReading::kLiteral);
    viewer.listed = words ? SearchManual(viewer.manual, *words) : std::vector<const HelpTopic*>{};
    ClearItems(viewer.window, kTopics);
    for (const HelpTopic* topic : viewer.listed) AddItem(viewer.window, kTopics, topic->title);
    Show(viewer.window, kNoTopic, viewer.listed.empty());
    if (!viewer.visits.empty()) MarkCurrentTopic();
}

// Ends a search, so that the list shows where the page belongs.
void StartAt(std::string_view page) {
    SetText(viewer.window, kSearch, "");
    GoTo(page);
    SetFocus(viewer.window, kPage);
}

// A command from kPage carries the name of the wanted page in message.text. Enter in the search
// box opens the first topic listed.
Result HelpWndProc(Window window, const Message& message) {
    if (message.id == WM_CREATE) SetLayout(window, ViewerLayout());
    else if (message.IsCommand(kBack)) GoBack();
    else if (message.IsCommand(kContents)) StartAt(kContentsPage);
    else if (message.IsCommand(kPage)) GoTo(message.text);
    else if (message.IsNotice(kSearch, Notice::kChange)) ListTopics();
    else if (message.IsNotice(kTopics, Notice::kSelChange)) GoToRow(GetSelectedItem(window, kTopics));
    else if (message.IsCommand(IDOK) && HasFocus(window, kSearch)) GoToRow(0);
    else if (message.id == WM_DIALOGHELP) ShowHelpOnHelp();
    else if (message.id == WM_CLOSE || message.IsCommand(IDCANCEL)) CloseHelp();
    else return DefWindowProc(window, message);
    return 0;
}

// A window larger than the screen shrinks to fit. 920 by 640 lands at (500, 220) on a screen of
// 1920 by 1080, and becomes 800 by 600 at (0, 0) on a screen of that size.
Rect CenteredOnScreen(Size wanted) {
    const Size screen = GetScreenSize();
    const Rect rect{0, 0, std::min(wanted.width, screen.width), std::min(wanted.height, screen.height)};
    return rect.Offset((screen.width - rect.Width()) / 2, (screen.height - rect.Height()) / 2);
}

// False, and the user has been told, when there is no manual.
bool OpenViewer() {
    // Asking for help from inside the help window keeps the earlier place; otherwise CloseHelp
    // would return the focus to a control that it has just destroyed.
    if (!IsChild(viewer.window, GetFocus())) returnFocus = GetFocus();
    if (IsWindow(viewer.window)) {
        BringToFront(viewer.window);
        return true;
    }
    viewer = {.manual = LoadManual(ManualDirectory())};
    if (viewer.manual.empty()) {
        ShowMessage(fmt::format(strings::kHelpMissing, PathText(ManualDirectory())), MB_ICONEXCLAMATION);
        return false;
    }
    RegisterMarkdownViewClass();
    RegisterClass({.name = kHelpClass, .procedure = HelpWndProc, .icon = "help-contents"});
    viewer.window = CreateWindow(kHelpClass, {.kind = WindowKind::kFrame,
                                              .title = strings::kHelpTitle,
                                              .rect = CenteredOnScreen(kWindowSize),
                                              .independent = true});
    // ListTopics works on viewer.window, which is not set until CreateWindow has returned, so
    // WM_CREATE would be too early for this.
    ListTopics();
    return true;
}

void ShowPage(std::string_view page) {
    if (OpenViewer()) StartAt(page);
}

}  // namespace

void ShowHelp(int context) { ShowPage(HelpPageOf(context).value_or(kContentsPage)); }

void ShowHelpContents() { ShowPage(kContentsPage); }

void ShowHelpOnHelp() { ShowPage(kUsingHelpPage); }

void ShowHelpSearch() {
    if (!OpenViewer()) return;
    // A new window has no page yet; one that is already open keeps its page.
    if (viewer.visits.empty()) GoTo(kContentsPage);
    SetText(viewer.window, kSearch, "");
    SetFocus(viewer.window, kSearch);
}

void ShowHelpKeyword(std::string_view keyword) {
    if (!OpenViewer()) return;
    const std::vector<const HelpTopic*> found = SearchManual(viewer.manual, keyword);
    // SearchManual puts title matches first, so a topic named after the keyword is preferred to
    // one that merely mentions it.
    StartAt(found.empty() ? kContentsPage : found.front()->page);
}

void CloseHelp() {
    if (!IsWindow(viewer.window)) return;
    // Asked before the window is destroyed, since the focus cannot be inside it afterwards.
    const bool hadFocus = IsChild(viewer.window, GetFocus());
    DestroyWindow(viewer.window);
    viewer = {};
    if (hadFocus) SetFocus(returnFocus);
}

bool IsHelpWindowMessage(const Message& message) { return IsDialogMessage(viewer.window, message); }
