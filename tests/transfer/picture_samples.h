#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/surface.h"

// Pictures as other programs put them into rich text.
namespace samples {

constexpr Color kRed{255, 0, 0}, kBlue{0, 0, 255};

inline std::string Hex(std::string_view bytes) {
    std::string hex;
    for (const char byte : bytes) hex += fmt::format("{:02x}", static_cast<uint8_t>(byte));
    return hex;
}

// 16 x 8 pixels: red, with a blue right half.
inline std::string RedAndBluePng() {
    const Bitmap bitmap({16, 8});
    Surface surface(bitmap);
    surface.FillRect({0, 0, 16, 8}, kRed);
    surface.FillRect({8, 0, 16, 8}, kBlue);
    return bitmap.ToPng();
}

// 8 x 4 pixels of blue.
constexpr std::string_view kBlueJpeg =
    "ffd8ffe000104a46494600010100000100010000ffdb004300100b0c0e0c0a100e0d0e1211101318281a181616183123251d283a333d3c39"
    "33383740485c4e404457453738506d51575f626768673e4d71797064785c656763ffdb0043011112121815182f1a1a2f6342384263636363"
    "63636363636363636363636363636363636363636363636363636363636363636363636363636363636363636363ffc00011080004000803"
    "011100021101031101ffc40014000100000000000000000000000000000006ffc40014100100000000000000000000000000000000ffc400"
    "1501010100000000000000000000000000000406ffc40014110100000000000000000000000000000000ffda000c03010002110311003f00"
    "1abc15ffd9";

inline uint32_t PngChecksum(std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return ~crc;
}

// The same PNG with a header that claims another size, checksummed so that it is read.
inline std::string WithStatedSize(std::string png, uint32_t width, uint32_t height) {
    constexpr size_t kHeaderChunk = 12, kSizeAt = 16, kChecksumAt = 29, kHeaderLength = 17;
    const auto put = [&](size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i) png[at + i] = static_cast<char>(value >> (24 - 8 * i));
    };
    put(kSizeAt, width);
    put(kSizeAt + 4, height);
    put(kChecksumAt, PngChecksum(std::string_view(png).substr(kHeaderChunk, kHeaderLength)));
    return png;
}

// As other word processors write it: the picture for readers of shapes, and a metafile for the rest.
inline std::string ShapePicture(std::string_view kind, std::string_view hex) {
    return fmt::format(R"({{\*\shppict{{\pict{{\*\picprop{{\sp{{\sn wzName}}{{\sv }}}}}})"
                       R"(\picscalex472\picscaley236\piccropl0\piccropr0\picw16\pich8\picwgoal240\pichgoal120)"
                       R"(\{})"
                       "\r\n"
                       R"({}}}}}{{\nonshppict{{\pict\wmetafile8\picw16\pich8 010009000003}}}})",
                       kind, hex);
}

}  // namespace samples
