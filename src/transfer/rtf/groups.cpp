/*
 * Reads whole groups of rich text from a shared Tokenizer and returns them as tables, pictures,
 * objects, bookmarks and links. Words with numeric arguments are first gathered in a Settings,
 * then interpreted together, so their order within the group does not matter. Pictures turn up
 * alone, in shapes and in objects, and all three paths end in ReadRtfPicture. Since the tokenizer
 * is passed by reference, each path must consume its group to the end, even when it yields
 * nothing, or the caller would read the remains as document text.
 */
#include "transfer/rtf/groups.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "base/bytes.h"
#include "base/text.h"
#include "platform/object_stream.h"
#include "transfer/rtf/control_words.h"

namespace rtf {
namespace {

constexpr size_t kMaxBookmarkName = 30;
constexpr int kSymbolCharSet = 2;
constexpr int kMaxExtent = 32767;  // sizes of items are stored in 16 bits

// The arguments of a group's words, by name.
class Settings {
  public:
    // A word without an argument is kept as 0, so Has can still find it; a repeated word
    // overwrites the earlier one. The keys are views, so the text behind them must outlive this
    // object.
    void Note(const Token& word) { values_[word.text] = word.argument.value_or(0); }
    bool Has(std::string_view name) const { return values_.contains(name); }
    int Get(std::string_view name, int fallback = 0) const { return Has(name) ? values_.at(name) : fallback; }

    // A length in twips, whatever its sign, in units of `twipsPerUnit`.
    int Length(std::string_view name, int twipsPerUnit) const { return std::abs(Get(name) / twipsPerUnit); }

  private:
    std::map<std::string_view, int> values_;
};

// The lower bound of 1 keeps an item with a missing or zero size from vanishing.
int ClampExtent(int extent) { return std::clamp(extent, 1, kMaxExtent); }

Settings ReadPictureSettings(Tokenizer& source) {
    Settings settings;
    // The copy reads one token ahead, and the source catches up only after that token was
    // accepted. The first digit of the picture's data thus stays unread for ReadBitmap.
    for (Tokenizer ahead = source;; source = ahead) {
        const Token token = ahead.NextInGroup();
        if (token.kind == Token::kWord) settings.Note(token);
        else if (token.kind != Token::kText || token.character != ' ') return settings;
    }
}

enum class PictureKind { kDeviceBitmap, kPng, kJpeg, kOther };

PictureKind KindOf(const Settings& settings) {
    constexpr std::array kOtherKinds{"macpict", "pmmetafile", "wmetafile", "dibitmap", "emfblip"};
    // These are tested first, so a group that names one of them is skipped whatever else it names.
    // A group that names no kind at all counts as a device bitmap.
    if (std::ranges::any_of(kOtherKinds, [&](const char* kind) { return settings.Has(kind); }))
        return PictureKind::kOther;
    if (settings.Has("pngblip")) return PictureKind::kPng;
    if (settings.Has("jpegblip")) return PictureKind::kJpeg;
    return PictureKind::kDeviceBitmap;
}

// Nothing unless the bits agree with the stated size, or the image file decodes.
Bitmap ReadBitmap(PictureKind kind, const Settings& settings, Tokenizer& source) {
    switch (kind) {
        case PictureKind::kDeviceBitmap:
            return Bitmap::FromBits({.size = {settings.Get("picw"), settings.Get("pich")},
                                     .widthBytes = settings.Get("wbmwidthbytes"),
                                     .planes = settings.Get("wbmplanes", 1),
                                     .bitsPerPixel = settings.Get("wbmbitspixel", 1),
                                     .bytes = source.ReadHexToMemory()});
        case PictureKind::kPng: return Bitmap::FromImageFile(source.ReadHexToMemory(), ImageFormat::kPng);
        case PictureKind::kJpeg: return Bitmap::FromImageFile(source.ReadHexToMemory(), ImageFormat::kJpeg);
        case PictureKind::kOther: break;
    }
    // The other cases use up the group by reading its digits; here nothing was read, so the rest
    // must be skipped.
    source.SkipRtfGroup();
    return {};
}

constexpr int kWholeScale = 100;  // percent

// In points.
int PictureExtent(const Settings& settings, std::string_view goal, std::string_view crop, int pixels, int percent) {
    const int shown =
        settings.Get(goal) > 0 ? settings.Length(goal, kTwipsPerPoint) : MulDiv(pixels, kTwipsPerPixel, kTwipsPerPoint);
    // The product can exceed 32 bits for absurd goals or scales, so it is formed in 64 bits and
    // limited before it is narrowed.
    const int64_t scaled = (int64_t{shown} + settings.Length(crop, kTwipsPerPoint)) * percent / kWholeScale;
    return ClampExtent(static_cast<int>(std::min<int64_t>(scaled, kMaxExtent)));
}

int ScaleOf(const Settings& settings, std::string_view name) {
    return settings.Get(name) > 0 ? settings.Get(name) : kWholeScale;
}

// Reads the word that names a group just opened, and the \* before it.
std::string_view ReadGroupName(Tokenizer& source) {
    // The word is taken only if it is one. Otherwise the token, perhaps the group's closing brace,
    // is left for SkipRtfGroup.
    if (const Token token = source.Peek(); token.kind == Token::kSymbol && token.character == '*') source.Next();
    return source.Peek().kind == Token::kWord ? source.Next().text : std::string_view();
}

// The first picture among the groups of the group.
std::optional<PictureEntry> ReadFirstPicture(Tokenizer& source) {
    std::optional<PictureEntry> picture;
    for (Token token = source.Next(); !token.EndsGroup(); token = source.Next()) {
        if (token.kind != Token::kOpen) continue;
        // A picture that cannot be read leaves this empty, so the next one gets its chance: a
        // metafile followed by a PNG gives the PNG. ReadRtfPicture has then passed the inner brace
        // already, so only the other groups are skipped.
        if (!picture && ReadGroupName(source) == "pict") picture = ReadRtfPicture(source);
        else source.SkipRtfGroup();
    }
    return picture;
}

Rect ObjectBounds(const Settings& settings) {
    const auto pixels = [&](std::string_view name) { return settings.Length(name, kTwipsPerPixel); };
    return {0, 0, ClampExtent(pixels("objw") + pixels("objcropr")), ClampExtent(pixels("objh") + pixels("objcropb"))};
}

}  // namespace

// Entries may stand in groups of their own or directly in the table, each ended by a semicolon. In
// {\f0\fswiss Arial;} the brace sets inEntryGroup, \f0 opens the entry, the letters build its
// face, and the semicolon closes it.
FontTable ParseRtfFontTable(Tokenizer& source) {
    FontTable table;
    FontName* font = nullptr;  // the entry whose name is being read
    bool inEntryGroup = false;
    for (Token token = source.Next(); token.kind != Token::kEnd; token = source.Next()) {
        if (token.kind == Token::kOpen) {
            // A group inside an entry describes the face or names an alternative.
            if (inEntryGroup || font) source.SkipRtfGroup();
            else inEntryGroup = true;
        } else if (token.kind == Token::kClose) {
            // A brace that closes no entry's group is the table's own, and ends the reading.
            if (!std::exchange(inEntryGroup, false)) break;
            font = nullptr;
        } else if (token.IsWord("f")) {
            // A number that comes again starts over with an empty entry. The pointer stays valid
            // while other entries are added, as a map does not move its elements.
            font = &(table[token.argument.value_or(0)] = {});
        } else if (font && token.IsWord("fcharset")) {
            font->symbol = token.argument == kSymbolCharSet;
        } else if (font && token.kind == Token::kWord) {
            // Words that name no family leave the one found so far.
            font->family = FindRtfFontFamily(token.text).value_or(font->family);
        } else if (font && token.kind == Token::kText) {
            if (token.character == ';') font = nullptr;
            else font->face += token.character;
        }
    }
    return table;
}

ColorTable ParseRtfColorTable(Tokenizer& source) {
    ColorTable table;
    Settings entry;
    const auto endEntry = [&] {
        const auto level = [&](std::string_view name) { return static_cast<uint8_t>(entry.Get(name)); };
        // For ";\red255\green0\blue0;" the first semicolon finds no colour word and adds nothing,
        // and the second adds pure red. Within an entry a missing level counts as 0.
        if (entry.Has("red") || entry.Has("green") || entry.Has("blue"))
            table.push_back({level("red"), level("green"), level("blue")});
        entry = {};
    };
    for (Token token = source.NextInGroup(); !token.EndsGroup(); token = source.NextInGroup()) {
        if (token.kind == Token::kWord) entry.Note(token);
        else if (token.character == ';') endEntry();
    }
    // The last colour may lack its semicolon; after a proper end this adds nothing.
    endEntry();
    return table;
}

std::optional<PictureEntry> ReadRtfPicture(Tokenizer& source) {
    // The settings must be read first, as reading the bits uses up the rest of the group.
    const Settings settings = ReadPictureSettings(source);
    const PictureKind kind = KindOf(settings);
    const Bitmap bitmap = ReadBitmap(kind, settings, source);
    if (!bitmap) return {};
    // Our own bitmaps state the size that they are shown in; other programs' image files also scale it.
    const bool scaled = kind == PictureKind::kPng || kind == PictureKind::kJpeg;
    const Size pixels = bitmap.GetSize();
    return PictureEntry{.bitmap = bitmap,
                        .points = {PictureExtent(settings, "picwgoal", "piccropr", pixels.width,
                                                 scaled ? ScaleOf(settings, "picscalex") : kWholeScale),
                                   PictureExtent(settings, "pichgoal", "piccropb", pixels.height,
                                                 scaled ? ScaleOf(settings, "picscaley") : kWholeScale)}};
}

std::optional<PictureEntry> ReadRtfShapePicture(Tokenizer& source) {
    std::string name;
    std::optional<PictureEntry> picture;
    for (Token token = source.Next(); !token.EndsGroup(); token = source.Next()) {
        if (token.kind != Token::kOpen) continue;
        const std::string_view group = ReadGroupName(source);
        // The value counts only if the property's name came before it. The names of groups other
        // than these two are passed over.
        if (group == "sv" && name == "pib" && !picture) {
            picture = ReadFirstPicture(source);
            continue;
        }
        if (group == "sn") name = source.ReadRtfArgument("{}");
        source.SkipRtfGroup();
    }
    return picture;
}

Object ReadRtfObject(Tokenizer& source) {
    Object object;
    Settings settings;
    std::optional<std::string> data;
    for (Token token = source.Next(); !token.EndsGroup(); token = source.Next()) {
        // The groups inside are consumed below, so only words of the object's own level arrive
        // here.
        if (token.kind == Token::kWord) settings.Note(token);
        if (token.kind != Token::kOpen) continue;
        const std::string_view name = ReadGroupName(source);
        if (name == "objdata") data = source.ReadHexToMemory();
        else if (name == "result") object.result = ReadFirstPicture(source);
        else source.SkipRtfGroup();
    }
    // An object without data is not called damaged; only data that cannot be parsed is. A result
    // picture is kept in either case.
    if (!data) return object;
    // The type comes from the data itself, not from \objemb or \objlink. The format is parsed
    // before the data is moved into the record.
    if (const auto format = ParseObjectFormat(*data))
        object.record = {
            .type = static_cast<ObjectType>(*format), .data = std::move(*data), .bounds = ObjectBounds(settings)};
    else object.damaged = true;
    return object;
}

Bookmark ReadRtfBookmark(Tokenizer& source) {
    Bookmark bookmark;
    for (Token token = source.NextInGroup(); !token.EndsGroup(); token = source.NextInGroup()) {
        // Characters beyond the limit are dropped, but the loop runs on so that the source ends
        // behind the group.
        if (token.kind == Token::kText && token.character >= ' ' && bookmark.name.size() < kMaxBookmarkName)
            bookmark.name += token.character;
    }
    return bookmark;
}

std::optional<Link> ReadRtfLink(Tokenizer& source) {
    std::map<std::string_view, std::string> values;
    if (source.Peek().kind == Token::kOpen) {
        source.Next();
        for (Token token = source.NextInGroup(); !token.EndsGroup(); token = source.NextInGroup()) {
            if (token.kind == Token::kWord) values[token.text] = UpToNul(source.ReadRtfArgument(";}\r\n"));
        }
    }
    // The loop above has passed only the inner brace; this passes the outer one, and also a group
    // that lacks the inner one.
    source.SkipRtfGroup();

    const int kind = LeadingInt(values["type"].substr(0, 1));
    // The range is checked before the number becomes a LinkKind, so no value outside the
    // enumeration gets into a record.
    if (kind < int(LinkKind::kCurrentDocument) || kind > int(LinkKind::kMenuCommand)) return {};
    Link link{.record = {.kind = static_cast<LinkKind>(kind)}, .origin = values["file"].substr(0, kMaxLinkText)};
    // Kinds up to kOtherFile lead to a bookmark, whose name has a limit of its own. Words that
    // were absent give empty strings here.
    const bool toBookmark = link.record.kind <= LinkKind::kOtherFile;
    link.record.name = values["title"].substr(0, toBookmark ? kMaxLinkBookmark : kMaxLinkText);
    link.record.file = values["fname"].substr(0, kMaxLinkText);
    link.record.command = LeadingInt(values["command"]);
    return link;
}

}  // namespace rtf
