#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/path.h"
#include "platform/object_stream.h"
#include "platform/surface.h"

// The object library. An object is nothing but its stored form (see object_stream.h), so a change makes a new one.
// Objects of other classes than these two are drawn, and otherwise left as they are.

constexpr std::string_view kPackageClass = "Package";  // any file, shown as its icon
constexpr std::string_view kPictureClass = "Picture";  // an image file

constexpr int kPackageIconSize = 32;

// Both give nothing when the file is no regular one, cannot be read, is too large to hold, or is not of the class.
std::optional<std::string> CreateEmbeddedObject(std::string_view className, const Path& file);
std::optional<std::string> CreateLinkedObject(std::string_view className, const Path& file);

// The link with the picture that its source has now; nothing when the source is not to be had.
std::optional<std::string> RefreshLinkedObject(const ObjectStream& link);

// The file in an embedded object of our classes.
struct ObjectFile {
    Path name;  // without a directory, whatever the object says
    std::string_view bytes;
};
std::optional<ObjectFile> FindObjectFile(const ObjectStream& object);

// Writes it, not executable, into a new private directory.
std::optional<Path> ExtractObjectFile(const ObjectFile& file);

// The size that the object asks for, in screen pixels; empty when it does not say.
Size QueryObjectSize(std::string_view object);

// Null when the object has no picture that we can read.
Bitmap ObjectPicture(std::string_view object);

// Stretched to `target`. An object without a picture is a frame with the name of its class.
void DrawObject(Surface& surface, std::string_view object, const Rect& target);
