/*
 * Turns a FontSpec into a Typeface that holds a glyph and a width for each of the 256 byte codes,
 * so measuring a text is a sum over a table. TypefaceFor keeps the loaded ones by face, height,
 * bold and italic, and calls LoadTypeface for a new combination. Underline and strikeout stay in
 * the Font's body, since they need no other glyphs. The file also lists the faces to offer and
 * measures text in the desktop's own font.
 */
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QTextLayout>
#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "base/text.h"
#include "platform/qt/bridge.h"
#include "platform/qt/font_body.h"

namespace {

constexpr size_t kMaxFaceName = 31;
constexpr int kMaxHeight = 8000;
constexpr char kSoftHyphen = '\xAD';

// The first word that a face's name contains tells its family.
constexpr std::pair<const char*, FontFamily> kFamilyWords[] = {
    {"mono", FontFamily::kModern},        {"courier", FontFamily::kModern},    {"fixed", FontFamily::kModern},
    {"terminal", FontFamily::kModern},    {"consol", FontFamily::kModern},     {"sans", FontFamily::kSwiss},
    {"arial", FontFamily::kSwiss},        {"helv", FontFamily::kSwiss},        {"serif", FontFamily::kRoman},
    {"times", FontFamily::kRoman},        {"roman", FontFamily::kRoman},       {"tms", FontFamily::kRoman},
    {"script", FontFamily::kScript},      {"symbol", FontFamily::kDecorative}, {"dings", FontFamily::kDecorative},
    {"dingbat", FontFamily::kDecorative},
};

FontFamily FamilyOf(std::string_view face) {
    const std::string name = ToLower(face);
    // The table's order decides when several words fit: "Sans Mono" is kModern because "mono"
    // comes before "sans", and "Sans Serif" is kSwiss because "sans" comes before "serif".
    for (const auto& [word, family] : kFamilyWords) {
        if (Contains(name, word)) return family;
    }
    return FontFamily::kDontCare;
}

QFont ToolkitFont(const FontSpec& spec) {
    QFont font(ToQt(spec.face));
    // The hint guides Qt to a similar face when the named one is not installed.
    switch (FamilyOf(spec.face)) {
        case FontFamily::kModern: font.setStyleHint(QFont::Monospace); break;
        case FontFamily::kRoman: font.setStyleHint(QFont::Serif); break;
        default: font.setStyleHint(QFont::SansSerif); break;
    }
    // Set in pixels, so the screen's resolution does not enter into it. Qt needs a size above
    // zero, which the clamp in TypefaceFor provides.
    font.setPixelSize(spec.height);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setStyleStrategy(QFont::ForceOutline);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// Lays out the single character so that Qt picks a substitute font, then takes the glyph and the
// font from the result. If Qt finds none, the empty Glyph with index 0 means no shape.
Typeface::Glyph BorrowGlyph(Typeface& typeface, const QFont& font, QChar character) {
    QTextLayout layout(character, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QGlyphRun run = layout.glyphRuns().value(0);
    if (run.isEmpty() || !run.rawFont().isValid()) return {};
    // If the font is new, source equals the old size, which is the index that push_back then gives
    // it: with two sources present, the third gets 2.
    const size_t source = std::ranges::find(typeface.sources, run.rawFont()) - typeface.sources.begin();
    if (source == typeface.sources.size()) typeface.sources.push_back(run.rawFont());
    return {run.glyphIndexes().front(), uint8_t(source)};
}

Typeface::Glyph FindGlyph(Typeface& typeface, const QFont& font, QChar character) {
    // Index 0 is a font's sign for a missing glyph, so it sends the search on to other fonts.
    const uint32_t own = typeface.sources.front().glyphIndexesForString(character).value(0);
    return own != 0 ? Typeface::Glyph{own} : BorrowGlyph(typeface, font, character);
}

// From the outline's own measure, which neither hinting nor the screen's scale changes.
int WidthOf(const Typeface& typeface, Typeface::Glyph glyph) {
    QPointF advance;
    typeface.sources[glyph.source].advancesForGlyphIndexes(&glyph.index, &advance, 1, QRawFont::UseDesignMetrics);
    // At least one pixel, even for a glyph whose advance is zero or rounds to it.
    return std::max(1, qRound(advance.x()));
}

void MapGlyphs(Typeface& typeface, const QFont& font) {
    // Measured before the loop, because codes without a shape take this width.
    const int blankWidth = WidthOf(typeface, FindGlyph(typeface, font, ' '));
    for (size_t code = 0; code < typeface.glyphs.size(); ++code) {
        // A soft hyphen is shown as an ordinary hyphen. Both sides of the comparison are char, so
        // it holds whether char is signed or not.
        const QChar character(ToUnicode(char(code) == kSoftHyphen ? '-' : char(code)));
        Typeface::Glyph& glyph = typeface.glyphs[code];
        // Spaces and control characters keep index 0: nothing to draw, but the width of a blank.
        if (character.isPrint() && !character.isSpace()) glyph = FindGlyph(typeface, font, character);
        // In a face of fixed pitch, a borrowed glyph also takes the blank's width, or it would
        // push the columns out of line.
        const bool sameAsBlank = glyph.index == 0 || (glyph.source != 0 && QFontInfo(font).fixedPitch());
        typeface.metrics.widths[code] = sameAsBlank ? blankWidth : WidthOf(typeface, glyph);
    }
}

void MeasureHeights(Typeface& typeface, int em) {
    const QRawFont& face = typeface.sources.front();
    FontMetrics& metrics = typeface.metrics;
    metrics.ascent = qRound(face.ascent());
    metrics.descent = qRound(face.descent());
    metrics.height = metrics.ascent + metrics.descent;
    // The part of the line height beyond the em: an ascent of 15 and a descent of 4 at an em of 16
    // leave 3.
    metrics.internalLeading = std::max(0, metrics.height - em);
    metrics.externalLeading = std::max(0, qRound(face.leading()));

    constexpr double kThicknessPerEm = 0.055, kDropPerEm = 0.1, kRisePerEm = 0.27;
    typeface.lineThickness = std::max(1, qRound(em * kThicknessPerEm));
    // Keeps the underline within the descent where there is room. With an em of 40, a thickness of
    // 2 and a descent of 5, the wanted drop of 4 becomes 5 - 2 = 3.
    typeface.underlineDrop = std::max(0, std::min(qRound(em * kDropPerEm), metrics.descent - typeface.lineThickness));
    // Half the thickness is added because the rise is to the line's top: at an em of 40, 10.8 + 1
    // rounds to 12.
    typeface.strikeoutRise = qRound(em * kRisePerEm + typeface.lineThickness / 2.0);
}

std::shared_ptr<Typeface> LoadTypeface(const FontSpec& spec) {
    const QFont font = ToolkitFont(spec);
    auto typeface = std::make_shared<Typeface>();
    // The face itself must be the first source, since FindGlyph and MeasureHeights take front()
    // for it and MapGlyphs treats any other source as borrowed.
    typeface->sources.push_back(QRawFont::fromFont(font));
    MapGlyphs(*typeface, font);
    MeasureHeights(*typeface, spec.height);
    return typeface;
}

std::map<std::tuple<std::string, int, bool, bool>, std::shared_ptr<Typeface>> typefaces;

// The toolkit's fonts must go before it does, though a Font in a global may live on.
void ReleaseTypefaces() {
    // Emptying the map alone would not be enough, as a Font that shares a Typeface keeps it alive
    // with its raw fonts.
    for (auto& [key, typeface] : typefaces) typeface->sources.clear();
    typefaces.clear();
}

std::shared_ptr<const Typeface> TypefaceFor(FontSpec spec) {
    // The map is empty before its first entry, so the routine is registered then and not again for
    // later faces.
    if (typefaces.empty()) qAddPostRoutine(ReleaseTypefaces);
    // Done before the lookup, so heights of 0 and -5 share the entry for 1.
    spec.height = std::clamp(spec.height, 1, kMaxHeight);
    // A new key creates a null pointer in the map, and the reference lets the next line fill that
    // slot.
    std::shared_ptr<Typeface>& typeface = typefaces[{spec.face, spec.height, spec.bold, spec.italic}];
    if (!typeface) typeface = LoadTypeface(spec);
    return typeface;
}

}  // namespace

std::vector<FontFace> InstalledFonts() {
    // These three head the list whether or not they are installed, and seen keeps them from
    // appearing twice. Other faces with Latin letters follow, and those without come last.
    std::vector<FontFace> faces{{"Courier New", FontFamily::kModern, true},
                                {"Arial", FontFamily::kSwiss},
                                {"Times New Roman", FontFamily::kRoman}};
    std::vector<FontFace> withoutLatin;
    std::set<std::string> seen;
    for (const FontFace& face : faces) seen.insert(face.name);
    for (const QString& family : QFontDatabase::families()) {
        // Qt adds the foundry in brackets when several offer the same family: "Name [Foundry]"
        // becomes "Name".
        const QString withoutFoundry = family.section(" [", 0, 0);
        FontFace face{FromQt(withoutFoundry)};
        // A name that a document cannot hold would not find its face again.
        if (face.name.size() > kMaxFaceName || ToQt(face.name) != withoutFoundry) continue;
        // The name is entered in seen after the other tests, so a family that cannot be scaled
        // does not block a scalable one of the same name.
        if (!QFontDatabase::isSmoothlyScalable(family) || !seen.insert(face.name).second) continue;
        const auto scripts = QFontDatabase::writingSystems(family);
        const bool latin = scripts.contains(QFontDatabase::Latin);
        face.fixedPitch = QFontDatabase::isFixedPitch(family);
        face.family = face.fixedPitch ? FontFamily::kModern : FamilyOf(face.name);
        face.symbol = !latin && scripts.contains(QFontDatabase::Symbol);
        (latin ? faces : withoutLatin).push_back(std::move(face));
    }
    faces.insert(faces.end(), withoutLatin.begin(), withoutLatin.end());
    return faces;
}

Font::Font(const FontSpec& spec)
    : body_(std::make_shared<Body>(Body{TypefaceFor(spec), spec.underline, spec.strikeout})) {}

Font Font::System(double scale) {
    // QFontInfo gives a real pixel size, where QFont itself would give -1 for a font set in
    // points.
    const QFontInfo desktop(QGuiApplication::font());
    return Font({.face = FromQt(desktop.family()), .height = qRound(desktop.pixelSize() * scale)});
}

const FontMetrics& Font::Metrics() const {
    // Stands in for a Font without a body, so that measuring with one still works.
    static const FontMetrics kNone;
    return body_ ? body_->typeface->metrics : kNone;
}

int Font::TextWidth(std::string_view text) const {
    const auto& widths = Metrics().widths;
    int width = 0;
    // Reading the bytes as uint8_t keeps codes above 127 from becoming negative indices: '\xE9' is
    // 233.
    for (uint8_t code : text) width += widths[code];
    return width;
}

// Unlike TextWidth, this lets Qt measure the whole text, so it suits what Qt draws in the
// desktop's font and not text drawn with a Font.
Size MeasureChromeText(std::string_view text) {
    const QFontMetrics metrics(QGuiApplication::font());
    return {metrics.horizontalAdvance(ToQt(text)), metrics.height()};
}
