#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Stored layouts are little-endian and are read and written field by field. Bytes travel as std::string and
// std::string_view, like text: `char` is unsigned throughout the program.
static_assert(static_cast<char>(0xFF) > 0, "build with -funsigned-char");

inline uint16_t GetU16(const char* at) { return static_cast<uint16_t>(at[0] | at[1] << 8); }
inline uint32_t GetU32(const char* at) { return GetU16(at) | static_cast<uint32_t>(GetU16(at + 2)) << 16; }

inline void PutU16(char* at, uint16_t value) {
    at[0] = static_cast<char>(value);
    at[1] = static_cast<char>(value >> 8);
}

inline void PutU32(char* at, uint32_t value) {
    PutU16(at, static_cast<uint16_t>(value));
    PutU16(at + 2, static_cast<uint16_t>(value >> 16));
}

inline void AppendU16(std::string& to, uint16_t value) {
    to += static_cast<char>(value);
    to += static_cast<char>(value >> 8);
}

inline void AppendU32(std::string& to, uint32_t value) {
    AppendU16(to, static_cast<uint16_t>(value));
    AppendU16(to, static_cast<uint16_t>(value >> 16));
}

// Appends a field of `size` bytes: the text, cut so that a 0 always follows it, then zeros.
inline void AppendFixedText(std::string& to, std::string_view text, size_t size) {
    text = text.substr(0, size - 1);
    to.append(text).append(size - text.size(), '\0');
}

// The text of a field, which ends at its first 0 or with the field.
inline std::string_view UpToNul(std::string_view field) { return field.substr(0, field.find('\0')); }

// A cursor over bytes that cannot be trusted. Reading past the end gives zeros or empty text and makes Ok() false for
// good, so a parser may read a whole structure and check once.
class ByteReader {
  public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    bool Ok() const { return ok_; }
    bool AtEnd() const { return position_ == bytes_.size(); }
    size_t Position() const { return position_; }
    size_t Remaining() const { return bytes_.size() - position_; }

    void Seek(size_t position) {
        ok_ = ok_ && position <= bytes_.size();
        position_ = ok_ ? position : bytes_.size();
    }

    std::string_view Bytes(size_t count) {
        const size_t start = position_;
        Seek(count <= Remaining() ? position_ + count : bytes_.size() + 1);
        return ok_ ? bytes_.substr(start, count) : std::string_view();
    }

    void Skip(size_t count) { Bytes(count); }

    uint8_t U8() {
        const std::string_view field = Bytes(1);
        return ok_ ? field[0] : 0;
    }

    uint16_t U16() {
        const std::string_view field = Bytes(2);
        return ok_ ? GetU16(field.data()) : 0;
    }

    uint32_t U32() {
        const std::string_view field = Bytes(4);
        return ok_ ? GetU32(field.data()) : 0;
    }

    std::string_view FixedText(size_t size) { return UpToNul(Bytes(size)); }

  private:
    std::string_view bytes_;
    size_t position_ = 0;
    bool ok_ = true;
};
