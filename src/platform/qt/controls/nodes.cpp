/*
 * Builds the description of a dialog as a tree of plain values; no widget is made here.
 * Constructors fill a Node through MakeNode, and the modifiers return changed copies, so that
 * calls can be chained and a shared node is never altered. Children are stored as plain Nodes,
 * which leaves kind and the fields, not the C++ type, to tell them apart.
 */
#include "platform/layout.h"

namespace {

Node MakeNode(Node::Kind kind, int id = 0, std::string text = {}, std::vector<Node> children = {}) {
    Node node;
    node.kind = kind;
    node.id = id;
    node.text = std::move(text);
    node.children = std::move(children);
    return node;
}

// Works on its own copy of the node. Field and Value are deduced separately, so the value need
// only be assignable to the field, as the result of flags | flag is.
template <class Field, class Value>
Node Changed(Node node, Field Node::*field, Value value) {
    node.*field = std::move(value);
    return node;
}

// Callers pass the buttons alone; the Stretch in front and the Gap above are added here. The
// result is a column, even for a single button.
Node ButtonRow(std::vector<Node> buttons) {
    buttons.insert(buttons.begin(), Stretch{});
    return Column{Gap{}, Row(std::move(buttons))};
}

Node OkButton() { return Button{IDOK, "OK"}.Default(); }
Node CancelButton() { return Button{IDCANCEL, "Cancel"}; }

}  // namespace

// Adds to the flags already set; no modifier here takes one away.
Node Node::With(Flag flag) const { return Changed(*this, &Node::flags, flags | flag); }
Node Node::Id(int value) const { return Changed(*this, &Node::id, value); }
// Shares the field chars with MinChars, and only the flag makes the width exact.
// Chars(10).MinChars(20) therefore gives a fixed width of 20, because the flag stays.
Node Node::Chars(int count) const { return MinChars(count).With(kFixedWidth); }
Node Node::MinChars(int count) const { return Changed(*this, &Node::chars, count); }
// For an edit field this also sets kMultiLine, even with a count of 1, so the kind has to be
// settled before the call. Other kinds only take the count.
Node Node::Lines(int count) const { return Changed(kind == kEdit ? With(kMultiLine) : *this, &Node::lines, count); }
Node Node::Tip(std::string tooltip) const { return Changed(*this, &Node::tip, std::move(tooltip)); }
Node Node::Limit(int characters) const { return Changed(*this, &Node::limit, characters); }
Node Node::Icon(std::string name) const { return Changed(*this, &Node::icon, std::move(name)); }
Node Node::TabStops(std::vector<int> characters) const {
    return Changed(*this, &Node::tabStops, std::move(characters));
}
// The size is in pixels, unlike Chars and Lines, and uses the same field as that of a Picture.
Node Node::OwnerDrawn(Size size) const { return Changed(With(kOwnerDrawn), &Node::pixels, size); }

Row::Row(std::initializer_list<Node> nodes) : Row(std::vector(nodes)) {}
Row::Row(std::vector<Node> nodes) : Node(MakeNode(kRow, 0, {}, std::move(nodes))) {}
Column::Column(std::initializer_list<Node> nodes) : Column(std::vector(nodes)) {}
Column::Column(std::vector<Node> nodes) : Node(MakeNode(kColumn, 0, {}, std::move(nodes))) {}
Grid::Grid(int columnCount, std::vector<Node> cells) : Node(MakeNode(kGrid, 0, {}, std::move(cells))) {
    // Set in the body because MakeNode has no parameter for it.
    columns = columnCount;
}
// Nothing but a grid of two columns: its kind is kGrid, so later code sees no difference.
Form::Form(std::initializer_list<Node> cells) : Node(Grid(2, cells)) {}
Group::Group(std::string title, Node content) : Node(MakeNode(kGroup, 0, std::move(title), {std::move(content)})) {}
Panel::Panel(int id, Node content) : Node(MakeNode(kPanel, id, {}, {std::move(content)})) {}

Stretch::Stretch() : Node(MakeNode(kStretch)) {}
Gap::Gap() : Node(MakeNode(kGap)) {}
Separator::Separator() : Node(MakeNode(kSeparator)) {}

// A label without an id gets 0, the default for all nodes.
Label::Label(std::string text) : Label(0, std::move(text)) {}
Label::Label(int id, std::string text) : Node(MakeNode(kLabel, id, std::move(text))) {}
Picture::Picture(std::string name, Size size) : Node(MakeNode(kPicture).Icon(std::move(name))) { pixels = size; }
Edit::Edit(int id) : Node(MakeNode(kEdit, id)) {}
Button::Button(int id, std::string text) : Node(MakeNode(kButton, id, std::move(text))) {}
ToolButton::ToolButton(int id, std::string name) : Node(MakeNode(kToolButton, id).Icon(std::move(name))) {}
CheckBox::CheckBox(int id, std::string text) : Node(MakeNode(kCheckBox, id, std::move(text))) {}
Radio::Radio(int id, std::string text) : Node(MakeNode(kRadio, id, std::move(text))) {}
List::List(int id) : Node(MakeNode(kList, id)) {}
Combo::Combo(int id) : Node(MakeNode(kCombo, id)) {}
DropList::DropList(int id) : Node(MakeNode(kDropList, id)) {}
SimpleCombo::SimpleCombo(int id) : Node(MakeNode(kSimpleCombo, id)) {}
Spin::Spin(int id) : Node(MakeNode(kSpin, id)) {}
// The class name travels in the text field, so a custom node has no caption of its own.
Custom::Custom(std::string className, int id) : Node(MakeNode(kCustom, id, std::move(className))) {}

Buttons::Buttons(std::initializer_list<Node> buttons) : Node(ButtonRow(buttons)) {}
OkCancel::OkCancel() : Node(ButtonRow({OkButton(), CancelButton()})) {}
OkCancelHelp::OkCancelHelp(int helpId) : Node(ButtonRow({OkButton(), CancelButton(), Button{helpId, "&Help"}})) {}
