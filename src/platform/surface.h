#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/font.h"
#include "platform/message.h"

enum class LineStyle { kSolid, kDot, kDashDotDot };

struct Pen {
    Color color = kBlack;
    int width = 1;
    LineStyle style = LineStyle::kSolid;
};

enum class SystemColor {
    kFace,
    kFaceText,
    kShadow,
    kLight,
    kWindow,
    kWindowText,
    kHighlight,
    kHighlightText,
    kGreyText
};
Color GetSysColor(SystemColor which);

// Something to draw on: a window that paints itself, a bitmap or a printer's page. It holds no pen, font or colour;
// each call names its own. A window's surface is cheap to make, several may exist at once, and what is drawn stays
// until it is drawn over. On a window that is gone it draws nothing.
class Surface {
  public:
    explicit Surface(Window window);
    explicit Surface(const Bitmap& bitmap);
    ~Surface();

    // Confines further drawing through this object to `clip`, or without one lifts that limit.
    void SetClip(std::optional<Rect> clip);

    void FillRect(const Rect& rect, Color color);
    void FrameRect(const Rect& rect, const Pen& pen);     // just inside
    void DrawLine(Point from, Point to, const Pen& pen);  // without the last pixel
    void FillPolygon(std::span<const Point> corners, Color color);

    // Both undo themselves exactly, at every screen scale, and rectangles that meet leave no seam.
    void InvertRect(const Rect& rect);
    void InvertDottedFrame(const Rect& rect);

    // Each character stands at the sum of the table widths before it. Nothing is drawn behind the text.
    void DrawText(Point baselineStart, std::string_view text, const Font& font, Color color);

    void DrawBitmap(const Rect& target, const Bitmap& bitmap, bool inverted = false);  // stretched
    void DrawIcon(const Rect& target, std::string_view icon, bool greyed = false);

    struct Body;
    explicit Surface(std::unique_ptr<Body> body);

  private:
    std::unique_ptr<Body> body_;
};
