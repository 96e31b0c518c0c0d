/*
 * Reads and writes length-prefixed binary records: an object's head, texts and native data, and
 * the picture or packaged file nested in it. The parsers move a ByteReader forward through the
 * fields in their fixed order and test Ok() after the last read. Their results are views, so the
 * caller must keep the bytes alive. The formatters write the same order into a new string, so the
 * two sides must change together.
 */
#include "platform/object_stream.h"

#include <algorithm>
#include <cstdlib>

#include "base/bytes.h"

namespace {

constexpr uint32_t kStreamVersion = 0x501;
constexpr uint32_t kPresentationFormat = 5;
constexpr size_t kHeadSize = 8;  // the version and the format
constexpr int64_t kMaxExtent = 1'000'000;

constexpr uint16_t kPackageSignature = 2, kPackageHoldsFile = 3;

std::string_view ReadBlock(ByteReader& in) { return in.Bytes(in.U32()); }
std::string_view ReadText(ByteReader& in) { return UpToNul(ReadBlock(in)); }

void SkipTerminatedText(ByteReader& in) {
    while (in.U8() != 0) {
    }
}

// Heights are stored negative.
int ReadExtent(ByteReader& in) {
    // Widened to 64 bits first, because the absolute value of the lowest 32-bit number does not
    // fit an int. A stored -500 gives 500.
    const int64_t extent = static_cast<int32_t>(in.U32());
    return static_cast<int>(std::min(std::abs(extent), kMaxExtent));
}

void AppendBlock(std::string& to, std::string_view bytes) {
    AppendU32(to, static_cast<uint32_t>(bytes.size()));
    to += bytes;
}

// The length counts a closing 0, which an empty text lacks.
void AppendText(std::string& to, std::string_view text) {
    // "DIB" is stored as length 4 and four bytes, the empty text as length 0 alone.
    AppendBlock(to, text.empty() ? "" : std::string(text) + '\0');
}

std::string Head(uint32_t format) {
    std::string head;
    AppendU32(head, kStreamVersion);
    AppendU32(head, format);
    return head;
}

}  // namespace

std::optional<ObjectFormat> ParseObjectFormat(std::string_view bytes) {
    ByteReader in(bytes);
    in.U32();  // the version
    const uint32_t number = in.U32();
    // Read only so that a head cut off within the class name is refused.
    ReadText(in);  // the class
    const auto format = number == kPresentationFormat ? ObjectFormat::kStatic : static_cast<ObjectFormat>(number);
    // The enum can hold any 32-bit number, so this range test is what drops 0, 4 and values above
    // 5.
    if (!in.Ok() || format < ObjectFormat::kLink || format > ObjectFormat::kStatic) return {};
    return format;
}

std::optional<ObjectStream> ParseObjectStream(std::string_view bytes) {
    const std::optional<ObjectFormat> format = ParseObjectFormat(bytes);
    if (!format) return {};
    // A static object is itself a presentation, so the view starts at the head and
    // ParsePresentation can read it as it stands.
    ObjectStream object{.format = *format, .presentation = bytes};
    if (format == ObjectFormat::kStatic) return object;

    ByteReader in(bytes);
    in.Skip(kHeadSize);
    object.className = ReadText(in);
    object.topic = ReadText(in);
    object.item = ReadText(in);
    if (format == ObjectFormat::kEmbedded) {
        object.native = ReadBlock(in);
    } else {
        object.networkName = ReadText(in);
        in.U32();  // reserved
        object.update = in.U32() == 0 ? LinkUpdate::kAutomatic : LinkUpdate::kManual;
    }
    object.presentation = in.Bytes(in.Remaining());
    if (!in.Ok()) return {};
    return object;
}

std::string FormatObjectStream(const ObjectStream& object) {
    std::string bytes = Head(static_cast<uint32_t>(object.format));
    if (object.format == ObjectFormat::kStatic) {
        // The view includes its own head, which the new one replaces. A stored format of 5 thus
        // becomes 3, which ParseObjectFormat takes alike.
        if (object.presentation.size() > kHeadSize) return bytes.append(object.presentation.substr(kHeadSize));
        // With no body, an empty class name makes up the 12 bytes that ParseObjectFormat needs.
        AppendText(bytes, {});
        return bytes;
    }
    for (const std::string_view text : {object.className, object.topic, object.item}) AppendText(bytes, text);
    if (object.format == ObjectFormat::kEmbedded) {
        AppendBlock(bytes, object.native);
    } else {
        AppendText(bytes, object.networkName);
        AppendU32(bytes, 0);
        AppendU32(bytes, static_cast<uint32_t>(object.update));
    }
    return bytes.append(object.presentation);
}

std::optional<Presentation> ParsePresentation(std::string_view bytes) {
    if (ParseObjectFormat(bytes) != ObjectFormat::kStatic) return {};
    ByteReader in(bytes);
    in.Skip(kHeadSize);
    // Braces evaluate their parts from left to right, which keeps the reads in stored order;
    // function arguments would not promise that.
    const Presentation presentation{ReadText(in), {ReadExtent(in), ReadExtent(in)}, ReadBlock(in)};
    if (!in.Ok()) return {};
    return presentation;
}

std::string FormatPresentation(const Presentation& presentation) {
    std::string bytes = Head(kPresentationFormat);
    AppendText(bytes, presentation.kind);
    AppendU32(bytes, static_cast<uint32_t>(presentation.extent.width));
    AppendU32(bytes, static_cast<uint32_t>(-presentation.extent.height));
    AppendBlock(bytes, presentation.data);
    return bytes;
}

std::optional<PackagedFile> ParsePackagedFile(std::string_view native) {
    ByteReader in(native);
    const uint16_t signature = in.U16();
    SkipTerminatedText(in);  // the label, which need not be the file's name
    SkipTerminatedText(in);  // the file that has the icon
    in.U16();                // the icon's index
    const uint16_t content = in.U16();
    const PackagedFile file{ReadText(in), ReadBlock(in)};
    if (!in.Ok() || signature != kPackageSignature || content != kPackageHoldsFile) return {};
    return file;
}

std::string FormatPackagedFile(const PackagedFile& file) {
    std::string native;
    AppendU16(native, kPackageSignature);
    // The file's name serves as label and icon source too. For a.txt each takes 6 bytes with its
    // 0.
    native.append(file.name) += '\0';
    native.append(file.name) += '\0';
    AppendU16(native, 0);
    AppendU16(native, kPackageHoldsFile);
    AppendText(native, file.name);
    AppendBlock(native, file.bytes);
    return native;
}
