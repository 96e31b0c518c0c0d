/*
 * Writes a span of the document's lines as RTF text. WriteRtfRange hands the lines to a
 * RangeWriter in ascending order, and each one appends its layout, attributes, characters, items
 * and line end to one string. The writer remembers the layout, the character format and the link
 * that it said last, so lines must not be skipped or reordered. Finish closes a link still open
 * and moves the string out, which makes it the last call.
 */
#include <fmt/format.h>

#include <algorithm>

#include "meter/meter.h"
#include "platform/controls.h"
#include "shell/bars/status_line.h"
#include "shell/settings.h"
#include "store/lines/attribute_runs.h"
#include "store/lines/line_store.h"
#include "transfer/paragraph_layout.h"
#include "transfer/rtf/control_words.h"
#include "transfer/rtf/export_rtf.h"
#include "transfer/rtf/group_writer.h"
#include "transfer/strings.h"
#include "transfer/transfer_state.h"

namespace {

using rtf::kTwipsPerUnit;

constexpr size_t kOutputWidth = 80;
constexpr int kLinesPerProgressStep = 10;

// Comes without the blank that ends a control word, so the callers add it. Any other spacing gives
// no word.
std::string SpacingWord(LineSpacing spacing) {
    switch (spacing) {
        case LineSpacing::kSingle: return fmt::format("\\sl{}", rtf::kSingleSpacing);
        case LineSpacing::kOneAndAHalf: return fmt::format("\\sl{}", rtf::kOneAndAHalfSpacing);
        case LineSpacing::kDouble: return fmt::format("\\sl{}", rtf::kDoubleSpacing);
        default: return "";
    }
}

std::string_view AlignmentWord(Alignment alignment) {
    if (alignment == Alignment::kCenter) return "\\qc";
    return alignment == Alignment::kRight ? "\\qr" : "\\ql";
}

std::string_view TabTypeWord(TabType type) {
    switch (type) {
        case TabType::kCenter: return "\\tqc ";
        case TabType::kRight: return "\\tqr ";
        case TabType::kDecimal: return "\\tqdec ";
        default: return "";
    }
}

// \pard resets the paragraph, so only what differs from the defaults has to follow, and the result
// never depends on the paragraph before.
std::string WriteRtfParagraphFormat(const ParagraphLayout& layout) {
    std::string words = "\\pard";
    if (layout.firstIndent != defaultCharFormat.leftMargin || layout.leftIndent != defaultCharFormat.leftMargin) {
        // \fi counts from \li: a first line at 2 with the other lines at 6 gives -4 units, a
        // hanging indent.
        words += fmt::format("\\fi{}\\li{}", (layout.firstIndent - layout.leftIndent) * kTwipsPerUnit,
                             layout.leftIndent * kTwipsPerUnit);
    }
    // The right indent is kept as a column, while \ri is a distance from the margin: column 60
    // with the margin at 65 gives 5 units.
    if (layout.rightIndent != defaultCharFormat.rightMargin)
        words += fmt::format("\\ri{}", (defaultCharFormat.rightMargin - layout.rightIndent) * kTwipsPerUnit);
    words += AlignmentWord(layout.alignment);
    // The type word must stand before its \tx, since it applies to the next stop. A stop at
    // position 0 is left out.
    for (const TabStop& tab : layout.tabs)
        if (tab.position != 0) words += fmt::format("{}\\tx{}", TabTypeWord(tab.type), tab.position * kTwipsPerUnit);
    return words + SpacingWord(layout.spacing) + ' ';
}

// Starts from \plain and names the whole format, so two formats can be compared as strings. A font
// that is first in the map, or not in it, gets no \f and leaves the one that \plain restores.
std::string WriteRtfCharFormat(const ParagraphFormat& format, const RtfFontMap& fonts) {
    std::string words = "\\plain";
    const auto font = std::ranges::find(fonts, format.font);
    if (font != fonts.begin() && font != fonts.end()) words += fmt::format("\\f{}", font - fonts.begin());
    // \fs counts half points: size 12 becomes \fs24.
    words += fmt::format("\\fs{}\\cf{}\\cb{}", format.size * 2, format.color, format.background);
    if (format.bold) words += "\\b";
    if (format.italic) words += "\\i";
    if (format.underline) words += "\\ul";
    if (format.strikeout) words += "\\strike";
    if (format.script == kSubscript) words += "\\dn";
    if (format.script == kSuperscript) words += "\\up";
    return words + ' ';
}

// Says a format only where it differs from the one said last.
class RangeWriter {
  public:
    RangeWriter(const RtfFontMap& fonts, const TextSpan& range, RtfPurpose purpose)
        : fonts_(fonts), range_(range), exporting_(purpose == RtfPurpose::kExport) {}

    void WriteLine(int index) {
        const WorkingLine line = ViewLine(index).Copy();
        const bool first = index == range_.first.line, last = index == range_.last.line;
        const int from = first ? std::min(range_.first.column, line.Length()) : 0;
        const int to = last ? std::min(range_.last.column, line.Length()) : line.Length();
        // A range that ends where a line begins takes none of that line's marks, unless the line is empty; its page
        // break is not taken even then, since a reader puts a page break that no text precedes on the line above.
        const bool takesPart = !last || from < to || line.text.empty();
        // When the range lies within one empty line, `first` holds and the page break is taken
        // after all.
        const bool takesPageBreak = takesPart && (!last || first || from < to);

        // A line behind a soft wrap continues its paragraph and needs no layout of its own. The
        // range's first line always says it, even from the middle of a paragraph, and `first` also
        // keeps index - 1 from being looked up there.
        if (first || !(GetLineFlags(index - 1) & kSoftWrap)) SayLayout(LayoutOf(line));
        if (takesPart && !line.bookmark.empty()) text_ += rtf::WriteRtfBookmark(line.bookmark);
        // WriteColumns has no column at which to say the format of an empty line, which would
        // otherwise take the look of the text before it.
        if (line.text.empty()) SayAttributes(line.format);
        WriteColumns(line, from, to);
        if (!last) WriteLineEnd(line, ViewLine(index + 1).format);
        if (takesPageBreak && line.format.flags & kHardPageBreak) text_ += "\\page ";
        BreakLongOutputLine();
    }

    std::string Finish() {
        SayLink(0);
        return std::move(text_);
    }

  private:
    // Several runs can share a column. The format is also said at the first column, because the
    // range may begin inside a run that started further left.
    void WriteColumns(const WorkingLine& line, int from, int to) {
        for (int column = from; column < to; ++column) {
            const AttributeRun* item = nullptr;
            bool changes = column == from;
            for (const AttributeRun& run : line.runs) {
                if (run.column != column) continue;
                changes = true;
                if (IsItem(run.code)) item = &run;
            }
            if (changes) SayAttributes(FormatAt(line, column));
            if (item) WriteItem(*item);
            else WriteCharacter(line.text[column]);
            // A line with runs can grow long through its format words and items, so it may be
            // broken behind any character; a line without runs is broken only at its end.
            if (!line.runs.empty()) BreakLongOutputLine();
        }
    }

    // A hyphen goes out as one at which no line may break; the reader takes it back as a hyphen.
    void WriteCharacter(char c) {
        // The blank behind \tab ends the word, so that a letter that follows stays text. An item's
        // anchor gives nothing, as WriteItem writes what it stands for.
        if (c == '-') text_ += "\\_";
        else if (c == '\t') text_ += "\\tab ";
        else if (c != kItemAnchor) text_ += rtf::Escape({&c, 1});
    }

    // The run's value is the key in the document's tables, and one that is not found there writes
    // nothing.
    void WriteItem(const AttributeRun& item) {
        if (item.code == RunCode::kTab) return WriteCharacter('\t');
        if (item.code == RunCode::kObject) {
            if (const OleObjectRecord* object = doc.objects->Find(item.value)) text_ += rtf::WriteRtfObject(*object);
        } else if (const PictureEntry* picture = doc.pictures->Find(item.value)) {
            if (exporting_) ShowStatus(strings::kWritingImage);
            text_ += rtf::WriteRtfPicture(*picture);
            if (exporting_) ShowStatus(strings::kExporting);
        }
    }

    // A soft wrap is no paragraph end and gives no \par. A link that goes on in the next line
    // stays open across the \par; any other is closed before it.
    void WriteLineEnd(const WorkingLine& line, const ParagraphFormat& next) {
        if (!(line.format.flags & kSoftWrap)) {
            if (next.link != link_) SayLink(0);
            text_ += "\\par ";
        } else if (next.spacing != layout_->spacing && next.spacing != LineSpacing::kNone) {
            // Spacing can change inside a paragraph, where SayLayout is not called. Noting it here
            // keeps layout_ equal to what the reader of the text has been told.
            layout_->spacing = next.spacing;
            text_ += SpacingWord(next.spacing) + ' ';
        }
    }

    void SayLayout(const ParagraphLayout& layout) {
        if (layout == layout_) return;
        layout_ = layout;
        text_ += WriteRtfParagraphFormat(layout);
    }

    void SayAttributes(const ParagraphFormat& format) {
        const std::string words = WriteRtfCharFormat(format, fonts_);
        if (words != charFormat_) text_ += charFormat_ = words;
        SayLink(format.link);
    }

    // A slot without a record counts as no link. Only one link is open at a time: going from slot
    // 2 to slot 3 ends the first before it begins the second.
    void SayLink(int slot) {
        const LinkRecord* link = doc.links->Find(slot);
        if (!link) slot = 0;
        if (slot == link_) return;
        if (link_ != 0) text_ += rtf::kLinkEndGroup;
        if (link) text_ += rtf::WriteRtfLink(*link, doc.szDocPath);
        link_ = slot;
    }

    // RTF readers ignore line breaks between words, so this changes no text. The width is a
    // threshold and not a limit, since a break comes only after it has been passed.
    void BreakLongOutputLine() {
        if (text_.size() - outputLineStart_ <= kOutputWidth) return;
        text_ += "\r\n";
        outputLineStart_ = text_.size();
    }

    // Held by reference, so the map must outlive the writer.
    const RtfFontMap& fonts_;
    const TextSpan range_;
    const bool exporting_;
    std::string text_;
    size_t outputLineStart_ = 0;
    std::optional<ParagraphLayout> layout_;
    std::string charFormat_;
    int link_ = 0;
};

}  // namespace

std::string WriteRtfRange(const RtfFontMap& fonts, const TextSpan& range, RtfPurpose purpose) {
    const bool exporting = purpose == RtfPurpose::kExport;
    const Window meter = exporting ? GetDlgItem(hDlgTransfer, kExportMeterControl) : Window();
    SetMeterRange(meter, range.last.line);

    RangeWriter writer(fonts, range, purpose);
    for (int index = range.first.line; index <= range.last.line; ++index) {
        if (exporting && index % kLinesPerProgressStep == 0) {
            SetMeterPosition(meter, index);
            // A stop leaves the loop, but the text so far is still finished and returned; the
            // result alone does not tell the caller that it is partial.
            if (PumpTransferMessages()) break;
        }
        writer.WriteLine(index);
    }
    SetMeterPosition(meter, range.last.line);
    return writer.Finish();
}
