#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.h"

// The stored form of an object: the OLE 1.0 stream layout. What is parsed consists of views into the bytes, and is
// nothing when a length reaches past their end.

enum class ObjectFormat : uint32_t { kLink = 1, kEmbedded = 2, kStatic = 3 };
enum class LinkUpdate : uint32_t { kAutomatic = 0, kManual = 2 };

struct ObjectStream {
    ObjectFormat format = ObjectFormat::kEmbedded;
    std::string_view className;
    std::string_view topic, item;  // of a link: its source file, and the part of that
    std::string_view native;       // of an embedded object: its content, in the class's own form
    std::string_view networkName;
    LinkUpdate update = LinkUpdate::kAutomatic;
    std::string_view presentation;  // all that follows; a static object consists of nothing else
};

// Looks at the head alone.
std::optional<ObjectFormat> ParseObjectFormat(std::string_view bytes);

std::optional<ObjectStream> ParseObjectStream(std::string_view bytes);
std::string FormatObjectStream(const ObjectStream& object);

// The picture by which an object is shown without the program that made it.
struct Presentation {
    std::string_view kind;
    Size extent;  // in hundredths of a millimetre
    std::string_view data;
};

constexpr std::string_view kDibPresentation = "DIB", kBitmapPresentation = "BITMAP";

std::optional<Presentation> ParsePresentation(std::string_view bytes);
std::string FormatPresentation(const Presentation& presentation);

// The native data of an object that holds a file.
struct PackagedFile {
    std::string_view name;
    std::string_view bytes;
};

// Nothing for a package that holds a command line in place of a file.
std::optional<PackagedFile> ParsePackagedFile(std::string_view native);
std::string FormatPackagedFile(const PackagedFile& file);
