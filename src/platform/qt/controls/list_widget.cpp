// Lists: rows with tab stops, rows that the program draws, and rows that the user drags into another order.

#include <QApplication>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTimer>

#include "platform/qt/controls/control.h"

namespace {

// In pixels, between the left edge of a row and its first column.
constexpr int kTextMargin = 3;
constexpr int kDragScrollInterval = 100;
constexpr int kMarkerThickness = 2;

// Installed where rows are owner-drawn or have tab stops; other lists keep the toolkit's delegate.
// It holds its own copy of the node, as painting goes on long after MakeListWidget has returned,
// and belongs to the list as its parent.
class RowPainter : public QStyledItemDelegate {
  public:
    RowPainter(const Node& node, QListWidget* list) : QStyledItemDelegate(list), node_(node), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return node_.Has(Node::kOwnerDrawn) ? ToQt(node_.pixels) : QStyledItemDelegate::sizeHint(option, index);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem row = option;
        initStyleOption(&row, index);
        // With the text taken out, the style draws only background, selection and icon; the text
        // would otherwise appear a second time beneath the columns.
        const QString text = std::exchange(row.text, {});
        list_->style()->drawControl(QStyle::CE_ItemViewItem, &row, painter, list_);
        const bool selected = row.state & QStyle::State_Selected;
        if (node_.Has(Node::kOwnerDrawn)) {
            AskToDrawItem(*list_, *painter, row.rect, index.row(), index.data(kRowData).toLongLong(), selected);
            return;
        }
        painter->setPen(row.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        PaintColumns(*painter, row.rect.adjusted(kTextMargin, 0, 0, 0), text.split('\t'));
    }

  private:
    // A column that is too long pushes the next one along.
    void PaintColumns(QPainter& painter, const QRect& rect, const QStringList& columns) const {
        int x = 0;
        for (size_t i = 0; const QString& column : columns) {
            painter.drawText(rect.adjusted(x, 0, 0, 0), Qt::AlignVCenter | Qt::TextSingleLine, column);
            x += painter.fontMetrics().horizontalAdvance(column + ' ');
            // The next column starts at its tab stop or right behind this text, whichever is
            // further. With a stop at 10 characters of 7 pixels, a column 50 pixels wide puts the
            // next at 70 and one of 90 pixels puts it at 90. Columns beyond the last stop are just
            // a space apart.
            if (i < node_.tabStops.size()) x = std::max(x, CharsWidth(*list_, node_.tabStops[i++]));
        }
    }

    Node node_;
    QListWidget* list_;
};

class PlainList : public QListWidget {
  public:
    using QListWidget::QListWidget;
    // The minimum height and width set on the list serve as its preferred size too, in place of
    // the toolkit's general hint for scrolling views.
    QSize sizeHint() const override { return minimumSize(); }
};

// Moves rows without the toolkit's drag and drop. A press notes the row, the first move onto
// another row starts the timer, and the release drops. The running timer is itself the sign of a
// drag, which painting and release go by.
class ReorderableList : public PlainList {
  public:
    explicit ReorderableList(QWidget* parent) : PlainList(parent) {
        scroller_.callOnTimeout([this] { ScrollTowardsPointer(); });
    }

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        QListWidget::mousePressEvent(event);
        // Stays -1 for another button or for a press below the last row, and mouseMoveEvent then
        // starts no drag.
        source_ = event->button() == Qt::LeftButton ? indexAt(event->pos()).row() : -1;
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (source_ < 0 || source_ >= count() || !(event->buttons() & Qt::LeftButton)) return;
        pointer_ = event->pos();
        // A slight movement within the pressed row remains a click. Once the drag has begun,
        // coming back to that row does not end it.
        if (!scroller_.isActive() && indexAt(pointer_).row() == source_) return;
        if (!scroller_.isActive()) scroller_.start(kDragScrollInterval);
        viewport()->setCursor(Qt::DragMoveCursor);
        viewport()->update();
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (scroller_.isActive()) Drop();
        else QListWidget::mouseReleaseEvent(event);
        // Reset only now, because Drop still reads it.
        source_ = -1;
    }

    void paintEvent(QPaintEvent* event) override {
        QListWidget::paintEvent(event);
        if (!scroller_.isActive() || count() == 0) return;
        const int boundary = Boundary();
        // At the very end there is no row to mark the top of, so the marker goes to the bottom of
        // the last one.
        const int y =
            boundary < count() ? visualItemRect(item(boundary)).top() : visualItemRect(item(boundary - 1)).bottom();
        QPainter(viewport()).fillRect(0, y, viewport()->width(), kMarkerThickness, palette().text());
    }

  private:
    // The row before which the dragged one would go.
    int Boundary() const {
        // The pointer may be outside the list during a drag; clamped, it counts as being at the
        // nearest edge.
        const int y = std::clamp(pointer_.y(), 0, viewport()->height());
        // Counts the rows whose middle lies above the pointer, from 0 to count(). In an unscrolled
        // list with rows 20 pixels high, y = 35 is past the middles of the first two, so the
        // result is 2.
        int row = 0;
        while (row < count() && visualItemRect(item(row)).center().y() < y) ++row;
        return row;
    }

    void ScrollTowardsPointer() {
        // Driven by the timer, so the list goes on scrolling while the pointer rests above or
        // below it.
        const int step = pointer_.y() < 0 ? -1 : pointer_.y() > viewport()->height() ? 1 : 0;
        verticalScrollBar()->setValue(verticalScrollBar()->value() + step);
        viewport()->update();
    }

    void Drop() {
        // Must precede the repaint, which draws the marker for as long as the timer runs.
        scroller_.stop();
        viewport()->unsetCursor();
        viewport()->update();
        const int boundary = Boundary();
        // Taking the row out moves those after it up by one. Row 1 dropped at boundary 4 is thus
        // inserted at 3, while boundaries 1 and 2 both give 1 and change nothing.
        const int target = boundary > source_ ? boundary - 1 : boundary;
        const RecordPtr record = RecordOfWidget(this);
        if (target == source_ || source_ >= count() || !record) return;
        {
            // Keeps the changes of selection quiet. The block has to end before the notice below,
            // which PostControlNotice would otherwise drop.
            const ProgramChange quiet;
            insertItem(target, takeItem(source_));
            setCurrentRow(target);
        }
        // The value is the row's old place; the new one is the current row of the list.
        PostControlNotice(record->handle, Notice::kReorder, source_);
    }

    int source_ = -1;
    QPoint pointer_;
    QTimer scroller_;  // runs for as long as a row is dragged
};

}  // namespace

QListWidget* MakeListWidget(const Node& node, QWidget* parent) {
    QListWidget* list = node.Has(Node::kReorderable) ? new ReorderableList(parent) : new PlainList(parent);
    // The view may then take the size of one row for that of all the others.
    list->setUniformItemSizes(true);
    const int iconSize = list->style()->pixelMetric(QStyle::PM_SmallIconSize);
    list->setIconSize({iconSize, iconSize});
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (node.Has(Node::kMultiSelect)) list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    if (node.Has(Node::kOwnerDrawn) || !node.tabStops.empty()) list->setItemDelegate(new RowPainter(node, list));
    return list;
}
