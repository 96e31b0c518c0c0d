/*
 * Translates a source's font and colour numbers into the program's. SetFonts and SetColors build
 * the tables that Map reads, so they must have run before the text that uses them. A number
 * without an entry falls back to a default.
 */
#include "transfer/rtf/style_map.h"

#include "base/text.h"
#include "shell/colors.h"
#include "shell/font_table.h"
#include "shell/settings.h"
#include "store/lines/document_state.h"

namespace rtf {
namespace {

constexpr std::pair<std::string_view, std::string_view> kFaceSubstitutes[]{
    {"Helvetica", "Arial"}, {"Helv", "MS Sans Serif"}, {"Tms Rmn", "MS Serif"}, {"Times New", "Times New Roman"}};

constexpr std::pair<FontFamily, std::string_view> kFamilyFaces[]{
    {FontFamily::kRoman, "Times New Roman"}, {FontFamily::kSwiss, "Arial"}, {FontFamily::kModern, "Courier New"}};

}  // namespace

std::optional<int> MatchFont(const FontName& font) {
    std::string_view face = Trim(font.face);
    // The substitute is taken before the installed fonts are searched, so it wins even where the
    // old face exists. The loop goes on with the new face; a pair added later must not have an
    // earlier substitute as its name, or both would apply.
    for (const auto& [name, substitute] : kFaceSubstitutes)
        if (EqualsIgnoringCase(face, name)) face = substitute;
    if (const auto installed = FindInstalledFont(face)) return installed;
    for (const auto& [family, standard] : kFamilyFaces)
        if (font.family == family) return FindInstalledFont(standard);
    return {};
}

void StyleMap::SetFonts(const FontTable& fonts) {
    fontNumberMap_.clear();
    // A font without a match is left out, and MapFont then gives the font of new text.
    for (const auto& [number, font] : fonts)
        if (const auto installed = MatchFont(font)) fontNumberMap_[number] = *installed;
}

void StyleMap::SetColors(const ColorTable& colors) {
    // Even an empty table counts as one: every number then falls back, instead of being taken as
    // the program's own.
    colourIndexMap_.emplace();
    for (const Color color : colors) colourIndexMap_->push_back(NearestColorNumber(color));
}

ParagraphFormat StyleMap::Map(const Style& style) const {
    ParagraphFormat format;
    format.font = MapFont(style.font.value_or(defaultFont_));
    format.size = style.size;
    format.color = MapRtfColor(style.color, defaultCharFormat.color);
    format.background = MapRtfColor(style.background, defaultCharFormat.backgroundColor);
    format.bold = style.bold;
    format.italic = style.italic;
    format.underline = style.underline;
    format.strikeout = style.strikeout;
    format.script = style.script;

    // Text that stood on a shading, which we do not read, or that is only nearly its background's colour, must not
    // vanish. A source that names one colour for both means it.
    const bool meant = style.color != 0 && style.color == style.background;
    // If two different numbers both end up as black, the text turns white; with any other shared
    // colour it turns black. The same nonzero number for both is left as it is.
    if (format.color == format.background && !meant)
        format.color = format.background == kBlackColorNumber ? kWhiteColorNumber : kBlackColorNumber;
    return format;
}

int StyleMap::MapFont(int number) const {
    const auto found = fontNumberMap_.find(number);
    return found == fontNumberMap_.end() ? doc.newTextFormat.font : found->second;
}

int StyleMap::MapRtfColor(int number, int fallback) const {
    const int count = colourIndexMap_ ? std::ssize(*colourIndexMap_) : kColorCount;
    // Numbers start at 1: with three colours, 3 reads index 2, while 0 and 4 give the fallback.
    if (number < 1 || number > count) return fallback;
    return colourIndexMap_ ? (*colourIndexMap_)[number - 1] : number;
}

}  // namespace rtf
