#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

enum class FontFamily : uint8_t { kDontCare, kRoman, kSwiss, kModern, kScript, kDecorative };

struct FontFace {
    std::string name;  // at most 31 characters
    FontFamily family = FontFamily::kDontCare;
    bool fixedPitch = false;
    bool symbol = false;
};

// "Courier New", "Arial" and "Times New Roman" first, whatever is installed; then the faces that have Latin letters;
// then the rest. All are scalable.
std::vector<FontFace> InstalledFonts();

struct FontSpec {
    std::string face;
    int height = 0;  // of the characters (the em), in the pixels of the surface it is meant for
    bool bold = false, italic = false, underline = false, strikeout = false;
};

struct FontMetrics {
    int ascent = 0, descent = 0;
    int height = 0;  // ascent + descent
    int internalLeading = 0, externalLeading = 0;
    std::array<int, 256> widths{};  // by Windows-1252 code; the same at every screen scale
};

// Copies share the font. A face that is not installed gets the nearest one.
class Font {
  public:
    Font() = default;
    explicit Font(const FontSpec& spec);

    // The desktop's font for chrome, scaled.
    static Font System(double scale = 1.0);

    explicit operator bool() const { return bool(body_); }
    const FontMetrics& Metrics() const;
    int TextWidth(std::string_view text) const;

    struct Body;
    const Body& body() const { return *body_; }

  private:
    std::shared_ptr<const Body> body_;
};

// The width of a text in the desktop's font for chrome, and the height of its lines, as the controls measure them.
// Unlike Font::System() it measures no more characters than the text has.
Size MeasureChromeText(std::string_view text);
