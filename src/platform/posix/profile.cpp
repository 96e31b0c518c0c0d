/*
 * Reads and changes settings files as lists of lines, so that comments, blank lines and anything
 * unrecognised stay in place when a key is set. The public functions go through WithProfile, which
 * completes the path, loads a Profile, hands it to the caller's lambda and saves it if a line
 * changed. While a ProfileBatch lives, loaded profiles stay in batchedProfiles instead, so later
 * calls see earlier changes, and the outermost batch writes them when it ends.
 */
#include "platform/profile.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include "base/text.h"
#include "platform/file.h"
#include "platform/system.h"

namespace {

std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (!line.starts_with('[')) return {};
    // Text behind the bracket is ignored: "[Main] x" gives "Main". Without a "]", npos - 1 still
    // reaches past the end, so "[Main" gives "Main" too.
    return Trim(line.substr(1, line.find(']') - 1));
}

bool HasKey(std::string_view line, std::string_view key) {
    const size_t equals = line.find('=');
    return equals != line.npos && EqualsIgnoringCase(Trim(line.substr(0, equals)), Trim(key));
}

// A line end in a name or value would start a line of its own.
std::string OnOneLine(std::string text) {
    std::ranges::replace_if(
        text, [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return text;
}

// The lines of one settings file.
class Profile {
  public:
    // Nothing when the file is there but cannot be read: writing it then would lose what it holds.
    static std::optional<Profile> Load(const Path& path) {
        constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
        const auto bytes = ReadWholeFile(path);
        // A missing file counts as an empty profile, so the first write can create it.
        if (!bytes) return LastFileError() == FileError::kNotFound ? std::optional(Profile()) : std::nullopt;
        // The mark has to go, or a "[section]" on the first line would not start with its bracket.
        const std::string text = bytes->substr(bytes->starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
        Profile profile;
        if (Contains(text, "\r\n")) profile.lineEnd_ = "\r\n";
        profile.lines_ = Split(ReplaceAll(text, "\r\n", "\n"), '\n');
        // The last line's own end leaves an empty piece, which SaveIfChanged would turn into an
        // extra blank line.
        if (profile.lines_.back().empty()) profile.lines_.pop_back();
        return profile;
    }

    bool SaveIfChanged(const Path& path) const {
        if (!changed_) return true;
        std::string bytes;
        for (const std::string& line : lines_) bytes.append(line).append(lineEnd_);
        return WriteWholeFile(path, bytes);
    }

    std::optional<std::string> Get(std::string_view section, std::string_view key) {
        const Line line = FindKey(section, key);
        if (line == lines_.end()) return {};
        return line->substr(line->find('=') + 1);
    }

    void Set(std::string_view section, std::string_view key, std::string_view value) {
        // A missing key compares unequal even to an empty value, so "key=" is still added.
        if (Get(section, key) == value) return;
        changed_ = true;
        const std::string entry = OnOneLine(fmt::format("{}={}", Trim(key), value));
        if (const Line line = FindKey(section, key); line != lines_.end()) {
            *line = entry;
            return;
        }
        if (FindSection(section) == lines_.end()) AddSection(section);
        // AddSection may have moved the lines, so the section is looked up again. Stepping back
        // over blank lines stops at the header at the latest and puts the entry after the last
        // filled line: with "[a]", "x=1", "", "[b]" it goes in front of the blank.
        Line end = SectionEnd(FindSection(section));
        while (Trim(end[-1]).empty()) --end;
        lines_.insert(end, entry);
    }

    void DeleteKey(std::string_view section, std::string_view key) {
        // Erasing invalidates iterators, so each round searches afresh. This also removes repeated
        // keys, but only in the first section of that name.
        for (Line line; (line = FindKey(section, key)) != lines_.end(); changed_ = true) lines_.erase(line);
    }

    void DeleteSection(std::string_view section) {
        // Takes every section of that name, each with its comments and blank lines up to the next
        // header.
        for (Line head; (head = FindSection(section)) != lines_.end(); changed_ = true) {
            lines_.erase(head, SectionEnd(head));
        }
    }

  private:
    using Line = std::vector<std::string>::iterator;

    Line FindSection(std::string_view section) {
        return std::ranges::find_if(lines_, [&](const std::string& line) {
            const auto name = SectionName(line);
            return name && EqualsIgnoringCase(*name, Trim(section));
        });
    }

    Line SectionEnd(Line head) {
        return std::find_if(head + 1, lines_.end(), [](const std::string& line) { return SectionName(line); });
    }

    Line FindKey(std::string_view section, std::string_view key) {
        const Line head = FindSection(section);
        if (head == lines_.end()) return head;
        const Line end = SectionEnd(head);
        const Line found = std::find_if(head + 1, end, [&](const std::string& line) { return HasKey(line, key); });
        // A miss is reported as lines_.end(), not as the section's end, since that is what the
        // callers compare with.
        return found == end ? lines_.end() : found;
    }

    void AddSection(std::string_view section) {
        if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
        lines_.push_back(OnOneLine(fmt::format("[{}]", Trim(section))));
    }

    std::vector<std::string> lines_;
    std::string_view lineEnd_ = "\n";
    bool changed_ = false;
};

int batchDepth = 0;
// Keyed by the completed path. An entry stays empty after a failed load, and the next use tries
// again.
std::map<Path, std::optional<Profile>> batchedProfiles;

// Runs `use` on the file's lines and saves what it changed, now or at the end of the batch.
bool WithProfile(const Path& file, const std::function<void(Profile&)>& use) {
    const Path path = file.has_parent_path() ? file : SettingsDirectory() / file;
    std::optional<Profile> single;
    std::optional<Profile>& profile = batchDepth > 0 ? batchedProfiles[path] : single;
    if (!profile) profile = Profile::Load(path);
    if (!profile) return false;
    use(*profile);
    // In a batch, true means only that the change is held in memory.
    return batchDepth > 0 || profile->SaveIfChanged(path);
}

}  // namespace

std::string GetProfileString(const Path& file, std::string_view section, std::string_view key,
                             std::string_view fallback) {
    std::optional<std::string> value;
    WithProfile(file, [&](Profile& profile) { value = profile.Get(section, key); });
    return value.value_or(std::string(fallback));
}

int GetProfileInt(const Path& file, std::string_view section, std::string_view key, int fallback) {
    const std::string value = GetProfileString(file, section, key);
    // A blank value counts as none here, while GetProfileString returns it as it stands.
    return Trim(value).empty() ? fallback : LeadingInt(value);
}

bool WriteProfileString(const Path& file, std::string_view section, std::string_view key, std::string_view value) {
    return WithProfile(file, [&](Profile& profile) { profile.Set(section, key, value); });
}

bool WriteProfileInt(const Path& file, std::string_view section, std::string_view key, int value) {
    return WriteProfileString(file, section, key, std::to_string(value));
}

bool DeleteProfileKey(const Path& file, std::string_view section, std::string_view key) {
    return WithProfile(file, [&](Profile& profile) { profile.DeleteKey(section, key); });
}

bool DeleteProfileSection(const Path& file, std::string_view section) {
    return WithProfile(file, [&](Profile& profile) { profile.DeleteSection(section); });
}

ProfileBatch::ProfileBatch() { ++batchDepth; }

ProfileBatch::~ProfileBatch() {
    if (--batchDepth > 0) return;
    // The map is emptied first, so the next batch reads the files anew.
    for (const auto& [path, profile] : std::exchange(batchedProfiles, {})) {
        if (profile) profile->SaveIfChanged(path);
    }
}
