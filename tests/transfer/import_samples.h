/*
 * Builds small import files as byte strings. Helpers write pieces with their length in front and
 * filler for bytes whose value does not matter, and the file builders nest them, so a piece must
 * be complete before its length is taken. The layouts are fixed, so a caller can cut a file short
 * or change one byte at a known offset to get a damaged one.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"

// Small files in the binary formats that are imported.
namespace samples {

using namespace std::string_literals;

inline std::string Counted(std::string_view text) { return char(text.size()) + std::string(text); }
inline std::string Skipped(size_t count) { return std::string(count, '\x7F'); }

inline std::string Block(std::string_view content) {
    std::string block;
    AppendU16(block, content.size());
    return block.append(content);
}

inline std::string CimHead(char type) { return "VIS" + Skipped(4) + Block(type + Skipped(12)); }
inline std::string Person(std::string_view name) { return Counted(name) + Counted("1,2"); }

// The default needs its s suffix: a plain literal would end at the first zero byte and give an
// empty view.
inline std::string CimMessageHead(std::string_view more = "\0\0"s) {
    return Block(
        "\x07\x05\x09\x05\x03\x19"
        "\x01\x02\x03\x04\x05\x19" +
        Counted("Caf\x82") + Person("Ann") + "\x01" + Person("Bob") + Skipped(4) + std::string(more));
}

inline std::string CimMail(char attachmentKind, std::string_view path) {
    const auto attachment = [&](char kind) {
        return Skipped(5) + Counted("info") + Counted("n") + kind + Skipped(4) + Counted(path);
    };
    return CimHead(1) + CimMessageHead(Skipped(2) + "\x01" + Person("Cy") + Skipped(4)) +
           Block(Skipped(1) + "\x01" + Person("Di") + Skipped(4) + '\0' + Counted("x") + Skipped(17) + Counted("y") +
                 "\x02" + attachment(1) + attachment(attachmentKind) + Skipped(1)) +
           "one\r\n\r\ntwo\nstill@b\nthree@c\x1A";
}

struct DbaseField {
    std::string name;
    char type, length;
};

inline std::string DbaseFile(char version, const std::vector<DbaseField>& fields,
                             const std::vector<std::string>& records) {
    std::string file{version, 94, 3, 15};
    AppendU32(file, records.size());
    // The fixed 32 bytes, 32 for each field and the closing carriage return: one field gives 65.
    AppendU16(file, 32 * fields.size() + 33);
    // The first record sets the length for all, with its leading flag byte: " kept" gives 5. An
    // empty list makes at() throw.
    AppendU16(file, records.at(0).size());
    file.resize(32);
    for (const DbaseField& field : fields) {
        AppendFixedText(file, field.name, 11);
        // With the 11 bytes of the name, 1 + 4 + 1 + 15 make up the 32 of a descriptor.
        file += field.type + std::string(4, '\0') + field.length + std::string(15, '\0');
    }
    file += '\r';
    for (const std::string& record : records) file += record;
    return file + '\x1A';
}

inline std::string WpCode(char code, char subcode, std::string_view rest) {
    return std::string{code, subcode} + Block(rest);
}

// Font 0 is Courier and font 1 Helvetica. The index leads back to itself.
inline std::string WpFile(std::string_view text) {
    const std::string names = "Courier 10cpi\0Helvetica 12pt (AD)\0"s;
    std::string table(3 * 86, '\0');
    PutU16(&table[35], 0x0400);
    // The name of font 1 begins at 14, behind the 13 characters of "Courier 10cpi" and their zero.
    PutU16(&table[86 + 18], 14);
    constexpr size_t kPackets = 16 + 30;
    std::string file = "\xFFWPC";
    // The text begins at 46 + 34 + 258 = 338, behind the index, the names and the font table.
    AppendU32(file, kPackets + names.size() + table.size());
    file +=
        "\x01\x0A\0\x01\0\0\0\0"
        "\xFB\xFF\x02\0\x1E\0\x10\0\0\0"s;
    for (const auto& [type, length, offset] :
         {std::array<size_t, 3>{7, names.size(), kPackets}, {15, table.size(), kPackets + names.size()}}) {
        AppendU16(file, type);
        AppendU32(file, length);
        AppendU32(file, offset);
    }
    return file + names + table + std::string(text);
}

}  // namespace samples
