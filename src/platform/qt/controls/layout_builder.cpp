// Turns a tree of nodes into widgets. Every node becomes one widget, so that any of them can be hidden or greyed.

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>

#include "platform/qt/controls/control.h"

namespace {

// In the toolkit's logical pixels. Rows set their children further apart than columns do; kTight
// replaces both distances with kTightSpacing.
constexpr int kTightSpacing = 1;
constexpr int kTightMargin = 2;
constexpr int kGapSize = 4;
constexpr int kSpacing = 6;
constexpr int kRowSpacing = 8;

// Rests on the order of the kinds in Node: whatever is declared up to kPanel counts as a
// container.
bool IsContainer(const Node& node) { return node.kind <= Node::kPanel; }

// Whether the node has a use for spare room in that direction, when it stands in a box that runs `along`.
bool Grows(const Node& node, Qt::Orientation direction, Qt::Orientation along) {
    // kGrow and stretches act only in the direction the box runs. Across it, the node's kind
    // decides: a button with kGrow in a row may widen but not get taller.
    if (node.kind == Node::kStretch || node.Has(Node::kGrow)) {
        if (direction == along) return true;
    }
    if (direction == Qt::Horizontal && node.Has(Node::kFixedWidth)) return false;
    // Every container but a column is treated as running horizontally when its children are asked,
    // grids and groups included.
    const Qt::Orientation inner = node.kind == Node::kColumn ? Qt::Vertical : Qt::Horizontal;
    switch (node.kind) {
        case Node::kList:
        case Node::kSimpleCombo: return true;
        case Node::kEdit: return direction == Qt::Horizontal || node.Has(Node::kMultiLine);
        case Node::kCombo:
        case Node::kDropList:
        case Node::kCustom: return direction == Qt::Horizontal;
        default:
            // A stretch only places its neighbours; it does not make their container want more.
            return std::ranges::any_of(node.children, [&](const Node& child) {
                return child.kind != Node::kStretch && Grows(child, direction, inner);
            });
    }
}

bool HoldsGroup(const Node& node) {
    return node.kind == Node::kGroup || std::ranges::any_of(node.children, HoldsGroup);
}

// MakeBox lets the buttons of such a column fill its width, so that they line up at both edges.
bool IsButtonColumn(const Node& column) {
    return std::ranges::all_of(column.children, [](const Node& child) {
        return child.kind == Node::kButton || child.kind == Node::kStretch || child.kind == Node::kGap;
    });
}

// Controls that would look wrong if they filled their cell.
bool KeepsItsWidth(const Node& node) {
    return node.kind == Node::kButton || node.kind == Node::kToolButton || node.kind == Node::kSpin ||
           (node.Has(Node::kFixedWidth) && node.kind != Node::kLabel);
}

// Which children of a box share its spare room: those that ask for it, else those that can use it, else the groups.
std::vector<int> Shares(const Node& box, Qt::Orientation along) {
    // Claims are tried in order and never mixed. In a row of a label, an edit field and a list
    // with kGrow, the first claim yields 0, 0, 1, and the edit field gets no share although the
    // second claim would have counted it.
    const std::function<bool(const Node&)> claims[] = {
        [](const Node& child) { return child.Has(Node::kGrow); },
        [&](const Node& child) { return Grows(child, along, along); },
        [&](const Node& child) { return along == Qt::Horizontal && HoldsGroup(child); },
    };
    std::vector<int> shares;
    for (const auto& claim : claims) {
        if (std::ranges::none_of(box.children, claim)) continue;
        for (const Node& child : box.children) shares.push_back(claim(child));
        break;
    }
    // Holds a 0 or 1 for each child in order, or nothing at all if no claim found a taker.
    return shares;
}

QWidget* MakeSeparator(QWidget* container, Qt::Orientation along) {
    auto* line = new QFrame(container);
    // The line stands across the direction of its box: upright in a row, level in a column.
    line->setFrameStyle(QFrame::Sunken | (along == Qt::Horizontal ? QFrame::VLine : QFrame::HLine));
    return line;
}

// Builds one layout by recursion in the order of the tree. That order matters: waiting labels, the
// current set of radio buttons and the last edit field are carried from node to node, and each is
// tied to a control that comes later.
class LayoutBuilder {
  public:
    explicit LayoutBuilder(Window window) : window_(window) {}

    // Fills a window or panel, which has no content at present.
    void Fill(WindowRecord& record, const Node& node) {
        // The client's box outlives its content. A widget takes no second layout while it has one,
        // so refilling reuses the box.
        auto* box = qobject_cast<QBoxLayout*>(record.client->layout());
        if (!box) box = new QVBoxLayout(record.client);
        if (record.role == Role::kPanel) box->setContentsMargins({});
        else if (node.Has(Node::kTight)) box->setContentsMargins(QMargins() + kTightMargin);
        // Keeps the layout from imposing size limits on a child window that is neither top-level
        // nor a panel.
        if (!record.IsTopLevel() && record.role != Role::kPanel) box->setSizeConstraint(QLayout::SetNoConstraint);
        // Panels come back here through MakePanel, so `parent_` is put back afterwards; otherwise
        // controls that follow a panel would be entered as its children.
        const Window outerParent = std::exchange(parent_, record.handle);
        record.content = Build(node, record.client, Qt::Vertical);
        parent_ = outerParent;
        box->addWidget(record.content);
    }

  private:
    QWidget* Build(const Node& node, QWidget* container, Qt::Orientation along) {
        QWidget* widget = MakeWidget(node, container, along);
        if (node.Has(Node::kDisabled)) widget->setEnabled(false);
        // An explicit hide() outlasts the show() of the content in SetLayout, which reveals only
        // children not hidden this way.
        if (node.Has(Node::kHidden)) widget->hide();
        if (!node.tip.empty()) widget->setToolTip(ToQt(node.tip));
        if (node.chars > 0 && (IsContainer(node) || node.kind == Node::kCustom)) {
            widget->setMinimumWidth(CharsWidth(*widget, node.chars));
        }
        return widget;
    }

    QWidget* MakeWidget(const Node& node, QWidget* container, Qt::Orientation along) {
        switch (node.kind) {
            case Node::kRow: return MakeBox(node, container, Qt::Horizontal);
            case Node::kColumn: return MakeBox(node, container, Qt::Vertical);
            case Node::kGrid: return MakeGrid(node, container);
            case Node::kGroup: return MakeGroup(node, container);
            case Node::kPanel: return MakePanel(node, container);
            case Node::kSeparator: return MakeSeparator(container, along);
            case Node::kCustom: return MakeCustom(node, container);
            // Boxes handle both kinds themselves and grids skip gaps, so an empty widget is made
            // only for a stretch in a grid or where one of these is the sole content.
            case Node::kStretch:
            case Node::kGap: return new QWidget(container);
            default: return MakeControl(node, container);
        }
    }

    template <class Widget>
    Widget* MakeContainer(const Node& node, QWidget* container) {
        auto* widget = new Widget(container);
        // The parent is the window or panel, not the enclosing box, so nested boxes add no levels
        // to the tree of windows. Without an id a container is not entered and cannot be looked
        // up.
        if (node.id != 0) RegisterContainer(node, widget, parent_);
        return widget;
    }

    QWidget* MakeBox(const Node& node, QWidget* container, Qt::Orientation along) {
        auto* widget = MakeContainer<QWidget>(node, container);
        const bool row = along == Qt::Horizontal;
        auto* box = new QBoxLayout(row ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, widget);
        box->setContentsMargins({});
        box->setSpacing(node.Has(Node::kTight) ? kTightSpacing : row ? kRowSpacing : kSpacing);
        const std::vector<int> shares = Shares(node, along);
        for (size_t i = 0; i < node.children.size(); ++i) {
            const Node& child = node.children[i];
            // A stretch can lose its share: if a sibling has kGrow it gets 0, and the sibling
            // takes the room.
            const int share = shares.empty() ? 0 : shares[i];
            if (child.kind == Node::kStretch) {
                box->addStretch(share);
            } else if (child.kind == Node::kGap) {
                box->addSpacing(node.Has(Node::kTight) ? 2 * kGapSize : kGapSize);
            } else {
                // Only a column needs this, because its children would otherwise be drawn out to
                // its full width.
                const bool atLeft = !row && KeepsItsWidth(child) && !IsButtonColumn(node);
                box->addWidget(Build(child, widget, along), share, atLeft ? Qt::AlignLeft : Qt::Alignment());
            }
        }
        // With no child to take the spare room, it gathers at the end instead of spreading the
        // children apart.
        if (shares.empty()) box->addStretch();
        return widget;
    }

    QWidget* MakeGrid(const Node& node, QWidget* container) {
        auto* widget = MakeContainer<QWidget>(node, container);
        auto* grid = new QGridLayout(widget);
        grid->setContentsMargins({});
        grid->setHorizontalSpacing(node.Has(Node::kTight) ? kTightSpacing : kRowSpacing);
        grid->setVerticalSpacing(node.Has(Node::kTight) ? kTightSpacing : kSpacing);
        const int count = static_cast<int>(node.children.size());
        for (int i = 0; i < count; ++i) {
            const Node& cell = node.children[i];
            // A gap makes no widget but still uses up its cell. With two columns, child 3 lands in
            // row 1, column 1, whether or not child 2 is a gap. `columns` must not be 0.
            if (cell.kind == Node::kGap) continue;
            const int row = i / node.columns, column = i % node.columns;
            Qt::Alignment alignment =
                KeepsItsWidth(cell) && cell.kind != Node::kButton ? Qt::AlignLeft : Qt::Alignment();
            // The next child counts only if it is in the same row. If it can grow in height, the
            // label goes to the top instead of halfway down a tall list.
            const bool besideList =
                column + 1 < node.columns && i + 1 < count && Grows(node.children[i + 1], Qt::Vertical, Qt::Horizontal);
            if (cell.kind == Node::kLabel && besideList) alignment |= Qt::AlignTop;
            grid->addWidget(Build(cell, widget, Qt::Vertical), row, column, alignment);
            // Asked as if the cell stood in a row, so kGrow on a cell widens its column but does
            // not by itself heighten its row.
            if (Grows(cell, Qt::Horizontal, Qt::Horizontal) || HoldsGroup(cell)) grid->setColumnStretch(column, 1);
            if (Grows(cell, Qt::Vertical, Qt::Horizontal)) grid->setRowStretch(row, 1);
        }
        // An empty column past the last one takes the spare width and keeps the cells to the left;
        // the row below does the same for height. The directions passed differ on purpose, so that
        // the grid's own kGrow does not count.
        if (!Grows(node, Qt::Horizontal, Qt::Vertical) && !HoldsGroup(node)) grid->setColumnStretch(node.columns, 1);
        if (!Grows(node, Qt::Vertical, Qt::Horizontal)) grid->setRowStretch(grid->rowCount(), 1);
        return widget;
    }

    QWidget* MakeGroup(const Node& node, QWidget* container) {
        auto* group = MakeContainer<QGroupBox>(node, container);
        group->setTitle(ToQt(node.text).trimmed());
        auto* box = new QVBoxLayout(group);
        // Cleared before and after, so radio buttons inside the group box form sets of their own,
        // and those behind it do not join them. The node must have a child, the only one used.
        radios_ = nullptr;
        box->addWidget(Build(node.children.front(), group, Qt::Vertical));
        radios_ = nullptr;
        return group;
    }

    QWidget* MakePanel(const Node& node, QWidget* container) {
        auto* widget = new QWidget(container);
        // A panel gets a record even without an id, with one widget as both outer and client, so
        // SetLayout can later refill it alone.
        Fill(*NewRecord(Role::kPanel, parent_, node.id, widget, widget), node.children.front());
        return widget;
    }

    QWidget* MakeCustom(const Node& node, QWidget* container) {
        const WindowClass* windowClass = FindClass(node.text);
        const RecordPtr record =
            windowClass ? FindRecord(CreateChildIn(container, *windowClass, parent_, node.id)) : nullptr;
        // An unknown class or a failed creation leaves an empty widget in its place, and the rest
        // of the layout is still built.
        if (!record) return new QWidget(container);
        if (node.lines > 0) record->outer->setMinimumHeight(node.lines * record->outer->fontMetrics().height());
        else if (!node.Has(Node::kGrow)) record->outer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        return record->outer;
    }

    QWidget* MakeControl(const Node& node, QWidget* container) {
        const RecordPtr record = CreateControl(node, container, parent_);
        Control& control = *record->control;
        if (control.label && !node.text.empty() && !node.Has(Node::kLiteral)) {
            control.label->setBuddy(control.label);  // or its "&" would show
            labels_.push_back(control.label);
        } else if (record->outer->focusPolicy() != Qt::NoFocus) {
            // Every label still waiting leads to the first control that can take the focus, and
            // the list is emptied. Controls that cannot take it leave the labels waiting.
            for (QLabel* label : std::exchange(labels_, {})) label->setBuddy(record->outer);
        }
        if (node.kind == Node::kRadio) {
            // The first radio button opens a set and later ones join it, until kStartsGroup or a
            // group box begins another.
            if (!radios_ || node.Has(Node::kStartsGroup)) radios_ = new QButtonGroup(container);
            radios_->addButton(control.button);
        }
        if (node.kind == Node::kEdit) lastEdit_ = &control;
        // Taking the edit field away once it is paired keeps a second spin from replacing the
        // first.
        if (node.kind == Node::kSpin && lastEdit_) std::exchange(lastEdit_, nullptr)->spin = record->handle;
        // Goes to the window rather than to `parent_`, so a default button inside a panel still
        // serves the whole window.
        if (node.Has(Node::kDefault)) SetDefaultButton(window_, node.id);
        return record->outer;
    }

    Window window_;                // that gets the notices
    Window parent_;                // of the controls being made: the window, or a panel in it
    std::vector<QLabel*> labels_;  // that wait for the control they lead to
    QButtonGroup* radios_ = nullptr;
    Control* lastEdit_ = nullptr;
};

void RemoveContent(WindowRecord& record) {
    if (!record.content) return;
    // Works on a copy, since destroying a child changes the list. Children outside the content are
    // kept; the content may itself be a child's widget, hence the first comparison.
    for (const Window child : std::vector(record.children)) {
        const QWidget* widget = FindRecord(child)->outer;
        if (record.content == widget || record.content->isAncestorOf(widget)) DestroyWindow(child);
    }
    record.client->layout()->removeWidget(record.content);
    record.content->hide();
    // Deletion waits for the event loop, as a control in the old content may be the one whose
    // signal led here. Hiding it takes it off the screen at once.
    record.content->deleteLater();
}

}  // namespace

void SetLayout(Window window, const Node& layout) {
    const RecordPtr record = FindRecord(window);
    if (!record || record->dying) return;
    RemoveContent(*record);
    // For a panel, notices and the default button belong to the window that holds it.
    const Window holder = record->role == Role::kPanel ? HolderOf(*record) : window;
    LayoutBuilder(holder).Fill(*record, layout);
    // Widgets added to a parent that is already visible stay hidden until shown.
    if (!layout.Has(Node::kHidden)) record->content->show();
    // If the layout names no default button, IDOK is tried; without such a push button nothing
    // changes.
    if (FindRecord(holder)->defaultButton == 0) SetDefaultButton(holder, IDOK);
    FitCaption(*record);
    FitToLayout(window);
}
