/*
 * Draws shapes, text, bitmaps and icons onto a window's canvas, a bitmap, a borrowed painter or a
 * recording. A drawing method first offers its call to Recorded, which on a recording notes it for
 * later and ends the matter; the two inverting methods skip this step. Otherwise it builds a
 * Drawing, which picks the painter, cuts the bounds to what can show and tests false when nothing
 * would. A Drawing starts in device pixels, which Fill uses, and Logical switches it to logical
 * pixels for good, so fills come first.
 */
#include "platform/surface.h"

#include <QApplication>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPalette>
#include <QtMath>
#include <algorithm>

#include "platform/qt/bitmap_body.h"
#include "platform/qt/bridge.h"
#include "platform/qt/font_body.h"
#include "platform/qt/surface_body.h"

namespace {

Rect Intersection(const Rect& a, const Rect& b) {
    // Rectangles that do not meet give edges in the wrong order: 0 to 10 against 20 to 30 gives
    // left 20 and right 10. Callers rely on IsEmpty to catch that.
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// A painter for one call, clipped and working in device pixels. An image takes only one painter at a time, which is why
// a Surface does not keep one.
class Drawing {
  public:
    // `bounds` holds all that will be drawn.
    Drawing(const Surface::Body& surface, const Rect& bounds)
        : visible_(surface.clip ? Intersection(bounds, *surface.clip) : bounds) {
        if (visible_.IsEmpty()) return;
        if (surface.painter) Borrow(*surface.painter);
        else if (surface.bitmap) Begin(surface.bitmap.body().image);
        else if (Canvas* canvas = CanvasOf(surface.window)) Begin(*canvas);
        // Intersecting keeps the region that Begin sets for a canvas being painted, so the
        // surface's clip can narrow it but not widen it.
        if (painter_ && surface.clip) painter_->setClipRect(ToDevicePixels(*surface.clip, scale_), Qt::IntersectClip);
    }

    ~Drawing() {
        // Undoes the save in Borrow, so that the clip, scale and pen of one call do not leak into
        // the next, while the page offset that the owner set stays.
        if (painter_ && !own_) painter_->restore();
    }

    // False when nothing would show.
    explicit operator bool() const { return painter_ != nullptr; }
    const Rect& visible() const { return visible_; }
    qreal scale() const { return scale_; }
    QPainter& painter() const { return *painter_; }

    // From here on the painter takes logical pixels, and Fill must not be used.
    QPainter& Logical() const {
        // The scale multiplies onto the painter's transform, so a second call on the same Drawing
        // would scale twice.
        painter_->scale(scale_, scale_);
        return *painter_;
    }

    void Fill(const Rect& rect, Color color) const {
        const Rect part = Intersection(rect, visible_);
        if (!part.IsEmpty()) painter_->fillRect(ToDevicePixels(part, scale_), ToQt(color));
    }

    // Makes white fills invert. False on paper, which cannot.
    bool BeginInverting() const {
        // The null test lets the inverting methods ask without testing the Drawing first.
        // Exclusive or with white flips the bits of a color, 0x20 to 0xDF, so the same call made
        // again restores the pixels.
        if (!painter_ || !painter_->paintEngine()->hasFeature(QPaintEngine::RasterOpModes)) return false;
        painter_->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        return true;
    }

  private:
    void Borrow(QPainter& painter) {
        if (!painter.isActive()) return;
        painter_ = &painter;
        painter.save();
    }

    void Begin(QImage& image) {
        // Qt's painter on an image with a pixel ratio takes logical units, which the scaling by 1
        // / scale_ below undoes. Rounding up counts a partly covered last pixel: 301 device pixels
        // at 1.5 make 201 logical ones.
        scale_ = image.devicePixelRatio();
        visible_ = Intersection(visible_, {0, 0, qCeil(image.width() / scale_), qCeil(image.height() / scale_)});
        if (visible_.IsEmpty()) return;
        painter_ = &own_.emplace(&image);
        painter_->scale(1 / scale_, 1 / scale_);
    }

    void Begin(Canvas& canvas) {
        // While a paint is under way, drawing is held to the update region: its bounding box
        // narrows visible_, and the region itself becomes the clip below.
        if (canvas.paintClip) visible_ = Intersection(visible_, FromQt(canvas.paintClip->boundingRect()));
        Begin(canvas.image);
        if (!painter_) return;
        if (canvas.paintClip) {
            QRegion clip;
            for (const QRect& part : *canvas.paintClip) clip += ToDevicePixels(FromQt(part), scale_);
            painter_->setClipRegion(clip);
        }
        // The canvas is only the retained copy, so the widget must be told to show the change. The
        // extra pixel on each side covers rounding.
        if (canvas.widget) canvas.widget->update(ToQt(visible_.Inflated(1, 1)));
    }

    Rect visible_;
    qreal scale_ = 1;
    std::optional<QPainter> own_;
    QPainter* painter_ = nullptr;
};

// One period of a line's pattern, a character for each pen width.
std::string_view PatternOf(LineStyle style) { return style == LineStyle::kDot ? "x " : "xxxxxxxxx   xxx   xxx   "; }

// The pattern is tied to the coordinates, so that a line drawn in parts looks like one.
void FillStripe(const Drawing& drawing, const Rect& stripe, bool horizontal, const Pen& pen) {
    const Rect part = Intersection(stripe, drawing.visible());
    if (pen.style == LineStyle::kSolid || part.IsEmpty()) return drawing.Fill(part, pen.color);
    const std::string_view pattern = PatternOf(pen.style);
    // The phase comes from the coordinate, not from the start of the part. Dots two wide ink 0 and
    // 1, leave 2 and 3, and ink 4 and 5. The unsigned step keeps the index of a negative
    // coordinate inside the pattern.
    const auto inked = [&](int at) { return pattern[unsigned(at / std::max(1, pen.width)) % pattern.size()] != ' '; };
    const int end = horizontal ? part.right : part.bottom;
    for (int at = horizontal ? part.left : part.top; at < end; ++at) {
        // On a gap the inner loop does not move, and Fill drops the empty rectangle. After a run,
        // the outer step passes the first gap pixel, which was tested already.
        const int start = at;
        while (at < end && inked(at)) ++at;
        drawing.Fill(horizontal ? Rect{start, part.top, at, part.bottom} : Rect{part.left, start, part.right, at},
                     pen.color);
    }
}

// No pixel is covered twice, which inverting relies on.
void FillFrame(const Drawing& drawing, const Rect& rect, const Pen& pen) {
    const int width = std::max(1, pen.width);
    // The inner edges are kept in order for a rectangle thinner than two pens. At height 3 and
    // width 2 the top stripe takes rows 0 and 1, the bottom one row 2, and the sides are empty.
    const int innerTop = std::min(rect.top + width, rect.bottom), innerBottom = std::max(rect.bottom - width, innerTop);
    const int innerLeft = std::min(rect.left + width, rect.right), innerRight = std::max(rect.right - width, innerLeft);
    FillStripe(drawing, {rect.left, rect.top, rect.right, innerTop}, true, pen);
    FillStripe(drawing, {rect.left, innerBottom, rect.right, rect.bottom}, true, pen);
    FillStripe(drawing, {rect.left, innerTop, innerLeft, innerBottom}, false, pen);
    FillStripe(drawing, {innerRight, innerTop, rect.right, innerBottom}, false, pen);
}

void DrawSlantedLine(const Drawing& drawing, Point from, Point to, const Pen& pen) {
    constexpr QPointF kPixelCenter(0.5, 0.5);
    const Qt::PenStyle style = pen.style == LineStyle::kSolid ? Qt::SolidLine
                               : pen.style == LineStyle::kDot ? Qt::DotLine
                                                              : Qt::DashDotDotLine;
    QPainter& painter = drawing.Logical();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ToQt(pen.color), std::max(1, pen.width), style, Qt::FlatCap));
    painter.drawLine(ToQt(from) + kPixelCenter, ToQt(to) + kPixelCenter);
}

void DrawGlyphs(const Drawing& drawing, Point start, std::string_view text, const Typeface& typeface, Color color) {
    // Glyphs may hang over their cells, so those starting up to two heights outside the visible
    // part are still drawn. The rest of a long line is skipped.
    const Rect reach = drawing.visible().Inflated(2 * typeface.metrics.height, 0);
    QPainter& painter = drawing.Logical();
    painter.setPen(ToQt(color));
    // A QGlyphRun takes one font, so the text is walked once per source.
    for (size_t source = 0; source < typeface.sources.size(); ++source) {
        QVarLengthArray<quint32> indexes;
        QVarLengthArray<QPointF> positions;
        int x = start.x;
        for (uint8_t code : text) {
            const Typeface::Glyph glyph = typeface.glyphs[code];
            if (glyph.index != 0 && glyph.source == source && x >= reach.left && x < reach.right) {
                indexes.append(glyph.index);
                positions.append(QPointF(x - start.x, 0));
            }
            // Every character moves x, even one without a glyph or drawn from another source, so
            // that the separate runs fall into place.
            x += typeface.metrics.widths[code];
        }
        if (indexes.isEmpty()) continue;
        QGlyphRun run;
        run.setRawFont(typeface.sources[source]);
        // setRawData does not copy, so both arrays must last until the run is drawn.
        run.setRawData(indexes.data(), positions.data(), int(indexes.size()));
        painter.drawGlyphRun(ToQt(start), run);
    }
}

// The pixels as they are now, whatever is drawn on the bitmap later. They are copied only then.
Bitmap Snapshot(const Bitmap& bitmap) {
    return bitmap ? Bitmap(std::make_shared<Bitmap::Body>(bitmap.body())) : bitmap;
}

// Notes a call, with the clip in force, when the surface is a recording. The arguments are copied.
template <class Method, class... Arguments>
bool Recorded(const Surface::Body& body, Method method, const Arguments&... arguments) {
    if (!body.recording) return false;
    // The lambda owns its arguments, so a caller whose parameter is a view or span passes a string
    // or vector in its place. Replaying sets the clip each time, since SetClip itself is not
    // recorded.
    body.recording->push_back([clip = body.clip, method, arguments...](Surface& surface) {
        surface.SetClip(clip);
        (surface.*method)(arguments...);
    });
    return true;
}

}  // namespace

Color GetSysColor(SystemColor which) {
    const QPalette palette = QApplication::palette();
    const auto active = [&](QPalette::ColorRole role) { return FromQt(palette.color(QPalette::Active, role)); };
    switch (which) {
        case SystemColor::kFace: return active(QPalette::Window);
        case SystemColor::kFaceText: return active(QPalette::WindowText);
        case SystemColor::kShadow: return active(QPalette::Dark);
        case SystemColor::kLight: return active(QPalette::Light);
        case SystemColor::kWindow: return active(QPalette::Base);
        case SystemColor::kWindowText: return active(QPalette::Text);
        case SystemColor::kHighlight: return active(QPalette::Highlight);
        case SystemColor::kHighlightText: return active(QPalette::HighlightedText);
        case SystemColor::kGreyText: break;
    }
    return FromQt(palette.color(QPalette::Disabled, QPalette::Text));
}

// The painter is borrowed: it must outlive the surface, and be active for anything to show.
std::unique_ptr<Surface> SurfaceOver(QPainter& painter) {
    return std::make_unique<Surface>(std::make_unique<Surface::Body>(Surface::Body{.painter = &painter}));
}

Surface::Surface(Window window) : body_(std::make_unique<Body>(Body{.window = window})) {}
Surface::Surface(const Bitmap& bitmap) : body_(std::make_unique<Body>(Body{.bitmap = bitmap})) {}
Surface::Surface(std::unique_ptr<Body> body) : body_(std::move(body)) {}
Surface::~Surface() = default;

void Surface::SetClip(std::optional<Rect> clip) { body_->clip = clip; }

void Surface::FillRect(const Rect& rect, Color color) {
    if (Recorded(*body_, &Surface::FillRect, rect, color)) return;
    if (const Drawing drawing{*body_, rect}) drawing.Fill(rect, color);
}

void Surface::FrameRect(const Rect& rect, const Pen& pen) {
    if (Recorded(*body_, &Surface::FrameRect, rect, pen)) return;
    if (const Drawing drawing{*body_, rect}) FillFrame(drawing, rect, pen);
}

void Surface::DrawLine(Point from, Point to, const Pen& pen) {
    if (Recorded(*body_, &Surface::DrawLine, from, to, pen)) return;
    const int width = std::max(1, pen.width);
    const Rect span{std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y)};
    const Drawing drawing(*body_, span.Inflated(width + 1, width + 1));
    if (!drawing) return;
    if (from.y == to.y) {
        // Width 3 at y = 10 covers rows 9 to 11.
        const int top = from.y - width / 2;
        // The start is inked and the end is not, whichever way the line runs: 2 to 6 covers 2 to
        // 5, and 6 to 2 is moved by one to cover 3 to 6. A line of no length draws nothing.
        FillStripe(drawing, Rect{span.left, top, span.right, top + width}.Offset(to.x < from.x, 0), true, pen);
    } else if (from.x == to.x) {
        const int left = from.x - width / 2;
        FillStripe(drawing, Rect{left, span.top, left + width, span.bottom}.Offset(0, to.y < from.y), false, pen);
    } else {
        DrawSlantedLine(drawing, from, to, pen);
    }
}

void Surface::FillPolygon(std::span<const Point> corners, Color color) {
    if (Recorded(*body_, &Surface::FillPolygon, std::vector(corners.begin(), corners.end()), color)) return;
    QPolygon polygon;
    for (Point corner : corners) polygon << ToQt(corner);
    const Drawing drawing(*body_, FromQt(polygon.boundingRect()));
    if (!drawing) return;
    QPainter& painter = drawing.Logical();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQt(color));
    painter.drawPolygon(polygon);
}

void Surface::InvertRect(const Rect& rect) {
    const Drawing drawing(*body_, rect);
    if (drawing.BeginInverting()) drawing.Fill(rect, kWhite);
}

void Surface::InvertDottedFrame(const Rect& rect) {
    const Drawing drawing(*body_, rect);
    if (drawing.BeginInverting()) FillFrame(drawing, rect, {.color = kWhite, .style = LineStyle::kDot});
}

void Surface::DrawText(Point baselineStart, std::string_view text, const Font& font, Color color) {
    if (!font || text.empty()) return;
    if (Recorded(*body_, &Surface::DrawText, baselineStart, std::string(text), font, color)) return;
    const Typeface& typeface = *font.body().typeface;
    const FontMetrics& metrics = typeface.metrics;
    const Rect cells =
        Rect{0, -metrics.ascent, font.TextWidth(text), metrics.descent}.Offset(baselineStart.x, baselineStart.y);
    // Italics and accents reach out of their cells.
    const Drawing drawing(*body_, cells.Inflated(metrics.height / 2, metrics.height / 4));
    if (!drawing) return;
    const auto rule = [&](int top) {
        drawing.Fill({cells.left, top, cells.right, top + typeface.lineThickness}, color);
    };
    // Rules use Fill, so they must come before DrawGlyphs, which switches to logical pixels.
    if (font.body().underline) rule(baselineStart.y + typeface.underlineDrop);
    if (font.body().strikeout) rule(baselineStart.y - typeface.strikeoutRise);
    DrawGlyphs(drawing, baselineStart, text, typeface, color);
}

void Surface::DrawBitmap(const Rect& target, const Bitmap& bitmap, bool inverted) {
    if (Recorded(*body_, &Surface::DrawBitmap, target, Snapshot(bitmap), inverted)) return;
    if (!bitmap) return;
    QImage image = bitmap.body().image;
    // The copy shares its pixels until this changes them, so the bitmap itself stays as it was.
    if (inverted) image.invertPixels();
    const Drawing drawing(*body_, target);
    if (!drawing) return;
    drawing.painter().setRenderHint(QPainter::SmoothPixmapTransform);
    drawing.painter().drawImage(ToDevicePixels(target, drawing.scale()), image);
}

void Surface::DrawIcon(const Rect& target, std::string_view icon, bool greyed) {
    if (Recorded(*body_, &Surface::DrawIcon, target, std::string(icon), greyed)) return;
    const Drawing drawing(*body_, target);
    if (!drawing) return;
    LoadIcon(icon).paint(&drawing.Logical(), ToQt(target), Qt::AlignCenter, greyed ? QIcon::Disabled : QIcon::Normal);
}
