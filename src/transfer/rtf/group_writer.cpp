/*
 * Turns pictures, objects, bookmarks and links into complete brace groups, returned as strings
 * that hold no state. Binary data goes out as lines of hexadecimal digits, text through escapes.
 * An object carries its own picture group, and a link only its start, so the caller writes
 * kLinkEndGroup where the link's text ends.
 */
#include "transfer/rtf/group_writer.h"

#include <fmt/format.h>

#include "base/text.h"
#include "editor/view/resolution.h"
#include "platform/objects.h"
#include "transfer/rtf/control_words.h"

namespace rtf {
namespace {

constexpr size_t kBytesPerHexLine = 40;
constexpr std::string_view kSyntaxCharacters = "\\{}";

bool IsPrintableAscii(char c) { return c >= ' ' && c <= '\x7F'; }

void ByteToHex(std::string& to, char byte) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    to += kDigits[byte / kDigits.size()];
    to += kDigits[byte % kDigits.size()];
}

// Each line ends in CR LF, the last one too, and no bytes give an empty string: 100 bytes make
// lines of 40, 40 and 20 bytes.
std::string HexLines(std::string_view bytes) {
    std::string lines;
    for (size_t start = 0; start < bytes.size(); start += kBytesPerHexLine) {
        for (const char byte : bytes.substr(start, kBytesPerHexLine)) ByteToHex(lines, byte);
        lines += "\r\n";
    }
    return lines;
}

// A value ends at a semicolon, and knows no escape but the hexadecimal one.
std::string LinkValue(std::string_view word, std::string_view value) {
    std::string text = fmt::format("\\{} ", word);
    for (const char c : value) {
        // A semicolon inside the value would end it early for ReadRtfLink, so "a;b" is written as
        // a\'3Bb.
        if (IsPrintableAscii(c) && c != ';' && !Contains(kSyntaxCharacters, c)) text += c;
        else ByteToHex(text += "\\'", c);
    }
    return text + ';';
}

std::string_view ObjectTypeWord(ObjectType type) {
    if (type == ObjectType::kLink) return "\\objlink";
    return type == ObjectType::kEmbedded ? "\\objemb" : "";
}

}  // namespace

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // Backslash and braces are printable, so they get their backslash here and are then added
        // as they are by the next test.
        if (Contains(kSyntaxCharacters, c)) escaped += '\\';
        if (IsPrintableAscii(c)) escaped += c;
        else ByteToHex(escaped += "\\'", c);
    }
    return escaped;
}

// As PNG, which word processors read today: some refuse a whole file that holds a device bitmap.
std::string WriteRtfPicture(const PictureEntry& picture) {
    const Size pixels = picture.bitmap.GetSize();
    // picw and pich count pixels, while the goals give the shown size in twips: 72 points become
    // 1440.
    return fmt::format("{{\\pict\\pngblip\\picw{}\\pich{}\\picwgoal{}\\pichgoal{}\r\n{}}}", pixels.width, pixels.height,
                       picture.points.width * kTwipsPerPoint, picture.points.height * kTwipsPerPoint,
                       HexLines(picture.bitmap.ToPng()));
}

std::string WriteRtfObject(const OleObjectRecord& object) {
    // For readers that know no objects.
    const Size points{ScreenPixelsToPoints(object.bounds.Width()), ScreenPixelsToPoints(object.bounds.Height())};
    const PictureEntry picture{.bitmap = ObjectPicture(object.data), .points = points};
    // Without a bitmap the whole result group is left out, rather than written empty.
    const std::string result = picture.bitmap ? "{\\result " + WriteRtfPicture(picture) + "}" : "";
    return fmt::format("{{\\object{}\\rsltmerge\\objsetsize\\objw{}\\objh{}{{\r\n\\*\\objdata {}}}{}}}",
                       ObjectTypeWord(object.type), object.bounds.Width() * kTwipsPerPixel,
                       object.bounds.Height() * kTwipsPerPixel, HexLines(object.data), result);
}

std::string WriteRtfBookmark(std::string_view name) {
    // Start and end stand side by side, as the bookmark marks a place and spans no text.
    return fmt::format("{{\\*\\bkmkstart {0}}}{{\\*\\bkmkend {0}}}", Escape(name));
}

std::string WriteRtfLink(const LinkRecord& link, const Path& origin) {
    std::string values = LinkValue("type", std::to_string(int(link.kind))) + LinkValue("file", origin.native());
    // A menu command is identified by its number; the other kinds carry a name in its place.
    if (link.kind == LinkKind::kMenuCommand) values += LinkValue("command", std::to_string(link.command));
    else values += LinkValue("title", link.name);
    if (link.kind == LinkKind::kOtherFile || link.kind == LinkKind::kReportInOtherFile)
        values += LinkValue("fname", link.file.native());
    // ReadRtfLink looks for the values in a group of their own, so the inner braces must stay.
    return "{\\*\\hlinkstart {" + values + "}}";
}

}  // namespace rtf
