// The toolkit's widgets behind the standard controls.

#include <QBoxLayout>
#include <QCheckBox>
#include <QFontDatabase>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include "platform/qt/controls/control.h"
#include "platform/qt/windows/queue.h"

namespace {

constexpr int kDefaultChars = 22;
constexpr int kDefaultLines = 6;
constexpr int kWidestLabel = 72;  // in characters; a longer text wraps
constexpr int kFieldPadding = 12;
constexpr int kPanePadding = 4;
constexpr int kToolIconSize = 22;
constexpr int kComboRows = 20;
constexpr qreal kHeadingScale = 1.5;

// A count and not a flag, since these changes nest: the end of an inner one must not let notices
// through while an outer one lasts.
int programChanges = 0;

// A label that works out its own size in one of three ways: a single line, text wrapped at a
// number of characters, or a sunken pane whose width stays put when its text changes. Its text has
// to be set through Show, which decides about wrapping.
class TextLabel : public QLabel {
  public:
    TextLabel(const Node& node, QWidget* parent) : QLabel(parent), node_(node) {}

    QSize sizeHint() const override {
        // An indent that was never set is reported as negative and must not make the label
        // narrower.
        const int least = CharsWidth(*this, node_.chars) + 2 * (frameWidth() + std::max(indent(), 0));
        if (node_.Has(Node::kSunken))
            return {node_.chars > 0 || node_.text.empty() ? least : textWidth_, QLabel::sizeHint().height()};
        if (!wordWrap()) return QLabel::sizeHint().expandedTo({least, 0});
        // A single word wider than the limit cannot be wrapped, so the toolkit's minimum may
        // exceed it. The call names QLabel because this class's own minimumSizeHint leads back
        // here.
        const int width = std::max(CharsWidth(*this, WrapChars()), QLabel::minimumSizeHint().width());
        return {width, heightForWidth(width)};
    }

    QSize minimumSizeHint() const override {
        // A pane that grows may also shrink to nothing, so a long text in it does not hold the
        // window open. The others never get narrower than their preferred size.
        return node_.Has(Node::kSunken) && node_.Has(Node::kGrow) ? QSize(0, sizeHint().height()) : sizeHint();
    }

    void Show(const QString& text) {
        if (!node_.Has(Node::kSunken)) {
            // Measures the longest line without the ampersands that mark access keys.
            const int widest = fontMetrics().size(Qt::TextShowMnemonic, text).width();
            setWordWrap(widest > CharsWidth(*this, WrapChars()));
        }
        setText(text);
        // Measured after setText and kept from then on.
        if (textWidth_ == 0) textWidth_ = QLabel::sizeHint().width();
    }

  private:
    // With a fixed width the text wraps exactly at chars. Otherwise chars can only widen the
    // limit: 30 still gives 72, and 100 gives 100.
    int WrapChars() const { return node_.Has(Node::kFixedWidth) ? node_.chars : std::max(node_.chars, kWidestLabel); }

    int textWidth_ = 0;  // of the first text
    Node node_;
};

class PictureWidget : public QWidget {
  public:
    PictureWidget(const Node& node, QWidget* parent) : QWidget(parent) { setFixedSize(ToQt(node.pixels)); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const RecordPtr record = RecordOfWidget(this);
        // The icon's name is read from the record at each painting, so a changed name shows with
        // the next repaint. Before the record exists, nothing is drawn.
        if (record && record->control) LoadIcon(record->control->node.icon).paint(&painter, rect());
    }
};

class OwnerDrawnButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent* event) override {
        // The toolkit's button comes first, and the program paints over it. A button has no rows,
        // so index and data are 0, and being pressed takes the place of being selected.
        QPushButton::paintEvent(event);
        QPainter painter(this);
        AskToDrawItem(*this, painter, rect(), 0, 0, isDown());
    }
};

// Only the program checks a tool button.
class CommandButton : public QToolButton {
  public:
    using QToolButton::QToolButton;

  protected:
    // A click would otherwise flip a checkable button. It is still reported as a click, and the
    // program then sets the state.
    void nextCheckState() override {}
};

Window HandleOf(const QObject* widget) {
    const RecordPtr record = RecordOfWidget(widget);
    return record ? record->handle : Window{};
}

template <class Widget, class Signal>
void Notify(Widget* widget, Signal signal, Notice notice) {
    // The handle is looked up when the signal comes, not now, because the control is registered
    // only after its widgets are made. With the widget as context, the connection ends along with
    // it.
    QObject::connect(widget, signal, widget, [widget, notice] { PostControlNotice(HandleOf(widget), notice); });
}

// The padding comes on top of the characters, for the frame and whatever else takes up width
// beside the text.
void SetWidth(QWidget& widget, const Node& node, int padding) {
    const int width = CharsWidth(widget, node.chars > 0 ? node.chars : kDefaultChars) + padding;
    if (node.Has(Node::kFixedWidth)) widget.setFixedWidth(width);
    else widget.setMinimumWidth(width);
}

QWidget* MakeLabel(Control& control, QWidget* container) {
    const Node& node = control.node;
    QLabel* label = control.label = new TextLabel(node, container);
    label->setTextFormat(Qt::PlainText);
    const Qt::Alignment across = node.Has(Node::kCentered) ? Qt::AlignHCenter : Qt::AlignLeft;
    label->setAlignment(across | (node.lines > 1 ? Qt::AlignTop : Qt::AlignVCenter));
    if (node.Has(Node::kHeading)) {
        QFont font = label->font();
        font.setPointSizeF(font.pointSizeF() * kHeadingScale);
        font.setBold(true);
        label->setFont(font);
    }
    if (node.Has(Node::kSunken)) {
        label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        label->setIndent(kPanePadding);
    }
    if (node.lines > 0) label->setMinimumHeight(node.lines * label->fontMetrics().lineSpacing());
    // Has to follow the font, frame and indent, since Show measures the text with them and the
    // width of a sunken pane is taken only once.
    SetLabelText(control, ToQt(node.text));
    return label;
}

void SetUpLine(Control& control, QLineEdit* line) {
    const Node& node = control.node;
    control.line = line;
    line->setReadOnly(node.Has(Node::kReadOnly));
    // A limit of 0 means none and leaves the toolkit's own maximum in force.
    if (node.limit > 0) line->setMaxLength(node.limit);
    if (node.Has(Node::kPassword)) line->setEchoMode(QLineEdit::Password);
    if (node.Has(Node::kDigits))
        line->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), line));
    // textEdited is emitted for the user's input but not for setText, so filling the field from
    // code posts no change.
    Notify(line, &QLineEdit::textEdited, Notice::kChange);
}

void KeepWithinLimit(QPlainTextEdit& edit, int limit) {
    const QString text = edit.toPlainText();
    // With a limit of 10, "abcd", a line end and "efghij" count as 11 + 1 characters, so the
    // surplus is 2.
    const auto surplus = text.size() + text.count('\n') - limit;  // a line end counts as CR LF
    if (limit == 0 || surplus <= 0) return;
    QTextCursor cursor = edit.textCursor();
    // Removes what stands just before the cursor, where typed or pasted text has ended, and not
    // the end of the document.
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, static_cast<int>(surplus));
    cursor.removeSelectedText();
    MessageBeep();
}

QWidget* MakeMultiLine(Control& control, QWidget* container) {
    struct Editor : QPlainTextEdit {
        using QPlainTextEdit::QPlainTextEdit;
        // The minimum set below is also the preferred size.
        QSize sizeHint() const override { return minimumSize(); }
    };
    QPlainTextEdit* edit = control.multiLine = new Editor(container);
    // Tab leaves the field, as in the dialog's other controls, and cannot be typed into it.
    edit->setTabChangesFocus(true);
    edit->setReadOnly(control.node.Has(Node::kReadOnly));
    edit->setMinimumHeight(control.node.lines * edit->fontMetrics().lineSpacing() + kFieldPadding);
    SetWidth(*edit, control.node, kFieldPadding);
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit] {
        const RecordPtr record = RecordOfWidget(edit);
        // Unlike textEdited, textChanged is also emitted for changes by the program. This test
        // comes before the limit, so text that the program sets under a ProgramChange is neither
        // cut nor reported.
        if (!record || !record->control || ProgramChange::IsUnderWay()) return;
        KeepWithinLimit(*edit, record->control->node.limit);
        PostControlNotice(record->handle, Notice::kChange);
    });
    return edit;
}

QWidget* MakeEdit(Control& control, QWidget* container) {
    if (control.node.Has(Node::kMultiLine)) return MakeMultiLine(control, container);
    SetUpLine(control, new QLineEdit(container));
    SetWidth(*control.line, control.node, kFieldPadding);
    return control.line;
}

QWidget* MakeCombo(Control& control, QWidget* container) {
    QComboBox* combo = control.combo = new QComboBox(container);
    combo->setMaxVisibleItems(kComboRows);
    // Leaves out focus by the mouse wheel, so scrolling over the box does not take the focus from
    // another control.
    combo->setFocusPolicy(Qt::StrongFocus);
    if (control.node.kind == Node::kCombo) {
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
        // What is typed is never a choice of a row, even when it spells one.
        QObject::disconnect(combo->lineEdit(), &QLineEdit::editingFinished, combo, nullptr);
        QObject::disconnect(combo->lineEdit(), &QLineEdit::returnPressed, combo, nullptr);
        // Typing in the box is reported as kChange through its edit field, a choice from its list
        // as kSelChange.
        SetUpLine(control, combo->lineEdit());
    }
    // Only a drop list without a width of its own adapts to its rows, and only when first shown,
    // so rows added later do not widen it. The others keep the width worked out from chars,
    // however long their rows are.
    const bool fitsRows = control.node.kind == Node::kDropList && control.node.chars == 0;
    combo->setSizeAdjustPolicy(fitsRows ? QComboBox::AdjustToContentsOnFirstShow
                                        : QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The width of a scroll bar stands for that of the arrow.
    SetWidth(*combo, control.node, kFieldPadding + combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // activated is emitted only when the user chooses, even if it is the same row again; a change
    // by the program does not cause it.
    Notify(combo, &QComboBox::activated, Notice::kSelChange);
    return combo;
}

QWidget* MakeList(Control& control, QWidget* container) {
    const Node& node = control.node;
    QListWidget* list = control.list = MakeListWidget(node, container);
    const int rowHeight = node.Has(Node::kOwnerDrawn) ? node.pixels.height : list->fontMetrics().height() + 2;
    // Room for whole rows plus the frame. With a font 16 pixels high, a frame of 1 and no number
    // of lines, this is 6 * 18 + 2 = 110 pixels.
    list->setMinimumHeight((node.lines > 0 ? node.lines : kDefaultLines) * rowHeight + 2 * list->frameWidth());
    SetWidth(*list, node, kFieldPadding);
    Notify(list, &QListWidget::itemSelectionChanged, Notice::kSelChange);
    Notify(list, &QListWidget::itemDoubleClicked, Notice::kDoubleClick);
    return list;
}

// Up and Down in the edit field of a simple combo box move through its list.
class ListKeys : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Home, End and all the other keys stay with the edit field.
        if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_PageUp && key != Qt::Key_PageDown) return false;
        // The parent is the list, which acts on the key. The result of its handling is passed on,
        // so a key that it has used does not reach the edit field as well.
        return QCoreApplication::sendEvent(parent(), event);
    }
};

// A click on the row that is chosen already chooses it once more: the edit field shows it again, and the dialog hears
// of it as of any other choice, even when text was typed over it or other controls were changed since.
class RowClicks : public QObject {
  public:
    // Belongs to the list, which deletes it. The filter goes on the viewport because that is where
    // an item view receives its mouse events.
    RowClicks(QListWidget* list, QLineEdit* line) : QObject(list), list_(list) {
        list->viewport()->installEventFilter(this);
        QObject::connect(list, &QListWidget::itemClicked, this, [this, line](QListWidgetItem* item) {
            // By the time of the click the press has already selected the row, so only the
            // selection noted at the press tells a repeated choice from a new one. A new one is
            // reported through itemSelectionChanged and must not be reported twice.
            if (list_->row(item) != chosenAtPress_ || !item->isSelected()) return;
            line->setText(item->text());
            line->selectAll();
            PostControlNotice(HandleOf(list_), Notice::kSelChange);
        });
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            const QList<QListWidgetItem*> selected = list_->selectedItems();
            // The filter runs before the list handles the press, so this is still the old
            // selection.
            chosenAtPress_ = selected.empty() ? -1 : list_->row(selected.front());
        }
        if (event->type() == QEvent::MouseButtonDblClick) chosenAtPress_ = -1;  // the first click told of the choice
        return false;
    }

  private:
    QListWidget* list_;
    int chosenAtPress_ = -1;
};

QWidget* MakeSimpleCombo(Control& control, QWidget* container) {
    auto* widget = new QWidget(container);
    auto* box = new QVBoxLayout(widget);
    box->setContentsMargins({});
    box->setSpacing(2);
    SetUpLine(control, new QLineEdit(widget));
    box->addWidget(control.line);
    // The stretch of 1 gives the list all the height that the edit field leaves over.
    box->addWidget(MakeList(control, widget), 1);
    // MakeList has fixed the width of the list alone; the outer widget has to follow, or the edit
    // field could become wider than the list.
    if (control.node.Has(Node::kFixedWidth)) widget->setFixedWidth(control.list->minimumWidth());
    widget->setFocusPolicy(Qt::StrongFocus);
    // Focus always ends up in the edit field, even after a click into the list. This is why
    // ListKeys must hand the arrow keys over.
    widget->setFocusProxy(control.line);
    control.list->setFocusPolicy(Qt::ClickFocus);
    control.list->setFocusProxy(control.line);
    // Made with the list as parent, which is both where the keys are sent and what deletes the
    // filter.
    control.line->installEventFilter(new ListKeys(control.list));
    QObject::connect(control.list, &QListWidget::itemSelectionChanged, widget,
                     [line = control.line, list = control.list] {
                         // Deselecting leaves the typed text alone, and SelectItem fills the edit
                         // field by itself.
                         if (ProgramChange::IsUnderWay() || list->selectedItems().empty()) return;
                         line->setText(list->selectedItems().front()->text());
                         line->selectAll();
                     });
    new RowClicks(control.list, control.line);
    return widget;
}

QAbstractButton* MakeBareButton(const Node& node, QWidget* container) {
    if (node.kind == Node::kCheckBox) return new QCheckBox(container);
    if (node.kind == Node::kRadio) return new QRadioButton(container);
    if (node.kind == Node::kToolButton) {
        auto* tool = new CommandButton(container);
        tool->setAutoRaise(true);
        // A click on a tool button leaves the focus in the control that the user was working with.
        tool->setFocusPolicy(Qt::NoFocus);
        tool->setIconSize({kToolIconSize, kToolIconSize});
        tool->setCheckable(node.Has(Node::kToggle));
        // Such a button may show nothing but an icon, so its tooltip also serves as the name for
        // screen readers.
        tool->setAccessibleName(ToQt(node.tip));
        return tool;
    }
    if (!node.Has(Node::kOwnerDrawn)) return new QPushButton(container);
    auto* drawn = new OwnerDrawnButton(container);
    // The program draws the face, so the size comes from the node and not from a text.
    drawn->setFixedSize(ToQt(node.pixels));
    return drawn;
}

QWidget* MakeButton(Control& control, QWidget* container) {
    const Node& node = control.node;
    QAbstractButton* button = control.button = MakeBareButton(node, container);
    button->setText(ToQt(node.text));
    if (!node.icon.empty()) button->setIcon(LoadIcon(node.icon));
    // Comes after text and icon, which sizeHint depends on. The wanted width can only widen the
    // button, never cut off its text.
    if (node.chars > 0) button->setMinimumWidth(std::max(CharsWidth(*button, node.chars), button->sizeHint().width()));
    Notify(button, &QAbstractButton::clicked, Notice::kChosen);
    return button;
}

QWidget* MakeSpin(QWidget* container) {
    auto* widget = new QWidget(container);
    auto* box = new QVBoxLayout(widget);
    box->setContentsMargins({});
    box->setSpacing(0);
    // An edit field is made just to be measured, so that the arrows match the height of one beside
    // them: 24 pixels high gives 18 wide.
    const int height = QLineEdit().sizeHint().height();
    widget->setFixedSize(height * 3 / 4, height);
    for (const int step : {1, -1}) {
        auto* arrow = new QToolButton(widget);
        arrow->setArrowType(step > 0 ? Qt::UpArrow : Qt::DownArrow);
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
        // Their own preferred size is disregarded, and the two arrows share the small space
        // evenly.
        arrow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        // The handle is looked up at the click, for the widget has no record yet. While an arrow
        // is held down, clicks repeat and each makes one step.
        QObject::connect(arrow, &QToolButton::clicked, [=] { StepSpin(HandleOf(widget), step); });
        box->addWidget(arrow);
    }
    return widget;
}

QWidget* MakeWidgets(Control& control, QWidget* container) {
    switch (control.node.kind) {
        case Node::kLabel: return MakeLabel(control, container);
        case Node::kPicture: return new PictureWidget(control.node, container);
        case Node::kEdit: return MakeEdit(control, container);
        case Node::kList: return MakeList(control, container);
        case Node::kCombo:
        case Node::kDropList: return MakeCombo(control, container);
        case Node::kSimpleCombo: return MakeSimpleCombo(control, container);
        case Node::kSpin: return MakeSpin(container);
        // Check boxes, radio buttons and tool buttons come here too, and MakeBareButton tells them
        // apart. Any kind not known there becomes a push button.
        default: return MakeButton(control, container);
    }
}

// The last step of creation. Until it is done, a signal from the widget finds no record and its
// notice is dropped.
RecordPtr Register(std::shared_ptr<Control> control, QWidget* widget, Window parent) {
    const RecordPtr record = NewRecord(Role::kControl, parent, control->node.id, widget, widget);
    record->control = std::move(control);
    return record;
}

Message NoticeMessage(const WindowRecord& control, Notice notice, int64_t value) {
    return {.id = WM_COMMAND, .command = control.id, .notice = notice, .value = value, .other = control.handle};
}

}  // namespace

RecordPtr CreateControl(const Node& node, QWidget* container, Window parent) {
    auto control = std::make_shared<Control>(Control{node});
    // A widget measures itself with the font that it inherits.
    const QFont usual = container->font();
    const QFont fixed = node.Has(Node::kMonospace) ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : usual;
    // The container lends its font while the widgets are made, so that widths in characters are
    // measured with the fixed one.
    if (node.Has(Node::kMonospace)) container->setFont(fixed);
    QWidget* widget = MakeWidgets(*control, container);
    if (node.Has(Node::kMonospace)) {
        // The widget needs the font as its own before the container gets the usual one back, or it
        // would inherit that again.
        widget->setFont(fixed);
        container->setFont(usual);
    }
    return Register(std::move(control), widget, parent);
}

RecordPtr RegisterContainer(const Node& node, QWidget* widget, Window parent) {
    auto control = std::make_shared<Control>(Control{node});
    // Only the container's own settings are wanted. With the children, every level of nesting
    // would keep another copy of all that lies below it.
    control->node.children.clear();
    return Register(std::move(control), widget, parent);
}

// The cast holds because MakeLabel creates the label as a TextLabel; the control must be a label.
void SetLabelText(Control& control, const QString& text) { static_cast<TextLabel*>(control.label)->Show(text); }

int CharsWidth(const QWidget& widget, int count) {
    // Counts in widths of the digit 0 and rounds only the product, upwards: 11 characters of 7.3
    // pixels make 80.3 and so 81.
    return qCeil(count * QFontMetricsF(widget.font()).horizontalAdvance('0'));
}

void SendControlNotice(Window control, Notice notice) {
    const RecordPtr record = FindRecord(control);
    const RecordPtr holder = record ? FindRecord(HolderOf(*record)) : nullptr;
    // Sent at once and not queued, so the holder has dealt with it on return. Unlike a posted
    // notice it is not held back by a ProgramChange, but a holder that is being destroyed gets
    // none.
    if (holder && !holder->dying) SendMessage(holder->handle, NoticeMessage(*record, notice, 0));
}

void PostControlNotice(Window control, Notice notice, int64_t value) {
    const RecordPtr record = FindRecord(control);
    // The test is made when the notice is posted, not when it is delivered, so a ProgramChange has
    // to live through the call that emits the signal.
    if (!record || !record->control || ProgramChange::IsUnderWay()) return;
    PostNotice(HolderOf(*record), NoticeMessage(*record, notice, value));
}

// Meant to be held as a local variable, so that every way out of a function, early returns
// included, takes the count back down.
ProgramChange::ProgramChange() { ++programChanges; }
ProgramChange::~ProgramChange() { --programChanges; }
bool ProgramChange::IsUnderWay() { return programChanges > 0; }

void AskToDrawItem(QWidget& widget, QPainter& painter, const QRect& rect, int index, int64_t data, bool selected) {
    const RecordPtr record = RecordOfWidget(&widget);
    if (!record) return;
    // Whatever pen, font or clipping the program's drawing leaves behind is undone before the
    // toolkit goes on painting.
    painter.save();
    {
        // The inner block destroys the surface before the painter is restored beneath it.
        const std::unique_ptr<Surface> surface = SurfaceOver(painter);
        const DrawItem item{*surface, FromQt(rect), index, data, selected, !widget.isEnabled()};
        // The item lives on the stack and points at the surface, so it has to be sent and not
        // posted: both are gone after this block.
        CallProgram(
            [&] { return SendMessage(HolderOf(*record), {.id = WM_DRAWITEM, .command = record->id, .item = &item}); });
    }
    painter.restore();
}
