#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/geometry.h"

// A kind of image file that a caller can insist on.
enum class ImageFormat { kPng, kJpeg };

// Rows of pixels from the top down, each `widthBytes` long.
struct BitmapBits {
    Size size;
    int widthBytes = 0;
    int planes = 1;
    int bitsPerPixel = 0;
    std::string bytes;
};

// A picture in memory. Copies share the pixels. Whatever cannot be decoded, or is unreasonably large, gives a null one.
class Bitmap {
  public:
    Bitmap() = default;
    explicit Bitmap(Size size);  // white

    // Takes 1, 4 and 8 bits a pixel (in the standard palettes), 16, 24 and 32 (blue first), and 4 planes of 1 bit.
    static Bitmap FromBits(const BitmapBits& bits);
    // A device-independent bitmap: its info header, colour table and bits.
    static Bitmap FromDib(std::string_view dib);
    // The bytes of an image file: PNG, JPEG, BMP and what else the desktop reads.
    static Bitmap FromImageFile(std::string_view bytes);
    // The same for bytes that must be of that one format: nothing else is tried on them. The size in the file's header
    // is checked before any pixel is decoded: one that is not stated, or is over 32767 pixels a side or 64 million in
    // all, gives a null bitmap and allocates nothing.
    static Bitmap FromImageFile(std::string_view bytes, ImageFormat format);

    // Always one plane of 24 bits, blue first, rows padded to an even length.
    BitmapBits ToBits() const;
    std::string ToDib() const;
    std::string ToPng() const;

    explicit operator bool() const { return bool(body_); }
    Size GetSize() const;
    Color GetPixel(Point point) const;

    struct Body;
    explicit Bitmap(std::shared_ptr<Body> body) : body_(std::move(body)) {}
    Body& body() const { return *body_; }

  private:
    std::shared_ptr<Body> body_;
};
