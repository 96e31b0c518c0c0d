/*
 * Builds, refreshes, unpacks and draws stored objects. Creation makes a DIB presentation from a
 * file's icon or scaled image and has FormatObjectStream store it; a link is made by refreshing
 * one that has only a class and a path. Drawing goes the other way, from ParseObjectStream to an
 * icon, a decoded picture or a labelled frame. ObjectPicture keeps a static cache without a lock,
 * so calls to it must stay on one thread.
 */
#include "platform/objects.h"

#include <algorithm>
#include <deque>

#include "base/bytes.h"
#include "base/charset.h"
#include "base/text.h"
#include "platform/file.h"
#include "platform/file_types.h"
#include "platform/system.h"

namespace {

constexpr uint64_t kMaxFileSize = 256 << 20;
constexpr int kExtentPerInch = 2540;
constexpr int kMaxShownSide = 6 * kScreenDpi;  // a photograph starts out at a size that fits the page
constexpr int kMaxCachedSide = 1200;           // the stored picture is not compressed
constexpr int kCachedIconSize = 2 * kPackageIconSize;
constexpr size_t kDecodedPictures = 16;
constexpr char kNamelessFile[] = "object";

constexpr char kLabelFace[] = "Arial";
constexpr Color kFrameColor{128, 128, 128};

bool IsOwnClass(std::string_view className) { return className == kPackageClass || className == kPictureClass; }

// A relative path would depend on the current directory, so a link's source must be absolute.
bool IsRegularFile(const Path& file) { return file.is_absolute() && GetFileInfo(file).value_or(FileInfo{}).regular; }

std::optional<std::string> ReadSource(const Path& file) {
    // Asked before the read, so that an oversized file is not loaded first.
    if (GetFileInfo(file).value_or(FileInfo{}).size > kMaxFileSize) return {};
    return ReadWholeFile(file);
}

Size FitWithin(Size size, int side) {
    // Including `side` keeps a small picture from being enlarged: for side 1200, 2400 x 1200
    // becomes 1200 x 600 and 100 x 50 stays. The floor of 1 keeps a very narrow picture from
    // losing a side.
    const int longer = std::max({size.width, size.height, side});
    return {std::max(MulDiv(size.width, side, longer), 1), std::max(MulDiv(size.height, side, longer), 1)};
}

std::string Present(const Bitmap& picture, Size shown) {
    // `shown` is in pixels and may be smaller than the bitmap; kScreenDpi pixels give an extent of
    // 2540.
    const Size extent{MulDiv(shown.width, kExtentPerInch, kScreenDpi),
                      MulDiv(shown.height, kExtentPerInch, kScreenDpi)};
    return FormatPresentation({kDibPresentation, extent, picture.ToDib()});
}

std::string PresentIcon(const Path& file) {
    // Drawn at 64 x 64 but declared as 32 x 32, which leaves detail for stretching.
    const Bitmap icon(Size{kCachedIconSize, kCachedIconSize});
    Surface(icon).DrawIcon({0, 0, kCachedIconSize, kCachedIconSize}, FileIconName(file));
    return Present(icon, {kPackageIconSize, kPackageIconSize});
}

std::optional<std::string> PresentImage(std::string_view bytes) {
    const Bitmap image = Bitmap::FromImageFile(bytes);
    if (!image) return {};
    const Size size = FitWithin(image.GetSize(), kMaxCachedSide);
    const Bitmap cached(size);
    Surface(cached).DrawBitmap({0, 0, size.width, size.height}, image);
    return Present(cached, FitWithin(size, kMaxShownSide));
}

// The name may come from another system, or from somebody who wants the file to land elsewhere.
Path BaseName(std::string_view stored) {
    // Both separators count. With neither, find_last_of gives npos, which plus 1 wraps to 0 and
    // keeps the whole name.
    std::string name(stored.substr(stored.find_last_of("/\\") + 1));
    std::erase_if(name, [](char c) { return c < ' '; });
    if (name.find_first_not_of('.') == name.npos) return kNamelessFile;
    return IsValidUtf8(name) ? name : ToUtf8(name);
}

Bitmap DecodeDeviceBitmap(std::string_view data) {
    ByteReader in(data);
    in.U16();  // the bitmap's type
    BitmapBits bits{{in.U16(), in.U16()}, in.U16(), in.U8(), in.U8()};
    // The leading size_t keeps the product from overflowing an int. One plane, 16 rows and 2 bytes
    // a row need 32 bytes, taken from the end of the data.
    const size_t size = size_t{1} * bits.planes * bits.size.height * bits.widthBytes;
    if (size > in.Remaining()) return {};
    bits.bytes = data.substr(data.size() - size);  // some writers leave a pointer's room before them
    return Bitmap::FromBits(bits);
}

Bitmap Decode(const Presentation& presentation) {
    if (presentation.kind == kDibPresentation) return Bitmap::FromDib(presentation.data);
    return presentation.kind == kBitmapPresentation ? DecodeDeviceBitmap(presentation.data) : Bitmap();
}

std::optional<Presentation> PresentationOf(std::string_view object) {
    const std::optional<ObjectStream> stream = ParseObjectStream(object);
    return stream ? ParsePresentation(stream->presentation) : std::nullopt;
}

void DrawLabelledFrame(Surface& surface, std::string_view label, const Rect& target) {
    constexpr int kLinesInFrame = 3, kCharactersPerEm = 2, kSpareEms = 4;
    surface.FrameRect(target, {kFrameColor});
    // A third of the frame's height, or less where the label needs it, at two characters per em
    // and four ems to spare. "Picture" in 120 x 60 gives min(60 / 3, 120 / (7 / 2 + 4)) = 17.
    const int height =
        std::min<int>(target.Height() / kLinesInFrame, target.Width() / (label.size() / kCharactersPerEm + kSpareEms));
    if (height <= 0) return;
    const Font font({.face = kLabelFace, .height = height});
    const int spare = target.Width() - font.TextWidth(label);
    const int baseline = target.top + (target.Height() - font.Metrics().height) / 2 + font.Metrics().ascent;
    if (spare >= 0) surface.DrawText({target.left + spare / 2, baseline}, label, font, kFrameColor);
}

}  // namespace

std::optional<std::string> CreateEmbeddedObject(std::string_view className, const Path& file) {
    const std::optional<std::string> bytes = ReadSource(file);
    if (!bytes) return {};
    const std::optional<std::string> presentation =
        className == kPictureClass ? PresentImage(*bytes) : PresentIcon(file);
    if (!presentation) return {};
    // The packaged bytes are a temporary that lives until the end of this statement;
    // FormatObjectStream has copied them by then.
    return FormatObjectStream({.className = className,
                               .native = FormatPackagedFile({file.filename().native(), *bytes}),
                               .presentation = *presentation});
}

std::optional<std::string> CreateLinkedObject(std::string_view className, const Path& file) {
    return RefreshLinkedObject({.format = ObjectFormat::kLink, .className = className, .topic = file.native()});
}

std::optional<std::string> RefreshLinkedObject(const ObjectStream& link) {
    const Path source = link.topic;
    if (!IsRegularFile(source)) return {};
    // A link of another class keeps the picture it came with, but its source must still exist.
    std::optional<std::string> presentation(link.presentation);
    if (link.className == kPackageClass) presentation = PresentIcon(source);
    else if (link.className == kPictureClass) presentation = PresentImage(ReadSource(source).value_or(""));
    if (!presentation) return {};
    ObjectStream refreshed = link;
    refreshed.presentation = *presentation;
    return FormatObjectStream(refreshed);
}

std::optional<ObjectFile> FindObjectFile(const ObjectStream& object) {
    const std::optional<PackagedFile> file = ParsePackagedFile(object.native);
    if (!file || !IsOwnClass(object.className)) return {};
    return ObjectFile{BaseName(file->name), file->bytes};
}

std::optional<Path> ExtractObjectFile(const ObjectFile& file) {
    // The new path serves as a directory. file.name must have no directory part, as FindObjectFile
    // leaves it, or the join may lead elsewhere.
    const Path path = NewTempPath(kNamelessFile, "") / file.name;
    if (!MakeDirectories(path.parent_path()) || !WriteWholeFile(path, file.bytes)) return {};
    return path;
}

Size QueryObjectSize(std::string_view object) {
    const Size extent = PresentationOf(object).value_or(Presentation{}).extent;
    return {MulDiv(extent.width, kScreenDpi, kExtentPerInch), MulDiv(extent.height, kScreenDpi, kExtentPerInch)};
}

// Every repaint of a line asks again, so the latest few are kept.
Bitmap ObjectPicture(std::string_view object) {
    static std::deque<std::pair<std::string, Bitmap>> decoded;
    const std::optional<Presentation> presentation = PresentationOf(object);
    if (!presentation) return {};
    // Compared by content, since equal pictures may sit in different strings. A hit does not move
    // its entry, so the one decoded longest ago is dropped first.
    for (const auto& [data, picture] : decoded)
        if (data == presentation->data) return picture;
    if (decoded.size() == kDecodedPictures) decoded.pop_back();
    // A picture that cannot be decoded is kept as a null one, which spares another try at the next
    // repaint.
    return decoded.emplace_front(presentation->data, Decode(*presentation)).second;
}

void DrawObject(Surface& surface, std::string_view object, const Rect& target) {
    const ObjectStream stream = ParseObjectStream(object).value_or(ObjectStream{});
    if (stream.className == kPackageClass) {
        const std::optional<ObjectFile> file = FindObjectFile(stream);
        // A package shows the icon for its file's name, not the stored picture. A link has no
        // native data, so its name comes from the source path.
        surface.DrawIcon(target, FileIconName(file ? file->name : BaseName(stream.topic)));
    } else if (const Bitmap picture = ObjectPicture(object)) {
        surface.DrawBitmap(target, picture);
    } else {
        DrawLabelledFrame(surface, stream.className, target);
    }
}
