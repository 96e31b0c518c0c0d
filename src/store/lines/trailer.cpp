/*
 * Translates attribute trailers between bytes and TrailerGroup values, and whole records between
 * their packed form and separate lines. One table of fields drives both parsing and formatting, so
 * the two cannot differ in order, and the Get and Put overloads handle the field types. A line
 * number is stored only where it changes, which is why both directions carry the current line from
 * group to group. Splitting sets the groups' lines to 0, and the builder numbers them anew as it
 * packs.
 */
#include "store/lines/trailer.h"

#include <array>
#include <utility>

#include "base/bytes.h"
#include "store/lines/record_text.h"

namespace {

// A group is up to four sections. Each is a byte of flags followed by the fields that it flags, from the highest bit
// down; the lowest bit says that another section follows.
constexpr int kSectionCount = 4;
constexpr uint8_t kFirstFieldBit = 0x80, kAnotherSection = 0x01;

// The layout: calls visit(section, bit, field) for the seven fields of each section, in their stored order.
template <class Group, class Visit>
void ForEachField(Group& g, TrailerGroup::Byte& line, TrailerGroup::Byte& column, Visit visit) {
    // The comma fold visits the fields from left to right, with bits 0x80 down to 0x02. Seven
    // fields are the most a section can take, as an eighth would fall on kAnotherSection.
    const auto section = [&](int index, auto&... fields) {
        uint8_t bit = kFirstFieldBit;
        ((visit(index, bit, fields), bit >>= 1), ...);
    };
    // The order of these arguments is the stored format. Moving a field changes the meaning of
    // records already in files.
    section(0, line, column, g.style, g.font, g.size, g.color, g.tab);
    section(1, g.leftIndent, g.rightIndent, g.layout, g.tabs, g.flags, g.pictures, g.picture);
    section(2, g.leftMargin, g.rightMargin, g.topMargin, g.bottomMargin, g.landscape, g.objects, g.object);
    section(3, g.pageHeader, g.pageFooter, g.firstIndent, g.bookmark, g.background, g.link, g.linkEnds);
}

void Get(ByteReader& in, uint8_t& value) { value = in.U8(); }
void Get(ByteReader& in, uint32_t& value) { value = in.U32(); }
// A bool has no bytes of its own: its bit in the flags is the value.
void Get(ByteReader&, bool& flag) { flag = true; }

void Get(ByteReader& in, TabStop& tab) {
    tab.position = in.U8();
    tab.type = static_cast<TabType>(in.U8());
}

void Get(ByteReader& in, std::string& text) {
    while (const char c = static_cast<char>(in.U8())) text += c;
}

template <class T>
void Get(ByteReader& in, std::vector<T>& list) {
    list.resize(in.U8());
    for (T& element : list) Get(in, element);
}

template <class T>
void Get(ByteReader& in, std::optional<T>& field) {
    Get(in, field.emplace());
}

void Put(std::string& out, uint8_t value) { out += static_cast<char>(value); }
void Put(std::string& out, uint32_t value) { AppendU32(out, value); }
void Put(std::string&, bool) {}
void Put(std::string& out, const TabStop& tab) {
    out += {static_cast<char>(tab.position), static_cast<char>(tab.type)};
}
// A zero byte ends the text when it is read back, so the text must not contain one.
void Put(std::string& out, const std::string& text) { out.append(text).push_back('\0'); }

template <class T>
void Put(std::string& out, const std::vector<T>& list) {
    // The count is a single byte, so a list may have at most 255 elements. An empty list is still
    // written, as a count of 0, and so differs from an absent one.
    Put(out, static_cast<uint8_t>(list.size()));
    for (const T& element : list) Put(out, element);
}

template <class T>
void Put(std::string& out, const std::optional<T>& field) {
    Put(out, *field);
}

TrailerGroup ParseGroup(ByteReader& in, int currentLine) {
    TrailerGroup group;
    TrailerGroup::Byte line, column;
    uint8_t flags = kAnotherSection;
    ForEachField(group, line, column, [&](int, uint8_t bit, auto& field) {
        // A new flags byte is read only if the last one announced it; after that the flags stay 0
        // for the remaining sections. The bytes 20 01 set style 1 at column 0 of the current line.
        if (bit == kFirstFieldBit) flags = flags & kAnotherSection ? in.U8() : 0;
        if (flags & bit) Get(in, field);
    });
    group.line = line.value_or(currentLine);
    group.column = column.value_or(0);
    return group;
}

// `newLine` is the group's line when that is not the line of the group before.
void AppendGroup(std::string& out, const TrailerGroup& group, TrailerGroup::Byte newLine) {
    TrailerGroup::Byte column;
    if (group.column != 0) column = static_cast<uint8_t>(group.column);

    std::array<uint8_t, kSectionCount> flags{};
    ForEachField(group, newLine, column, [&](int section, uint8_t bit, const auto& field) {
        // For an optional this tests presence, not value, so a field that is present with the
        // value 0 is still stored.
        if (field) flags[section] |= bit;
    });
    // Runs from the back so that the bit reaches across empty sections. With fields in section 3
    // alone, sections 2, 1 and 0 each get a flags byte of 01; without those the reader would stop
    // early.
    for (int section = kSectionCount - 1; section > 0; --section)
        if (flags[section]) flags[section - 1] |= kAnotherSection;

    ForEachField(group, newLine, column, [&](int section, uint8_t bit, const auto& field) {
        if (bit == kFirstFieldBit && flags[section]) Put(out, flags[section]);
        if (field) Put(out, field);
    });
}

TrailerGroup::Byte LineByte(int line, int& currentLine) {
    if (std::exchange(currentLine, line) == line) return {};
    return static_cast<uint8_t>(line);
}

}  // namespace

bool ParseTrailerGroups(std::string_view bytes, std::vector<TrailerGroup>& groups) {
    int line = 0;
    for (ByteReader in(bytes); !in.AtEnd();) {
        TrailerGroup group = ParseGroup(in, line);
        // Lines may not go backwards. A group without a line byte takes the line of the one
        // before, or 0 if it is the first.
        if (!in.Ok() || group.line < line) return false;
        line = group.line;
        groups.push_back(std::move(group));
    }
    return true;
}

std::string FormatTrailerGroups(std::span<const TrailerGroup> groups) {
    std::string bytes;
    int line = 0;
    for (const TrailerGroup& group : groups) AppendGroup(bytes, group, LineByte(group.line, line));
    return bytes;
}

bool EditTrailerGroups(std::string& bytes, const std::function<void(TrailerGroup&)>& edit) {
    std::vector<TrailerGroup> groups;
    if (!ParseTrailerGroups(bytes, groups)) return false;
    // The edit must keep the groups' lines in order, or the new trailer will be refused when it is
    // next parsed.
    for (TrailerGroup& group : groups) edit(group);
    bytes = FormatTrailerGroups(groups);
    return true;
}

bool SplitRecordLines(std::string_view text, std::string_view groups, std::vector<RecordLine>& lines) {
    // The list may already hold lines of earlier records, while the groups count from the start of
    // this one.
    const size_t first = lines.size();
    for (;;) {
        const size_t end = FindRecordLine(text, 1);
        lines.push_back({std::string(text.substr(0, end))});
        // A line end at the very end of the text is followed by one more, empty line.
        if (end == text.size() || text[end] != kLineEnd) break;
        text.remove_prefix(end + 1);
    }

    std::vector<TrailerGroup> parsed;
    const bool sound = ParseTrailerGroups(groups, parsed);
    for (TrailerGroup& group : parsed) {
        // A replacement that took the record's last lines away may have left their groups behind.
        const size_t index = first + std::exchange(group.line, 0);
        if (index < lines.size()) lines[index].groups.push_back(std::move(group));
    }
    return sound;
}

bool RecordBuilder::Add(const RecordLine& line, size_t capacity) {
    if (lineCount == kMaxRecordLines) return false;
    const size_t oldGroups = groups.size();
    int currentLine = 0;
    for (const TrailerGroup& group : line.groups) AppendGroup(groups, group, LineByte(lineCount, currentLine));

    const size_t separator = lineCount > 0 ? 1 : 0;
    // The groups are encoded first because their length is not known before. On a refusal they are
    // cut off again, and the text has not been touched yet, so the builder is as it was.
    if (RecordBodyLength(text.size() + separator + line.text.size(), groups.size()) > capacity) {
        groups.resize(oldGroups);
        return false;
    }
    text.append(separator, kLineEnd).append(line.text);
    ++lineCount;
    return true;
}
