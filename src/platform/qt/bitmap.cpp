/*
 * Converts pictures between raw device bits, DIBs, image files and the QImage in a Bitmap's body.
 * A Bitmap gets its image only after IsReasonable accepts the size, and a failure yields an empty
 * Bitmap. Image files and DIBs go through Decode, which looks at the stated size before it
 * decodes, while FromBits works out each pixel itself with PixelOf. ToBits, ToDib and ToPng lead
 * back out and give empty results for an empty Bitmap.
 */
#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include "base/bytes.h"
#include "platform/qt/bitmap_body.h"
#include "platform/qt/bridge.h"

namespace {

constexpr int kMaxSide = 32767;
constexpr int64_t kMaxPixels = 64'000'000;
constexpr int kBitsPerByte = 8;
constexpr int kTrueColorBytes = 3;
constexpr uint32_t kBmpFileHeaderSize = 14;

constexpr QRgb kSixteenColors[] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
                                   0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// The system's own colours stand at the two ends of the palette of 256.
constexpr QRgb kFirstOf256[] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080,
                                0x800080, 0x008080, 0xC0C0C0, 0xC0DCC0, 0xA6CAF0};
constexpr QRgb kLastOf256[] = {0xFFFBF0, 0xA0A0A4, 0x808080, 0xFF0000, 0x00FF00,
                               0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

bool IsReasonable(Size size) {
    return size.width > 0 && size.height > 0 && size.width <= kMaxSide && size.height <= kMaxSide &&
           int64_t{size.width} * size.height <= kMaxPixels;
}

// `count` bits of `value` from bit `shift`, widened to a full channel.
int Channel(unsigned value, int shift, int count) {
    const unsigned mask = (1u << count) - 1;
    // The mask is also the largest value: of 5 bits, 31 gives 255 and 16 gives 16 * 255 / 31 =
    // 131.
    return int((value >> shift & mask) * UINT8_MAX / mask);
}

// Between the system's colours, an index is two bits of blue and three each of green and red.
QRgb ColorOf256(uint8_t index) {
    const size_t fromEnd = UINT8_MAX - index;
    if (index < std::size(kFirstOf256)) return kFirstOf256[index];
    // Counted back from the end: index 250 is 5 away from 255 and gives 0x00FF00.
    if (fromEnd < std::size(kLastOf256)) return std::rbegin(kLastOf256)[fromEnd];
    // Index 10 has the bits 00 001 010, so red is 2 * 255 / 7 = 72, green is 36 and blue is 0.
    return qRgb(Channel(index, 0, 3), Channel(index, 3, 3), Channel(index, 6, 2));
}

// The top bit is the leftmost pixel: x = 10 is bit 5 of byte 1.
unsigned BitAt(const char* row, int x) { return row[x / kBitsPerByte] >> (kBitsPerByte - 1 - x % kBitsPerByte) & 1; }

// A row holds its planes one after the other.
QRgb PixelOf(const BitmapBits& bits, const char* row, int x) {
    if (bits.planes > 1) {
        unsigned index = 0;
        // Plane 0 gives the lowest bit of the index, so 1, 0, 1, 0 from planes 0 to 3 make 5.
        for (int plane = 0; plane < bits.planes; ++plane) index |= BitAt(row + plane * bits.widthBytes, x) << plane;
        return kSixteenColors[index];
    }
    const char* const at = row + x * bits.bitsPerPixel / kBitsPerByte;
    switch (bits.bitsPerPixel) {
        case 1: return BitAt(row, x) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        case 4: return kSixteenColors[x % 2 == 0 ? *at >> 4 : *at & 0xF];
        case 8: return ColorOf256(*at);
        case 16: return qRgb(Channel(GetU16(at), 11, 5), Channel(GetU16(at), 5, 6), Channel(GetU16(at), 0, 5));
        default: return qRgb(at[2], at[1], at[0]);
    }
}

// PixelOf reads without checks and relies on this: a known depth, rows that are wide enough, and
// bytes for every row. A row of 10 pixels at 24 bits needs 240 bits, so widthBytes must be at
// least 30. The size is tested before the products, which keeps width times depth within an int.
bool IsComplete(const BitmapBits& bits) {
    constexpr int kDepths[] = {1, 4, 8, 16, 24, 32};
    const bool known = bits.planes == 1 ? std::ranges::count(kDepths, bits.bitsPerPixel) > 0
                                        : bits.planes == 4 && bits.bitsPerPixel == 1;
    return known && IsReasonable(bits.size) &&
           int64_t{bits.widthBytes} * kBitsPerByte >= bits.size.width * bits.bitsPerPixel &&
           int64_t{bits.widthBytes} * bits.planes * bits.size.height <= std::ssize(bits.bytes);
}

// Where the bits begin: behind the header, the colour masks and the colour table.
std::optional<uint32_t> DibBitsOffset(std::string_view dib) {
    constexpr uint32_t kCoreHeaderSize = 12, kInfoHeaderSize = 40, kBitFields = 3, kMasksSize = 12;
    constexpr size_t kCoreDepthAt = 10, kDepthAt = 14, kColorsUsedAt = 32;
    ByteReader reader(dib);
    const uint32_t headerSize = reader.U32();
    const bool core = headerSize == kCoreHeaderSize;
    reader.Seek(core ? kCoreDepthAt : kDepthAt);
    const int depth = reader.U16();
    // With a 40-byte header, depth 8 and no count stated, 256 colours of 4 bytes each put the bits
    // at 40 + 1024 = 1064.
    uint64_t colors = depth <= kBitsPerByte ? 1 << depth : 0;
    uint64_t offset = headerSize;
    if (!core) {
        // The compression field directly follows the depth, so no Seek is needed. The masks stand
        // apart only behind a 40-byte header; longer ones contain them.
        if (reader.U32() == kBitFields && headerSize == kInfoHeaderSize) offset += kMasksSize;
        reader.Seek(kColorsUsedAt);
        // A stated count replaces the default, also at depths above 8, where the default is 0.
        if (const uint32_t used = reader.U32()) colors = used;
    }
    offset += colors * (core ? kTrueColorBytes : sizeof(QRgb));
    if (!reader.Ok() || offset >= dib.size()) return {};
    return offset;
}

// Decoding begins only when the header states a reasonable size, or, where `sizeRequired` is false, states none.
Bitmap Decode(QImageReader& reader, bool sizeRequired) {
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() ? !IsReasonable(FromQt(size)) : sizeRequired) return {};
    // A failed read gives a null image, which BitmapFromImage turns into an empty Bitmap.
    return BitmapFromImage(reader.read());
}

std::string Encoded(const QImage& image, const char* format) {
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data().toStdString();
}

}  // namespace

Bitmap BitmapFromImage(const QImage& image) {
    const Bitmap bitmap(FromQt(image.size()));
    // Painting over the white ground makes transparent parts white.
    if (bitmap) QPainter(&bitmap.body().image).drawImage(image.rect(), image);
    return bitmap;
}

Bitmap::Bitmap(Size size) {
    QImage image = IsReasonable(size) ? QImage(ToQt(size), QImage::Format_RGB32) : QImage();
    if (image.isNull()) return;
    image.fill(Qt::white);
    body_ = std::make_shared<Body>(Body{std::move(image)});
}

Bitmap Bitmap::FromBits(const BitmapBits& bits) {
    constexpr QRgb kOpaque = 0xFF000000;
    const Bitmap bitmap = IsComplete(bits) ? Bitmap(bits.size) : Bitmap();
    for (int y = 0; y < bitmap.GetSize().height; ++y) {
        const char* const row = bits.bytes.data() + size_t(y) * bits.widthBytes * bits.planes;
        auto* const pixels = reinterpret_cast<QRgb*>(bitmap.body().image.scanLine(y));
        // Format_RGB32 expects an alpha of 255, which the colour tables do not carry.
        for (int x = 0; x < bits.size.width; ++x) pixels[x] = kOpaque | PixelOf(bits, row, x);
    }
    return bitmap;
}

Bitmap Bitmap::FromDib(std::string_view dib) {
    const auto bitsOffset = DibBitsOffset(dib);
    if (!bitsOffset) return {};
    std::string file = "BM";
    // Builds the 14 bytes that a BMP file has in front of its DIB: "BM", the file's size, four
    // reserved bytes and the offset of the bits. Bits at 1064 in the DIB are at 1078 in the file.
    AppendU32(file, uint32_t(kBmpFileHeaderSize + dib.size()));
    AppendU32(file, 0);
    AppendU32(file, kBmpFileHeaderSize + *bitsOffset);
    return FromImageFile(file.append(dib));
}

Bitmap Bitmap::FromImageFile(std::string_view bytes) {
    QBuffer buffer;
    // fromRawData does not copy, so the caller's bytes have to stay in place until Decode returns.
    buffer.setData(QByteArray::fromRawData(bytes.data(), std::ssize(bytes)));
    QImageReader reader(&buffer);
    return Decode(reader, false);
}

Bitmap Bitmap::FromImageFile(std::string_view bytes, ImageFormat format) {
    QBuffer buffer;
    buffer.setData(QByteArray::fromRawData(bytes.data(), std::ssize(bytes)));
    QImageReader reader(&buffer, format == ImageFormat::kPng ? "png" : "jpeg");
    // Otherwise the reader could turn to another decoder when the contents do not match the format
    // asked for.
    reader.setAutoDetectImageFormat(false);
    return Decode(reader, true);
}

BitmapBits Bitmap::ToBits() const {
    if (!body_) return {};
    const QImage image = body_->image.convertToFormat(QImage::Format_BGR888);
    const int used = image.width() * kTrueColorBytes;
    // Rows are padded to an even length: 3 pixels take 9 bytes and a zero.
    BitmapBits bits{.size = GetSize(), .widthBytes = used + used % 2, .bitsPerPixel = kTrueColorBytes * kBitsPerByte};
    bits.bytes.reserve(size_t(bits.widthBytes) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        bits.bytes.append(reinterpret_cast<const char*>(image.scanLine(y)), used).append(used % 2, '\0');
    }
    return bits;
}

std::string Bitmap::ToDib() const { return body_ ? Encoded(body_->image, "BMP").erase(0, kBmpFileHeaderSize) : ""; }

std::string Bitmap::ToPng() const { return body_ ? Encoded(body_->image, "PNG") : ""; }

Size Bitmap::GetSize() const { return body_ ? FromQt(body_->image.size()) : Size{}; }

Color Bitmap::GetPixel(Point point) const {
    return body_ && body_->image.valid(ToQt(point)) ? FromQt(body_->image.pixelColor(ToQt(point))) : kBlack;
}
