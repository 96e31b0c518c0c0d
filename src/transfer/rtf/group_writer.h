#pragma once

#include <string>
#include <string_view>

#include "store/lines/document_items.h"

// The pieces of rich text that stand on their own.
namespace rtf {

constexpr std::string_view kLinkEndGroup = "{\\*\\hlinkend}";

// With backslashes, braces and all that is not printable ASCII escaped.
std::string Escape(std::string_view text);

std::string WriteRtfPicture(const PictureEntry& picture);
std::string WriteRtfObject(const OleObjectRecord& object);
std::string WriteRtfBookmark(std::string_view name);

// The start of a link that stands in the document file `origin`.
std::string WriteRtfLink(const LinkRecord& link, const Path& origin);

}  // namespace rtf
