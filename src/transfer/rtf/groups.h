#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/font.h"
#include "store/lines/document_items.h"
#include "transfer/rtf/tokenizer.h"

// The groups that are read whole. Each routine starts behind the word that names the group and ends behind the group's
// closing brace, whatever the group holds.
namespace rtf {

struct FontName {
    std::string face;
    FontFamily family = FontFamily::kDontCare;
    bool symbol = false;  // its characters are not letters but the symbols of that font
};
using FontTable = std::map<int, FontName>;
FontTable ParseRtfFontTable(Tokenizer& source);

// Without the empty entries: colour number 1 is the first.
using ColorTable = std::vector<Color>;
ColorTable ParseRtfColorTable(Tokenizer& source);

// Nothing unless it is a device-dependent bitmap whose bits agree with its stated size, or a PNG or JPEG image that
// decodes within the size that bitmaps may have.
std::optional<PictureEntry> ReadRtfPicture(Tokenizer& source);

// A property of a shape: the picture that the shape shows, when it is that property and the picture can be read.
std::optional<PictureEntry> ReadRtfShapePicture(Tokenizer& source);

struct Object {
    std::optional<OleObjectRecord> record;  // nothing when the data is missing or is no object
    bool damaged = false;                   // there was data, but it is no object
    std::optional<PictureEntry> result;     // what stands in for it then
};
Object ReadRtfObject(Tokenizer& source);

struct Bookmark {
    std::string name;
};
Bookmark ReadRtfBookmark(Tokenizer& source);

// The start of one of our own hypertext links.
struct Link {
    LinkRecord record;
    Path origin;  // the document file that it was written from
};
std::optional<Link> ReadRtfLink(Tokenizer& source);

}  // namespace rtf
