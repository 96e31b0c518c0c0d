/*
 * Turns lines into record text plus trailer groups and back, with both directions keeping the same
 * running state so that a group carries just the differences. Decode applies each group to state_:
 * a first group at column 0 sets the line's own format and the document settings, and the others
 * become runs. Encode mirrors this, writing a start group and then groups at the columns where
 * runs begin. Skipping or reordering lines breaks the differences that follow, and both sides must
 * alter state_ by the same steps.
 */
#include "store/lines/line_codec.h"

#include <algorithm>
#include <array>
#include <utility>

#include "store/lines/attribute_runs.h"
#include "store/lines/document_items.h"
#include "store/lines/record_text.h"

namespace {

// One layout byte holds both values, alignment in the low half and spacing in the high half:
// alignment value 2 with spacing value 3 is 0x32.
constexpr int kSpacingShift = 4;
constexpr uint8_t kAlignmentMask = 0x0F;

constexpr std::array<std::pair<uint8_t ParagraphFormat::*, StyleBit>, 4> kStyleFields{{
    {&ParagraphFormat::bold, kStyleBold},
    {&ParagraphFormat::italic, kStyleItalic},
    {&ParagraphFormat::underline, kStyleUnderline},
    {&ParagraphFormat::strikeout, kStyleStrikeout},
}};

using GroupByte = TrailerGroup::Byte TrailerGroup::*;

constexpr std::array<std::pair<uint8_t ParagraphFormat::*, GroupByte>, 3> kIndentFields{{
    {&ParagraphFormat::leftIndent, &TrailerGroup::leftIndent},
    {&ParagraphFormat::rightIndent, &TrailerGroup::rightIndent},
    {&ParagraphFormat::firstIndent, &TrailerGroup::firstIndent},
}};

constexpr std::array<std::pair<uint8_t PageMargins::*, GroupByte>, 4> kMarginFields{{
    {&PageMargins::left, &TrailerGroup::leftMargin},
    {&PageMargins::right, &TrailerGroup::rightMargin},
    {&PageMargins::top, &TrailerGroup::topMargin},
    {&PageMargins::bottom, &TrailerGroup::bottomMargin},
}};

// The byte holds the full set of styles, not a change, so SetStyles can clear what is missing from
// it. Plain text gives kStyleNone rather than 0.
uint8_t StyleByte(const ParagraphFormat& format) {
    uint8_t style = format.script == kSuperscript ? kStyleSuperscript
                    : format.script == kSubscript ? kStyleSubscript
                                                  : 0;
    for (const auto& [field, bit] : kStyleFields)
        if (format.*field) style |= bit;
    return style ? style : uint8_t{kStyleNone};
}

void SetStyles(ParagraphFormat& format, uint8_t style) {
    for (const auto& [field, bit] : kStyleFields) format.*field = (style & bit) != 0;
    format.script = style & kStyleSubscript ? kSubscript : style & kStyleSuperscript ? kSuperscript : kNoScript;
}

// The mark of a first line lasts for that line only, unless other flags came with it.
void PassFirstLineMark(ParagraphFormat& state) {
    // Both directions do this, so the next line's flags are compared with the same value they will
    // be read against.
    if (state.flags == kFormatsStored) state.flags = 0;
}

uint32_t AddressIn(const AddressTable& table, size_t slot) { return slot < table.size() ? table[slot] : 0; }

// A slot's index once the empty slots are gone; nothing for an empty one.
TrailerGroup::Byte StoredIndex(const AddressTable& table, size_t slot) {
    if (!AddressIn(table, slot)) return {};
    // For the table {0, 500, 0, 700}, slot 3 has two empty slots before it and becomes 1, which is
    // where StoredTable puts 700.
    return static_cast<uint8_t>(slot - std::count(table.begin(), table.begin() + slot, 0u));
}

std::optional<AddressTable> StoredTable(AddressTable table) {
    std::erase(table, 0u);
    if (table.empty()) return {};
    return table;
}

TrailerGroup::Text StoredString(std::string_view text) {
    if (text.empty()) return {};
    return TextToRecordText(text);
}

// Cuts a list that is too long, and tells whether it was.
template <class List>
bool Cut(List& list, size_t limit) {
    if (list.size() <= limit) return false;
    list.resize(limit);
    return true;
}

// A run of blanks never crosses a column at which something changes.
std::string EncodeRecordText(const LineView& line) {
    std::string text;
    text.reserve(line.text.size());
    size_t done = 0;
    for (const AttributeRun& run : line.runs) {
        // Runs must be in ascending order of column and lie within the text. Runs at 3 and 7 cut
        // ten characters into 0-3, 3-7 and 7-10; a second run at one column adds an empty piece.
        AppendLineText(text, line.text.substr(done, run.column - done));
        done = run.column;
    }
    AppendLineText(text, line.text.substr(done));
    return text;
}

}  // namespace

// ---- Decoding

WorkingLine LineDecoder::Decode(const RecordLine& stored) {
    WorkingLine line;
    line.text = RecordTextToText(stored.text);
    damaged_ |= Cut(line.text, kMaxLineLength);
    line.format = state_;

    for (const TrailerGroup& group : stored.groups) {
        const ParagraphFormat before = state_;
        TakeAttributes(group);
        // Comparing addresses picks out the first group itself; a second group at column 0 goes to
        // the other branch and gives runs instead of changing the line's format.
        if (&group == &stored.groups.front() && group.column == 0) {
            TakeDocumentSettings(group);
            TakeParagraphFormat(group, line);
            line.format = state_;
        } else {
            AppendAttributeChanges(line.runs, group.column, before, state_);
        }
        TakeItem(group, line);
    }
    line.tabs = tabs_;
    damaged_ |= NormalizeRuns(line) > kMaxRuns;
    PassFirstLineMark(state_);
    return line;
}

void LineDecoder::TakeDocumentSettings(const TrailerGroup& group) {
    for (const auto& [margin, field] : kMarginFields)
        if (group.*field) settings_.margins.*margin = *(group.*field);
    if (group.landscape) settings_.landscape = *group.landscape != 0;
    if (group.pageHeader) settings_.pageHeader = RecordTextToText(*group.pageHeader);
    if (group.pageFooter) settings_.pageFooter = RecordTextToText(*group.pageFooter);
    if (group.pictures) settings_.pictures = *group.pictures;
    if (group.objects) settings_.objects = *group.objects;
}

void LineDecoder::TakeParagraphFormat(const TrailerGroup& group, WorkingLine& line) {
    for (const auto& [indent, field] : kIndentFields)
        if (group.*field) state_.*indent = *(group.*field);
    const uint8_t layout = group.layout.value_or(0);
    // A zero half means unchanged: 0x20 sets spacing value 2 and leaves the alignment.
    if (layout & kAlignmentMask) state_.alignment = static_cast<Alignment>(layout & kAlignmentMask);
    if (layout >> kSpacingShift) state_.spacing = static_cast<LineSpacing>(layout >> kSpacingShift);
    if (group.flags) {
        state_.flags = *group.flags;
        formatsStored_ |= (*group.flags & kFormatsStored) != 0;
    }
    if (group.tabs) {
        tabs_ = *group.tabs;
        damaged_ |= Cut(tabs_, kMaxTabStops);
    }
    // The bookmark belongs to this line alone and is not carried on to the next, unlike the tabs.
    if (group.bookmark) {
        line.bookmark = RecordTextToText(*group.bookmark);
        damaged_ |= Cut(line.bookmark, kMaxLineLength);
    }
}

void LineDecoder::TakeAttributes(const TrailerGroup& group) {
    if (group.style) SetStyles(state_, *group.style);
    if (group.font) {
        const std::optional<int> font = fonts_(*group.font);
        // An index that is not in the table leaves the font in force as it was.
        if (font) state_.font = static_cast<uint8_t>(*font);
        else damaged_ = true;
    }
    if (group.size) state_.size = std::min<uint8_t>(*group.size, kMaxPointSize);
    if (group.color) state_.color = *group.color;
    if (group.background) state_.background = *group.background;
    if (group.link) state_.link = NewLinkSlot(*group.link);
    if (group.linkEnds) state_.link = 0;
}

void LineDecoder::TakeItem(const TrailerGroup& group, WorkingLine& line) {
    AttributeRun item{static_cast<uint8_t>(group.column)};
    // One item is taken per group, a tab before a picture before an object. A picture or object is
    // left out when its address is 0 or its index lies past the table.
    if (group.tab) item = {item.column, RunCode::kTab, *group.tab};
    else if (group.picture && AddressIn(settings_.pictures, *group.picture))
        item = {item.column, RunCode::kPicture, *group.picture};
    else if (group.object && AddressIn(settings_.objects, *group.object))
        item = {item.column, RunCode::kObject, *group.object};
    if (!IsItem(item.code) || group.column >= kMaxLineLength) return;

    // The item's blank is missing when a replacement has trimmed the line.
    if (group.column >= line.Length()) line.text.resize(group.column + 1, ' ');
    line.text[group.column] = item.code == RunCode::kTab ? '\t' : kItemAnchor;
    line.runs.push_back(item);
}

// Slot 0 is set aside to mean no link, so the first address goes to slot 1 and the next to slot 2,
// even if it is the same address. Once slot kLastItemSlot is taken, further links get 0 and their
// text has none.
uint8_t LineDecoder::NewLinkSlot(uint32_t address) {
    AddressTable& links = settings_.links;
    if (links.empty()) links.push_back(0);
    if (links.size() > kLastItemSlot) return 0;
    links.push_back(address);
    return static_cast<uint8_t>(links.size() - 1);
}

// ---- Encoding

RecordLine LineEncoder::Encode(const LineView& line) {
    RecordLine stored{EncodeRecordText(line)};
    std::vector<TrailerGroup>& groups = stored.groups;
    groups.push_back(EncodeAttributeGroup(line));

    for (const AttributeRun& run : line.runs) {
        // An item's end has no field of its own; PutRun would fall to its default case and store a
        // style byte.
        if (run.code == RunCode::kItemEnd) continue;
        // The start group takes an item of column 0, unless attributes come before it.
        const bool needsOwnGroup = groups.size() == 1 && IsAttribute(run.code);
        // Attributes put into the start group would be decoded as the line's format, not as a run
        // at column 0.
        if (needsOwnGroup || run.column != groups.back().column) groups.push_back({.column = run.column});
        PutRun(run, groups.back());
    }

    // An empty start group is only needed to keep a second group of column 0 from being taken for it.
    const bool keepStart = groups.size() > 1 && groups[1].column == 0 && !groups[1].IsEmpty();
    // keepStart counts as 0 or 1, so the search begins after the start group when that must stay.
    // A group is empty when, say, its picture's slot is.
    groups.erase(std::remove_if(groups.begin() + keepStart, groups.end(), std::mem_fn(&TrailerGroup::IsEmpty)),
                 groups.end());
    return stored;
}

TrailerGroup LineEncoder::EncodeAttributeGroup(const LineView& line) {
    TrailerGroup group;
    if (std::exchange(first_, false)) EncodeAttributeFlags(group);
    PutParagraphFormat(line, group);

    ParagraphFormat start = line.format;
    if (!AddressIn(settings_.links, start.link)) start.link = 0;
    // A link that began or ended inside the line before is stored again.
    if (std::exchange(startLink_, start.link) != start.link) PutRun({0, RunCode::kLink, start.link}, group);
    for (const RunCode code : kAttributeCodes) {
        const auto field = AttributeField(code);
        if (start.*field != state_.*field) PutRun({0, code, start.*field}, group);
    }
    return group;
}

void LineEncoder::EncodeAttributeFlags(TrailerGroup& group) const {
    for (const auto& [margin, field] : kMarginFields)
        if (settings_.margins.*margin != kUnstoredMargins.*margin) group.*field = settings_.margins.*margin;
    if (settings_.landscape) group.landscape = 1;
    group.pageHeader = StoredString(settings_.pageHeader);
    group.pageFooter = StoredString(settings_.pageFooter);
    group.pictures = StoredTable(settings_.pictures);
    group.objects = StoredTable(settings_.objects);
}

void LineEncoder::PutParagraphFormat(const LineView& line, TrailerGroup& group) {
    const ParagraphFormat& format = line.format;
    // std::exchange takes the new value into state_ and yields the old one, so a difference is
    // stored once and then counts as known. Alignment, spacing and flags work the same way.
    for (const auto& [indent, field] : kIndentFields)
        if (std::exchange(state_.*indent, format.*indent) != format.*indent) group.*field = format.*indent;

    // A spacing of 0 would be read as "unchanged".
    const LineSpacing spacing = format.spacing == LineSpacing::kNone ? LineSpacing::kSingle : format.spacing;
    int layout = 0;
    if (std::exchange(state_.alignment, format.alignment) != format.alignment)
        layout |= static_cast<int>(format.alignment);
    if (std::exchange(state_.spacing, spacing) != spacing) layout |= static_cast<int>(spacing) << kSpacingShift;
    if (layout) group.layout = static_cast<uint8_t>(layout);

    // A computed page break is masked before the comparison, so it is neither stored nor seen as a
    // change.
    const uint8_t flags = format.flags & ~kComputedPageBreak;
    if (std::exchange(state_.flags, flags) != flags) group.flags = flags;
    PassFirstLineMark(state_);

    if (!std::ranges::equal(line.tabs, tabs_)) {
        tabs_.assign(line.tabs.begin(), line.tabs.end());
        // Set even when the new list is empty, since a missing field would leave the old tab stops
        // in force.
        group.tabs = tabs_;
    }
    group.bookmark = StoredString(line.bookmark);
}

void LineEncoder::PutRun(const AttributeRun& run, TrailerGroup& group) {
    // The state must change before the switch, because a style run stores StyleByte(state_). Bold
    // then italic at one column first writes bold, then overwrites it with both.
    if (IsAttribute(run.code)) state_.*AttributeField(run.code) = run.value;
    switch (run.code) {
        case RunCode::kFont: group.font = static_cast<uint8_t>(fonts_(run.value)); break;
        case RunCode::kSize: group.size = run.value; break;
        case RunCode::kColor: group.color = run.value; break;
        case RunCode::kBackground: group.background = run.value; break;
        case RunCode::kTab: group.tab = run.value; break;
        case RunCode::kPicture: group.picture = StoredIndex(settings_.pictures, run.value); break;
        case RunCode::kObject: group.object = StoredIndex(settings_.objects, run.value); break;
        case RunCode::kLink:
            // A link whose slot is empty is stored as the end of a link, and the state goes back
            // to 0 to match what the decoder will hold.
            if (const uint32_t address = AddressIn(settings_.links, run.value)) group.link = address;
            else state_.link = 0;
            group.linkEnds = !group.link;
            break;
        default: group.style = StyleByte(state_);
    }
}
