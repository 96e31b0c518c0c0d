/*
 * Reads the installation script into a SetupInf and judges whether it can be used. ParseSetupInf
 * goes through the text line by line; a header selects a row of kSections, whose split function
 * cuts up the lines that follow and whose store function files the fields. Parsing reports no
 * errors, so IsUsable has to be asked before names from the result are used as paths.
 */
#include "setup/installer/setup_inf.h"

#include <algorithm>

#include "base/bytes.h"
#include "base/text.h"

namespace {

using Fields = std::vector<std::string>;

// A text that does not begin with a digit, such as "-5" or an empty one, gives 0, so a minus sign
// cannot reach the unsigned sizes.
int ParseDecimal(std::string_view text) { return !text.empty() && IsDigit(text.front()) ? LeadingInt(text) : 0; }

// The two sides of the first separator; nothing when there is none.
Fields SplitOnce(std::string_view line, char separator) {
    const size_t at = line.find(separator);
    if (at == line.npos) return {};
    // Later separators stay in the second part: "a=b=c" gives "a" and "b=c".
    return {std::string(Trim(line.substr(0, at))), std::string(Trim(line.substr(at + 1)))};
}

Fields KeyAndValue(std::string_view line) { return SplitOnce(line, '='); }

Fields CommaFields(std::string_view line) {
    Fields fields = Split(line, ',');
    for (std::string& field : fields) field = std::string(Trim(field));
    return fields;
}

void StoreApplicationKey(SetupInf& script, const Fields& fields) {
    const std::string &key = fields[0], &value = fields[1];
    if (EqualsIgnoringCase(key, "AppName")) script.appName = value;
    if (EqualsIgnoringCase(key, "DefDir")) script.defaultDirectory = value;
    if (EqualsIgnoringCase(key, "SpaceNeeded")) script.kilobytesNeeded = ParseDecimal(value);
    // "KAVREL.GRP, Kavrel" gives the group's file and its name; without a comma both stay as they
    // were.
    if (const Fields group = SplitOnce(value, ','); EqualsIgnoringCase(key, "DefPMGroup") && !group.empty()) {
        script.groupFile = group[0];
        script.groupName = group[1];
    }
}

// emplace keeps the first entry when a number is listed twice; the same holds for directories.
void StoreDisk(SetupInf& script, const Fields& fields) { script.disks.emplace(ParseDecimal(fields[0]), fields[1]); }

void StoreDirectory(SetupInf& script, const Fields& fields) {
    script.directories.emplace(ParseDecimal(fields[0]), ReplaceAll(fields[1], "\\", "/"));
}

// The order is that of the fields on a line; the last name is their count, which kSections
// demands.
enum FileField { kDescription, kName, kDirectory, kDisk, kSize, kCompressed, kFileFields };

void StoreFile(SetupInf& script, const Fields& fields) {
    script.files.push_back({.description = fields[kDescription],
                            .name = fields[kName],
                            .directory = ParseDecimal(fields[kDirectory]),
                            .disk = ParseDecimal(fields[kDisk]),
                            .size = static_cast<uint64_t>(ParseDecimal(fields[kSize])),
                            .compressed = StartsWithIgnoringCase(fields[kCompressed], "Y")});
}

enum ItemField { kItemFile, kItemDescription, kIconFile, kIconIndex, kItemFields };

void StoreItem(SetupInf& script, const Fields& given) {
    Fields fields = given;
    // An item with two fields gets an empty icon file and icon index 0; fields beyond the fourth
    // are dropped.
    fields.resize(kItemFields);
    script.items.push_back(
        {fields[kItemFile], fields[kItemDescription], fields[kIconFile], ParseDecimal(fields[kIconIndex])});
}

struct Section {
    std::string_view header;
    Fields (*split)(std::string_view line);
    // store is called only with at least this many fields, so it can index them without a check.
    // KeyAndValue gives none for a line without "=".
    size_t fieldsNeeded;
    void (*store)(SetupInf&, const Fields&);
};

constexpr Section kSections[] = {
    {"[Application]", KeyAndValue, 2, StoreApplicationKey},
    {"[Disks]", KeyAndValue, 2, StoreDisk},
    {"[Dirs]", KeyAndValue, 2, StoreDirectory},
    {"[Files]", CommaFields, kFileFields, StoreFile},
    {"[PM Info]", CommaFields, 2, StoreItem},
};

const Section* FindSection(std::string_view header) {
    const auto* found =
        std::ranges::find_if(kSections, [&](const Section& known) { return EqualsIgnoringCase(known.header, header); });
    return found == std::end(kSections) ? nullptr : found;
}

}  // namespace

SetupInf ParseSetupInf(std::string_view text) {
    SetupInf script;
    const Section* section = nullptr;
    for (const std::string& rawLine : Split(ReplaceAll(UpToNul(text), "\r", ""), '\n')) {
        const std::string_view line = Trim(rawLine);
        if (EqualsIgnoringCase(line, "[End]")) break;
        if (line.starts_with('[')) {
            // An unknown header gives null, and its lines are skipped up to the next known one.
            section = FindSection(line);
        } else if (section && !line.starts_with(';')) {
            if (const Fields fields = section->split(line); fields.size() >= section->fieldsNeeded)
                section->store(script, fields);
        }
    }
    return script;
}

uint64_t SetupInf::TotalSize() const {
    uint64_t total = 0;
    for (const InfFile& file : files) total += file.size;
    return total;
}

std::string SetupInf::DiskLabel(const InfFile& file) const {
    return disks.contains(file.disk) ? disks.at(file.disk) : "";
}

bool SetupInf::IsUsable() const {
    const auto isGoodDirectory = [](const auto& entry) { return StaysInside(entry.second); };
    const auto isGoodFile = [&](const InfFile& file) {
        return directories.contains(file.directory) && StaysInside(file.name);
    };
    // The group file has to be a plain name, though it may be empty.
    return !files.empty() && std::ranges::all_of(directories, isGoodDirectory) &&
           std::ranges::all_of(files, isGoodFile) && !Contains(groupFile, '/');
}

bool StaysInside(const Path& name) {
    // Compares whole components: "a/../b" is refused although it would end up inside, while "..a"
    // passes.
    return !name.empty() && name.is_relative() && std::find(name.begin(), name.end(), "..") == name.end();
}
