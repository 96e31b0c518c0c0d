// Windows that paint themselves. The program draws into a retained image whenever it likes; the toolkit's paint event
// only copies that image and lays the caret over it.

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <set>

#include "base/scoped.h"
#include "platform/qt/windows/queue.h"
#include "platform/qt/windows/record.h"

namespace {

constexpr int kWheelNotch = 120;

// There is one caret for the whole program. It is not part of any canvas, so hiding or moving it
// takes only a repaint.
struct Caret {
    Window window;
    Rect rect;
    bool shown = false;
    bool lit = true;  // the phase of its blinking
} caret;

// Windows that may have an update region. Entries go stale and are dropped in WindowNeedingPaint.
std::set<Window> invalidated;

void RepaintCaret() {
    if (QWidget* widget = ClientWidget(caret.window)) widget->update(ToQt(caret.rect.Inflated(1, 1)));
}

// The caret is lit whenever it has just changed.
template <class Change>
void ChangeCaret(Change change) {
    static QPointer<QTimer> blink;
    if (!blink) {
        blink = new QTimer(qApp);
        blink->callOnTimeout([] {
            caret.lit = !caret.lit;
            RepaintCaret();
        });
    }
    // Repainted before and after the change, so that the caret vanishes from the old place and
    // appears in the new one. Starting the timer again gives it a full half period lit: with a
    // flash time of 1000 it turns every 500 ms. With no flash time it stays lit.
    RepaintCaret();
    change();
    caret.lit = true;
    RepaintCaret();
    if (caret.shown && QApplication::cursorFlashTime() > 0) blink->start(QApplication::cursorFlashTime() / 2);
    else blink->stop();
}

std::vector<Path> LocalFiles(const QMimeData& data) {
    std::vector<Path> files;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile()) files.emplace_back(url.toLocalFile().toStdString());
    }
    return files;
}

class CanvasWidget : public QWidget {
  public:
    explicit CanvasWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

    QSize sizeHint() const override {
        const RecordPtr record = RecordOfWidget(this);
        return record ? ToQt(record->preferredSize) : QSize();
    }

    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintEvent(QPaintEvent*) override {
        const Canvas* canvas = CanvasOf(Handle());
        if (!canvas) return;
        QPainter painter(this);
        painter.drawImage(QPoint(), canvas->image);
        if (caret.window != Handle() || !caret.shown || !caret.lit) return;
        // The difference from white inverts what lies under the caret, on the screen only.
        painter.setCompositionMode(QPainter::CompositionMode_Difference);
        painter.fillRect(ToQt(caret.rect), Qt::white);
    }

    void wheelEvent(QWheelEvent* event) override {
        const RecordPtr record = RecordOfWidget(this);
        if (!record || !record->scrollBars[SB_VERT]) return event->ignore();
        const QPoint delta =
            event->modifiers() & Qt::ShiftModifier ? event->angleDelta().transposed() : event->angleDelta();
        Scroll(WM_HSCROLL, turned_.rx(), delta.x());
        // A notch of 120 at three lines per notch adds 360, which Scroll turns into three
        // messages.
        Scroll(WM_VSCROLL, turned_.ry(), delta.y() * QApplication::wheelScrollLines());
    }

    // Dead keys and input methods.
    void inputMethodEvent(QInputMethodEvent* event) override {
        if (event->commitString().isEmpty()) return;
        // Text committed by an input method goes on as a key press without a key. Text still being
        // composed has no commit string and is passed over.
        PostKey(QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, event->commitString()));
    }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
        return query == Qt::ImCursorRectangle ? ToQt(caret.rect) : QWidget::inputMethodQuery(query);
    }

    void dragEnterEvent(QDragEnterEvent* event) override {
        if (LocalFiles(*event->mimeData()).empty()) return;
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }

    void dropEvent(QDropEvent* event) override {
        PostMessage(Handle(), {.id = WM_DROPFILES,
                               .point = FromQt(event->position().toPoint()),
                               .files = LocalFiles(*event->mimeData())});
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }

    void changeEvent(QEvent* event) override {
        // The old colors are baked into the canvas, so the program has to draw it again.
        if (event->type() == QEvent::PaletteChange) InvalidateRect(Handle());
    }

  private:
    Window Handle() const {
        const RecordPtr record = RecordOfWidget(this);
        return record && record->client == this ? record->handle : Window{};
    }

    void Scroll(MessageId id, int& turned, int delta) {
        // Small turns add up until they reach a notch: from 0, a delta of 90 posts nothing, and
        // another 90 posts one line and leaves 60.
        for (turned += delta; std::abs(turned) >= kWheelNotch; turned -= turned > 0 ? kWheelNotch : -kWheelNotch) {
            PostMessage(Handle(), {.id = id, .scroll = turned > 0 ? SB_LINEUP : SB_LINEDOWN});
        }
    }

    QPoint turned_;  // of the wheel, and not yet a whole line
};

}  // namespace

QWidget* MakeCanvasWidget(QWidget* parent) { return new CanvasWidget(parent); }

Canvas* CanvasOf(Window window) {
    const RecordPtr record = FindRecord(window);
    if (!record || !record->canvas) return nullptr;
    QImage& image = record->canvas->image;
    const qreal scale = record->client->devicePixelRatioF();
    // A client of 101 by 50 at a scale of 1.5 gets an image of 153 by 77.
    const QSize size = (record->client->size() + QSize(1, 1)) * scale;  // a pixel to spare for rounding
    if (image.size() != size || image.devicePixelRatio() != scale) {
        QImage fitting(size, QImage::Format_RGB32);
        fitting.setDevicePixelRatio(scale);
        fitting.fill(Qt::white);
        // The old picture stays on view at the top left until the repaint asked for below.
        if (!image.isNull()) QPainter(&fitting).drawImage(QPoint(), image);
        image = std::move(fitting);
        InvalidateRect(window);
    }
    return &*record->canvas;
}

void InvalidateRect(Window window, std::optional<Rect> rect) {
    const RecordPtr record = FindRecord(window);
    if (!record) return;
    if (record->control) record->outer->update();
    if (!record->canvas) return;
    // Regions only add up here; the WM_PAINT comes from PaintWindow. An area outside the client
    // adds nothing.
    record->updateRegion += rect ? ToQt(*rect) & record->client->rect() : record->client->rect();
    invalidated.insert(window);
}

Window WindowNeedingPaint() {
    std::erase_if(invalidated, [](Window window) {
        const RecordPtr record = FindRecord(window);
        return !record || record->updateRegion.isEmpty();
    });
    // A window that is wholly covered, as those behind a maximised MDI child are, waits until it comes into view.
    const auto found = std::ranges::find_if(invalidated, [](Window window) {
        const RecordPtr record = FindRecord(window);
        // A set paintClip means that the window is being painted now, so it is not offered again
        // until that ends.
        return record->client->isVisible() && !record->canvas->paintClip && !record->client->visibleRegion().isEmpty();
    });
    return found == invalidated.end() ? Window{} : *found;
}

void PaintWindow(Window window) {
    // CanvasOf comes first, because a changed size makes it invalidate the window, and that
    // belongs to this paint.
    Canvas* canvas = CanvasOf(window);
    const RecordPtr record = FindRecord(window);
    if (!canvas || canvas->paintClip || record->updateRegion.isEmpty()) return;
    // The region is emptied before the message is sent, so whatever the handler invalidates is
    // kept for the next paint. A dying window gets no message but loses its region too, so
    // WindowNeedingPaint does not return it over and over.
    const ScopedValue clip(canvas->paintClip, std::exchange(record->updateRegion, {}));
    if (!record->dying) SendMessage(window, {.id = WM_PAINT, .rect = FromQt(canvas->paintClip->boundingRect())});
}

void UpdateWindow(Window window) {
    const RecordPtr record = FindRecord(window);
    if (!record || !record->client->isVisible()) return;
    PaintWindow(window);
    // PaintWindow only fills the canvas; this makes the toolkit copy it to the screen now.
    if (!record->dying) QCoreApplication::sendPostedEvents(record->client->window(), QEvent::UpdateRequest);
}

void ScrollWindow(Window window, int dx, int dy, const Rect& area) {
    Canvas* canvas = CanvasOf(window);
    if (!canvas) return;
    const qreal scale = canvas->image.devicePixelRatio();
    // At a fractional scale moved pixels would not lie where a repaint puts them.
    if (scale != qRound(scale)) return InvalidateRect(window, area);

    const RecordPtr record = FindRecord(window);
    const QRect whole = ToQt(area) & record->client->rect();
    // Scrolling rows 0 to 99 by dy = -10 keeps rows 0 to 89, filled from 10 to 99, and leaves 90
    // to 99 to be painted.
    const QRect kept = whole & whole.translated(dx, dy);
    if (!kept.isEmpty()) {
        // Copied out first, as the source and the target may overlap in the same image.
        const QImage moved = canvas->image.copy(ToDevicePixels(FromQt(kept.translated(-dx, -dy)), scale));
        QPainter(&canvas->image).drawImage(kept.topLeft(), moved);
    }
    // Areas still waiting for a paint move with their stale pixels, and the uncovered strip joins
    // them.
    record->updateRegion += ((record->updateRegion & whole).translated(dx, dy) & whole) + (QRegion(whole) - kept);
    invalidated.insert(window);
    record->client->update(whole);
}

void CreateCaret(Window window, Size size) {
    // A new caret takes over the old position and stays hidden until ShowCaret.
    const Point at = GetCaretPos();
    ChangeCaret([&] { caret = {window, {at.x, at.y, at.x + size.width, at.y + size.height}}; });
}

void DestroyCaret() {
    ChangeCaret([] { caret = {}; });
}

void ShowCaret(Window window, bool show) {
    // A window that does not have the caret cannot show or hide it.
    if (window == caret.window) ChangeCaret([&] { caret.shown = show; });
}

void SetCaretPos(Point topLeft) {
    // Moves the caret without resizing it. ChangeCaret lights it anew, so it stays visible while
    // it keeps moving.
    ChangeCaret([&] { caret.rect = caret.rect.Offset(topLeft.x - caret.rect.left, topLeft.y - caret.rect.top); });
}

Point GetCaretPos() { return {caret.rect.left, caret.rect.top}; }
