#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QWidget>

#include "base/charset.h"
#include "platform/surface.h"

// What the layer's own files share: conversions to and from the toolkit's types, and the pictures of windows.

inline QString ToQt(std::string_view text) { return QString::fromStdString(ShownToUtf8(text)); }
inline std::string FromQt(const QString& text) { return FromUtf8(text.toStdString()); }

inline QPoint ToQt(Point p) { return {p.x, p.y}; }
inline QSize ToQt(Size s) { return {s.width, s.height}; }
inline QRect ToQt(const Rect& r) { return {r.left, r.top, r.Width(), r.Height()}; }
inline QColor ToQt(Color c) { return {c.red, c.green, c.blue}; }

inline Point FromQt(QPoint p) { return {p.x(), p.y()}; }
inline Size FromQt(QSize s) { return {s.width(), s.height()}; }
inline Rect FromQt(const QRect& r) { return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()}; }
inline Color FromQt(const QColor& c) { return {uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue())}; }

QIcon LoadIcon(std::string_view name);

// The widget that is the window's client area; null for a window that is gone.
QWidget* ClientWidget(Window window);

// What a window that paints itself has drawn.
struct Canvas {
    QImage image;                      // in device pixels, with the screen's scale as its device pixel ratio
    std::optional<QRegion> paintClip;  // in logical pixels; set while WM_PAINT is handled
    QWidget* widget = nullptr;         // to be updated where the image changes
};

// Null for a window that is gone or does not paint itself.
Canvas* CanvasOf(Window window);

// The device pixels of a logical rectangle. Rectangles that meet in one meet in the other.
inline QRect ToDevicePixels(const Rect& r, qreal scale) {
    return {QPoint(qRound(r.left * scale), qRound(r.top * scale)),
            QPoint(qRound(r.right * scale) - 1, qRound(r.bottom * scale) - 1)};
}

// A surface over a painter that is already at work: an owner-drawn control's, or a printer's.
std::unique_ptr<Surface> SurfaceOver(QPainter& painter);
