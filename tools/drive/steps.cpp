/*
 * Turns one script step into a queue of actions that Driver runs one at a time. PlanStep looks the
 * name up in kSteps, whose functions read the arguments at once and capture what the actions need.
 * A control or point found while planning stays fixed for the whole step, while one that an action
 * looks up itself is found when that action runs. An action returns an empty Problem when it went
 * well.
 */
#include "drive/steps.h"

#include <cstdlib>
#include <map>

#include "base/utf8.h"
#include "platform/file.h"
#include "platform/system.h"

namespace {

using namespace automation;

constexpr int kCommandLineBox = 1237;
constexpr int kWaitSlice = 10;

// Braces evaluate from left to right, so x is taken before y; the arguments of a plain call would
// have no such order.
Point TakePoint(Arguments& arguments) { return {arguments.Number(), arguments.Number()}; }

// One word holds all the modifiers, so Shift+Ctrl gives both; a line that ends before it gives
// none.
unsigned TakeModifiers(Arguments& arguments) {
    const std::string names = arguments.Word();
    return (Contains(names, "Shift") ? kShift : kNoModifier) | (Contains(names, "Ctrl") ? kCtrl : kNoModifier);
}

template <class Deed>
Actions Once(Deed deed) {
    return {[deed]() -> Problem {
        deed();
        return {};
    }};
}

Actions Type(Arguments arguments) {
    Actions actions;
    const std::string text = arguments.Text();
    for (std::string_view rest = text; !rest.empty();) {
        const std::optional<char32_t> character = TakeUtf8(rest);
        // One bad sequence replaces the whole plan, so nothing is typed, not even the characters
        // before it.
        if (!character) return {[] { return Problem("the text is not UTF-8"); }};
        actions.push_back([=] { return TypeCharacter(*character); });
    }
    return actions;
}

// The focus comes first, as when the user clicks into the control.
Actions OnControl(int id, std::function<Problem(Window)> act) {
    const Window control = FindControlOnScreen(id);
    return {[=] { return FocusControl(control); }, [=] { return act(control); }};
}

Actions Set(int id, const std::string& text) {
    return OnControl(id, [=](Window control) { return EnterText(control, text); });
}

Actions Search(Arguments arguments) {
    Actions actions = Set(kCommandLineBox, arguments.Text());
    actions.push_back([] { return PressKey("Enter"); });
    return actions;
}

Actions Select(Arguments arguments, bool doubleClick) {
    const int id = arguments.Number(), index = arguments.Number();
    return OnControl(id, [=](Window control) { return ChooseRow(control, index, doubleClick); });
}

// The pointer arrives first, as a real one does.
Actions Mouse(Window window, Point point, unsigned modifiers, std::initializer_list<MouseAction> sequence) {
    // With an empty sequence this move is the whole plan, which mousemove and the middle of a drag
    // rely on.
    Actions actions{[=] { return UseMouse(window, MouseAction::kMove, point, modifiers); }};
    for (const MouseAction action : sequence)
        actions.push_back([=] { return UseMouse(window, action, point, modifiers); });
    return actions;
}

Actions InDocument(Arguments arguments, std::initializer_list<MouseAction> sequence) {
    // Taken in a statement of its own: the modifiers come after it on the line, and a call may
    // evaluate its arguments in another order.
    const Point point = TakePoint(arguments);
    return Mouse(ActiveDocument(), point, TakeModifiers(arguments), sequence);
}

Actions Drag(Window window, Point from, Point to, unsigned modifiers = kNoModifier) {
    Actions actions = Mouse(window, from, modifiers, {MouseAction::kPress});
    // From 10,20 to 30,60 the pointer passes 20,40 with the button down. The whole drag is five
    // actions: move, press, move, move, release.
    const Point halfway{(from.x + to.x) / 2, (from.y + to.y) / 2};
    for (Action& action : Mouse(window, halfway, modifiers, {})) actions.push_back(std::move(action));
    for (Action& action : Mouse(window, to, modifiers, {MouseAction::kRelease})) actions.push_back(std::move(action));
    return actions;
}

Actions DragInDocument(Arguments arguments) {
    const Point from = TakePoint(arguments), to = TakePoint(arguments);
    return Drag(ActiveDocument(), from, to, TakeModifiers(arguments));
}

// For a step whose name is known but which cannot be carried out. It is a plan and not nullopt,
// which Driver would report as an unknown step.
Actions Refusal(const char* why) {
    return {[=] { return Problem(why); }};
}

// The list is scrolled to each row only when the pointer goes there.
Actions Reorder(Arguments arguments) {
    const Window list = FindControlOnScreen(arguments.Number());
    const auto onRow = [list](MouseAction action, int row) -> Action {
        return [=] {
            // Looked up when the action runs, so a missing target row fails only after the press
            // on the first one.
            const std::optional<Point> point = RowPoint(list, row);
            return point ? UseMouse(list, action, *point) : "no such list or row";
        };
    };
    const int from = arguments.Number(), before = arguments.Number();
    return {onRow(MouseAction::kPress, from), onRow(MouseAction::kMove, before), onRow(MouseAction::kRelease, before)};
}

Actions DragRow(Arguments arguments) {
    const Window list = FindControlOnScreen(arguments.Number());
    const auto from = RowPoint(list, arguments.Number());
    // Drag sends all its events to the list, so the target must be in the list's coordinates even
    // when it lies outside. With the list's origin at 100,50 on screen and the document's at
    // 400,50, the document's 10,20 is 410,70 on screen and 310,20 for the list.
    const Point to = ScreenToClient(list, ClientToScreen(ActiveDocument(), TakePoint(arguments)));
    return from ? Drag(list, *from, to) : Refusal("no such list or row");
}

Actions Drop(Arguments arguments) {
    const Point point = TakePoint(arguments);
    return {[=, file = arguments.Rest()] { return DropFile(ActiveDocument(), point, file); }};
}

Actions Clipboard(Arguments arguments) {
    const std::string type = arguments.Word();
    // Read while planning, so a file that cannot be read is refused before the clipboard is
    // touched.
    const std::optional<std::string> bytes = ReadWholeFile(arguments.Rest());
    return bytes ? Once([=] { PutOnClipboard(type, *bytes); }) : Refusal("cannot read that file");
}

Actions Wait(Arguments arguments) {
    // The wait comes out longer than asked, not shorter: 25 gives 2 + 1 slices, 30 in all, and 0
    // still gives one. Each slice is an action of its own, so the program is not held for the full
    // length at once.
    return Actions(arguments.Number() / kWaitSlice + 1, Once([] { Sleep(kWaitSlice); }).front());
}

Actions Fault(Arguments arguments) {
    static const std::map<std::string, WriteFault::Kind> kKinds = {{"none", WriteFault::kNone},
                                                                   {"once", WriteFault::kFailOnce},
                                                                   {"always", WriteFault::kFailAlways},
                                                                   {"full", WriteFault::kDiskFull},
                                                                   {"die", WriteFault::kDie}};
    const auto kind = kKinds.find(arguments.Word());
    if (kind == kKinds.end()) return Refusal("no such fault");
    return Once([fault = WriteFault{kind->second, arguments.Number()}] { SetWriteFault(fault); });
}

Actions Shell(Arguments arguments) {
    // An exit status other than 0 fails the step, and the program stands still until std::system
    // returns. This must stay a single action, because Conclude runs no second one.
    return {[line = arguments.Rest()] { return std::system(line.c_str()) == 0 ? Problem() : "the command failed"; }};
}

// A step that is one call with a number, or with the rest of the line.
auto WithNumber(std::function<Problem(int)> act) {
    return [=](Arguments arguments) { return Actions{std::bind(act, arguments.Number())}; };
}

auto WithRest(std::function<Problem(const std::string&)> act) {
    return [=](Arguments arguments) { return Actions{std::bind(act, arguments.Rest())}; };
}

Actions PostToFrame(MessageId id, int number) {
    // Posting only queues the message, so the action is over before the frame has handled it.
    return Once([=] { PostMessage(Frame(), {.id = id, .command = number}); });
}

using enum MouseAction;

const std::map<std::string, std::function<Actions(Arguments)>> kSteps = {
    {"command", WithNumber(ChooseCommand)},
    {"post", [](Arguments id) { return PostToFrame(WM_COMMAND, id.Number()); }},
    {"timer", [](Arguments id) { return PostToFrame(WM_TIMER, id.Number()); }},
    {"type", Type},
    {"key", WithRest(PressKey)},
    {"search", Search},
    {"click",
     [](Arguments at) {
         return InDocument(at, {kPress, kRelease});
     }},
    {"doubleclick",
     [](Arguments at) {
         return InDocument(at, {kPress, kRelease, kSecondPress, kRelease});
     }},
    {"rightclick",
     [](Arguments at) {
         return InDocument(at, {kRightPress, kRightRelease});
     }},
    {"mousedown", [](Arguments at) { return InDocument(at, {kPress}); }},
    {"mousemove", [](Arguments at) { return InDocument(at, {}); }},
    {"mouseup", [](Arguments at) { return InDocument(at, {kRelease}); }},
    {"drag", DragInDocument},
    {"wheel", WithNumber([](int notches) { return TurnWheel(ActiveDocument(), notches); })},
    {"drop", Drop},
    {"set",
     [](Arguments arguments) {
         // Read first, since Text gives all that is left of the line.
         const int id = arguments.Number();
         return Set(id, arguments.Text());
     }},
    {"select", [](Arguments row) { return Select(row, false); }},
    {"open", [](Arguments row) { return Select(row, true); }},
    {"reorder", Reorder},
    {"dragrow", DragRow},
    {"press", WithNumber([](int id) { return PressButton(FindControlOnScreen(id)); })},
    {"clipboard", Clipboard},
    {"screenshot", WithRest(SaveScreenshot)},
    {"snapshot", WithRest([](const std::string& path) { return SaveWindowPicture(ActiveDocument(), path); })},
    {"wait", Wait},
    {"fault", Fault},
    {"shell", Shell},
};

}  // namespace

std::optional<Actions> PlanStep(const std::string& name, Arguments arguments) {
    const auto step = kSteps.find(name);
    if (step == kSteps.end()) return std::nullopt;
    return step->second(arguments);
}
