/*
 * Maps the program's cursors to the toolkit's and decides which one, if any, covers the whole
 * application. That choice rests on a count of live BusyCursor objects, a cursor the program may
 * set, and whether a modal dialog is open. ApplyProgramCursor turns these into one entry on the
 * toolkit's override stack, and has to run again whenever one of them changes.
 */
#include <QApplication>

#include "platform/qt/windows/record.h"

namespace {

std::optional<Cursor> programCursor;
int waitCursors = 0;

// The arrow that points right, for the selection margin. No cursor theme has one.
QCursor ReverseArrow() {
    constexpr int kSize = 24;
    constexpr QPoint kOutline[] = {{14, 1}, {14, 17}, {10, 13}, {7, 20}, {5, 19}, {8, 12}, {3, 12}};
    const qreal scale = qApp->devicePixelRatio();
    // At a ratio of 2 the pixmap has 48 by 48 pixels, and the ratio set on it lets the outline
    // keep its 24-unit coordinates.
    QPixmap picture(QSize(kSize, kSize) * scale);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::black);
    painter.drawPolygon(kOutline, std::size(kOutline));
    painter.end();
    return QCursor(picture, kOutline[0].x(), kOutline[0].y());
}

}  // namespace

QCursor ToQt(Cursor cursor) {
    switch (cursor) {
        case Cursor::kArrow: break;
        case Cursor::kIBeam: return Qt::IBeamCursor;
        case Cursor::kWait: return Qt::WaitCursor;
        case Cursor::kHelp: return Qt::WhatsThisCursor;
        case Cursor::kHand: return Qt::PointingHandCursor;
        case Cursor::kReverseArrow: return ReverseArrow();
        case Cursor::kSizeNS: return Qt::SizeVerCursor;
        case Cursor::kSizeWE: return Qt::SizeHorCursor;
        case Cursor::kSizeNWSE: return Qt::SizeFDiagCursor;
        case Cursor::kSizeNESW: return Qt::SizeBDiagCursor;
        case Cursor::kMove: return Qt::DragMoveCursor;
        case Cursor::kCopy: return Qt::DragCopyCursor;
        case Cursor::kNo: return Qt::ForbiddenCursor;
    }
    return Qt::ArrowCursor;
}

void ApplyProgramCursor() {
    std::optional<Cursor> cursor = waitCursors > 0 ? Cursor::kWait : programCursor;
    // An open modal dialog sets even the wait cursor aside, so that its widgets show their own.
    if (TopModalDialog()) cursor.reset();
    // Overrides stack up, so the old entry has to go before a new one is set.
    if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    if (cursor) QApplication::setOverrideCursor(ToQt(*cursor));
}

void SetCursor(Window window, Cursor cursor) {
    if (QWidget* client = ClientWidget(window)) client->setCursor(ToQt(cursor));
}

void SetProgramCursor(std::optional<Cursor> cursor) {
    if (std::exchange(programCursor, cursor) != cursor) ApplyProgramCursor();
}

BusyCursor::BusyCursor() {
    if (++waitCursors == 1) ApplyProgramCursor();
}

BusyCursor::~BusyCursor() {
    if (--waitCursors == 0) ApplyProgramCursor();
}
