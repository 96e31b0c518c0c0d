/*
 * Builds one line at a time from characters, tabs, anchored items and links, and writes it into
 * the document when it is full or its paragraph ends. Whatever is appended passes through MakeRoom
 * first, which breaks a full line and records the attributes that have changed. A line is then
 * finished in a fixed order: CommitLine, OpenNextLine, StartLine. The derived class decides
 * whether the next line is in this document, in a new one or nowhere. With field_ set, the text
 * stays in a single line, and stopped_ ends the input for good.
 */
#include "transfer/import/line_builder.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "editor/input/line_edits.h"
#include "editor/links/bookmarks.h"
#include "editor/view/line_layout.h"
#include "platform/dialog.h"
#include "shell/settings.h"
#include "store/lines/attribute_runs.h"
#include "store/lines/line_store.h"
#include "store/lines/stored_items.h"

namespace {

constexpr int kMaxBuiltLength = kMaxLineLength - 1;
// Kept free by MakeRoom before a tab, picture or object goes in, so that its own runs still fit
// within the limit.
constexpr int kItemRuns = 2;
constexpr std::string_view kWordGaps = " \t";

void CopyAttributes(const ParagraphFormat& from, ParagraphFormat& to) {
    for (const RunCode code : kAttributeCodes) to.*AttributeField(code) = from.*AttributeField(code);
}

// Whether the line names anything in its document's tables.
bool UsesSlots(const WorkingLine& line) {
    return line.format.link != 0 || Contains(line.text, kItemAnchor) ||
           std::ranges::count(line.runs, RunCode::kLink, &AttributeRun::code) > 0;
}

}  // namespace

void LineBuilder::SetAttributes(const ParagraphFormat& format) {
    // The link is a slot in the document's table, managed by BeginLink and MakeRoom, so a change
    // of format must not overwrite it.
    const uint8_t link = attributes_.link;
    CopyAttributes(format, attributes_);
    attributes_.link = link;
}

void LineBuilder::SetLayout(const ParagraphLayout& layout) {
    if (layoutFixed_) return;
    layout_ = layout;
    // While the layout is held, the new one is only remembered, and takes effect in the next
    // paragraph.
    if (!layoutHeld_) ApplyLayout(layout_, line_);
}

void LineBuilder::AddCharacter(char character) {
    // In a field a tab is no item but falls under the rule below and becomes a blank.
    const bool tab = character == '\t' && !field_;
    if (character < ' ' && !tab) character = ' ';
    const int width = fWordWrap ? MeasureRtfChar(tab ? ' ' : character) : 0;
    if (!MakeRoom(width, tab ? kItemRuns : 0)) return;
    Append(character);
    width_ += width;
    if (!tab) return;
    AddItemRuns(line_, line_.Length() - 1, RunCode::kTab, kTabItemValue);
    // The width added above was that of a blank; a tab's real width depends on where it stands, so
    // the line is measured again.
    MeasureLine();
}

void LineBuilder::AddText(std::string_view text) {
    for (size_t at = 0; at < text.size() && !stopped_; ++at) {
        const std::string_view rest = text.substr(at);
        // A pair counts as one line end: "a\r\n\r\nb" ends two paragraphs, not four. After the
        // skip, the second character of the pair is still CR or LF and ends the paragraph.
        if (rest.starts_with("\r\n") || rest.starts_with("\n\r")) ++at;
        if (text[at] == '\r' || text[at] == '\n') EndParagraph();
        else AddCharacter(text[at]);
    }
}

template <class Table, class Item>
void LineBuilder::AddItem(RunCode code, Table& table, const Item& item) {
    // Room comes first, since making it may begin a new document with new tables.
    if (doc.fReportDesign || !MakeRoom(0, kItemRuns)) return;
    const std::optional<int> slot = table->Add(item);
    // The slot comes before the anchor, so an item that the table refuses leaves no anchor behind.
    if (!slot) return;
    Append(kItemAnchor);
    AddItemRuns(line_, line_.Length() - 1, code, *slot);
    MeasureLine();
}

void LineBuilder::AddPicture(const PictureEntry& picture) { AddItem(RunCode::kPicture, doc.pictures, picture); }

void LineBuilder::AddObject(OleObjectRecord object) {
    object.name = MakeOleObjectName();
    AddItem(RunCode::kObject, doc.objects, object);
}

void LineBuilder::EndParagraph() {
    if (field_) return AddCharacter(' ');
    if (!MayBeginLine()) return;
    CommitLine();
    layoutHeld_ = false;
    // Opened before the new line is built, because a new document clears the link slot that
    // NewParagraphLine would copy.
    const int index = OpenNextLine();
    StartLine(index, NewParagraphLine());
}

void LineBuilder::AddPageBreak() {
    if (field_) return AddCharacter(' ');
    if (stopped_) return;
    if (line_.text.empty()) {
        // Nothing has been written on this line yet, so the break belongs to the one before. On
        // the first line of a document it is dropped.
        if (index_ > 0) SetLineFlag(index_ - 1, kHardPageBreak);
    } else {
        line_.format.flags |= kHardPageBreak;
        // The line is not ended at once: the next character does that in MakeRoom, or the end of
        // the paragraph does, so a break at the end of the text adds no empty line.
        pageEnded_ = true;
    }
}

// Only remembers the link. MakeRoom enters it in the document's table at the first character, so a
// link without text takes no slot.
void LineBuilder::BeginLink(const LinkRecord& link) {
    link_ = link;
    ForgetLinkSlot();
}

void LineBuilder::EndLink() {
    link_.reset();
    ForgetLinkSlot();
}

void LineBuilder::ForgetLinkSlot() { attributes_.link = 0; }

void LineBuilder::SetBookmark(std::string_view name) {
    // The first bookmark of a line wins, and a name that is already taken is left out.
    if (name.empty() || !line_.bookmark.empty() || IsBookmarkNameTaken(name)) return;
    line_.bookmark = name;
    bookmarkColumn_ = line_.Length();
}

bool LineBuilder::IsBookmarkNameTaken(std::string_view name) const {
    // While restoring, only the document's other lines count; otherwise the stored copy of this
    // line and the rest of the file are searched too.
    if (restoring_) return IsBookmarkOnOtherLine(name);
    return EqualsIgnoringCase(ViewLine(index_).bookmark, name) || IsBookmarkOnOtherLine(name) || FileHasBookmark(name);
}

bool LineBuilder::IsBookmarkOnOtherLine(std::string_view name) const {
    for (int index = 0; index <= doc.wLastLine; ++index)
        if (index != index_ && EqualsIgnoringCase(ViewLine(index).bookmark, name)) return true;
    return false;
}

void LineBuilder::StartLine(int index, WorkingLine line) {
    index_ = index;
    line_ = std::move(line);
    // Text carried over from a broken line brings its attributes along; taking them from its end
    // keeps ApplyCharState from writing them a second time.
    written_ = FormatAt(line_, line_.Length());
    continued_ = IsContinuationLine(index);
    pageEnded_ = false;
    bookmarkColumn_ = 0;
    MeasureLine();
}

WorkingLine LineBuilder::NewParagraphLine() const {
    WorkingLine line;
    CopyAttributes(attributes_, line.format);
    ApplyLayout(layout_, line);
    return line;
}

void LineBuilder::CommitLine() {
    // An empty line has the look of what would be typed into it, and no link, which would have nothing to show.
    if (line_.text.empty()) {
        CopyAttributes(attributes_, line_.format);
        line_.format.link = 0;
    }
    NormalizeRuns(line_);
    line_.height = 0;
    ReplaceLine(index_, line_);
}

WorkingLine LineBuilder::SplitOffRest(int column) {
    WorkingLine rest = TailOf(line_, column);
    line_ = HeadOf(line_, column);
    return rest;
}

int LineBuilder::MeasureRtfChar(char character) {
    const FontKey key{
        attributes_.font,           attributes_.size,           attributes_.bold != 0,          attributes_.italic != 0,
        attributes_.underline != 0, attributes_.strikeout != 0, attributes_.script != kNoScript};
    // The font is looked up only when the attributes have changed, so most characters cost just a
    // comparison and a table read.
    if (!font_ || key != fontKey_) {
        fontKey_ = key;
        font_ = FindCachedFont(key);
    }
    return font_.Metrics().widths[character];
}

// Readies the line for one more column, in the attributes in force. False when that column is to be left out.
bool LineBuilder::MakeRoom(int width, int itemRuns) {
    // The first character after a page break goes on a new line. The old line is marked as wrapped
    // only if it ends in a blank.
    if (pageEnded_) BreakImportLine(line_.Length(), line_.text.ends_with(' '));
    // Repeated because the text carried over may itself leave too little room. It ends at the
    // latest with a line of one character, which HasRoom accepts.
    while (!stopped_ && !field_ && !HasRoom(width, itemRuns))
        BreakImportLine(fWordWrap ? FindBreakColumn() : line_.Length(), fWordWrap);
    if (stopped_) return false;

    // Done after the breaks, since one of them may have begun a new document, whose table does not
    // hold the link yet.
    if (link_ && attributes_.link == 0) attributes_.link = doc.links->Add(*link_).value_or(0);
    // A link that got no slot is given up, so that it is not tried again at every character; its
    // text comes in plain.
    if (attributes_.link == 0) link_.reset();
    // A field cannot go on in a new line, so its text gives up its formatting instead.
    if (field_ && std::ssize(line_.runs) + CountChangedAttributes() + itemRuns > field_->runs) return itemRuns == 0;
    ApplyCharState();
    return true;
}

bool LineBuilder::HasRoom(int width, int itemRuns) const {
    // Accepted whatever the width, or a character wider than the line would be moved on for ever.
    if (line_.Length() <= 1) return true;
    // A link still without a slot will cost one run that the count of changed attributes cannot
    // see yet. Two changed attributes, such a link and a tab need 2 + 1 + 2 = 5 free runs.
    const int linkRuns = link_ && attributes_.link == 0 ? 1 : 0;
    return line_.Length() < kMaxBuiltLength &&
           std::ssize(line_.runs) + CountChangedAttributes() + linkRuns + itemRuns <= kMaxRuns &&
           (!fWordWrap || width_ + width <= GetAvailableWidth(line_, continued_));
}

int LineBuilder::CountChangedAttributes() const {
    return std::ranges::count_if(kAttributeCodes, [this](RunCode code) {
        return attributes_.*AttributeField(code) != written_.*AttributeField(code);
    });
}

void LineBuilder::ApplyCharState() {
    for (const RunCode code : kAttributeCodes) {
        const auto field = AttributeField(code);
        const uint8_t value = attributes_.*field;
        // Brings written_ up to date and passes over attributes that already have the value in
        // force.
        if (std::exchange(written_.*field, value) == value) continue;
        // Bold switched on before the first character goes into the line's own format; switched on
        // after "abc", it becomes a run at column 3.
        if (line_.text.empty()) line_.format.*field = value;
        else line_.runs.push_back({static_cast<uint8_t>(line_.Length()), code, value});
    }
}

void LineBuilder::Append(char character) {
    line_.text += character;
    // Counts down what the field may still take; the last character allowed is kept and stops the
    // builder.
    if (field_ && --field_->characters == 0) stopped_ = true;
}

void LineBuilder::MeasureLine() {
    width_ = fWordWrap ? GetColumnX(line_, 0, line_.Length(), GetLineStartX(line_, continued_)) : 0;
}

// Where the last word begins; a line of one word gives up its last character.
int LineBuilder::FindBreakColumn() const {
    // Pictures, objects and links are slots in this document's tables and would mean nothing in
    // another, so such a line stays whole.
    if (WhereIsNextLine() == NextLine::kInNewDocument && UsesSlots(line_)) return line_.Length();
    // Needs two characters at least, which HasRoom ensures by never refusing a shorter line. "one
    // two" has its gap at 3 and breaks at column 4, so "two" moves on.
    const size_t gap = line_.text.find_last_of(kWordGaps, line_.text.size() - 2);
    if (gap != std::string::npos) return gap + 1;
    // "abcdef" breaks at column 5 and passes on its "f"; "abcdef " breaks at 7 and passes on
    // nothing.
    return Contains(kWordGaps, line_.text.back()) ? line_.Length() : line_.Length() - 1;
}

// Continues on a new line, which begins with the text from the column on.
void LineBuilder::BreakImportLine(int column, bool soft) {
    if (!MayBeginLine()) return;
    // Asked now, because opening the next line changes the answer.
    const bool sameDocument = WhereIsNextLine() == NextLine::kHere;
    WorkingLine rest = SplitOffRest(column);
    // A bookmark goes with the text it marks: with a break at column 4, one at 5 moves on and one
    // at 3 stays.
    if (bookmarkColumn_ >= column) rest.bookmark = std::exchange(line_.bookmark, {});
    if (!sameDocument) rest.format.link = 0;
    if (soft && sameDocument) line_.format.flags |= kSoftWrap;
    // Must come before the next line is opened, since that may store the document as it stands.
    CommitLine();
    const int index = OpenNextLine();
    StartLine(index, std::move(rest));
}

bool LineBuilder::MayBeginLine() {
    // Testing stopped_ first means one beep, however much text still arrives.
    if (!stopped_ && WhereIsNextLine() == NextLine::kNowhere) {
        MessageBeep();
        stopped_ = true;
    }
    return !stopped_;
}
