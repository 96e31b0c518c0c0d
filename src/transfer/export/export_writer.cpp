#include "transfer/export/export_writer.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/charset.h"
#include "base/scoped.h"
#include "editor/view/selection.h"
#include "search/engine/output_area.h"
#include "search/engine/request.h"
#include "search/engine/scan.h"
#include "shell/font_table.h"
#include "store/file/chains.h"
#include "store/lines/line_store.h"
#include "store/lines/load_document.h"
#include "transfer/import/delimiter.h"
#include "transfer/rtf/export_rtf.h"
#include "transfer/saved_view.h"
#include "transfer/transfer_state.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kDosDocumentEnd{"\0\0", 2};
constexpr std::string_view kRtfPageBreak = "\\page ";
constexpr std::string_view kRtfParagraphEnd = "\\par ";
constexpr size_t kSeparatorLineLength = 72;
constexpr int kReportPointSize = 10;

// Output areas carry no format of their own: they come out in the report font, Courier New, until a document says
// otherwise. A file whose fonts lack it has its default font there instead.
std::string WriteRtfReportFont(const RtfFontMap& fonts) {
    const auto courier = std::ranges::find(fonts, wCourierFont);
    return fmt::format("\\f{}\\fs{} ", courier == fonts.end() ? 0 : courier - fonts.begin(), kReportPointSize * 2);
}

// A soft line end is no line end.
void AppendLine(std::string& text, const LineView& line) {
    const size_t start = text.size();
    text += line.text;
    std::replace(text.begin() + start, text.end(), kItemAnchor, ' ');
    if (!(line.format.flags & kSoftWrap)) text += kLineEnd;
}

class ExportWriter {
  public:
    ExportWriter(FormatIndex format, TransferBuffer& output) : format_(format), output_(output) {
        if (!IsRtf()) return;
        fonts_ = BuildRtfFontTable();
        output_.AppendTransferBuffer(WriteRtfHeader(fonts_, RtfPurpose::kExport) + WriteRtfReportFont(fonts_));
    }

    void WriteShownDocument() {
        if (IsRtf()) {
            std::string rtf(count_ > 0 && !HasDelimiter() ? kRtfParagraphEnd : "");
            rtf += WriteRtfRange(fonts_, {{}, DocumentEnd()}, RtfPurpose::kExport);
            // A cancel inside the document leaves all of it out, uncounted.
            if (fUserCancel) return;
            output_.AppendTransferBuffer(rtf);
        } else {
            std::string text;
            for (int index = 0; index <= doc.wLastLine; ++index) AppendLine(text, ViewLine(index));
            WriteParagraphs(text);
        }
        WriteRtfDelimiter();
        EndAnswer();
    }

    // The document whose first record is current. Plain text has no need of the line store.
    void ExportDelimitedDocument() {
        doc.lDocStartAddr = doc.lCurRecAddr;
        if (IsRtf()) {
            LoadDocumentIntoView();
            return WriteShownDocument();
        }
        std::string text;
        LineDecoder decoder = MakeLineDecoder();
        for (const RecordLine& line : ReadDocumentLines(doc.lDocStartAddr)) AppendLine(text, decoder.Decode(line));
        WriteParagraphs(text);
        WriteRtfDelimiter();
        EndAnswer();
    }

    void WriteOutputArea() {
        for (const std::string& row : OutputAreaRows()) WriteText(row + std::string(kLineEnd));
        WriteOutputSeparator();
        EndAnswer();
    }

    // The RTF is closed after a cancel too, since the file keeps the documents written before it.
    void Finish() {
        if (IsRtf()) output_.AppendClosingBytes("}");
        ShowTransferCount(count_);
    }

  private:
    bool IsRtf() const { return format_ == FormatIndex::kRtf; }

    bool HasDelimiter() const {
        return delimiter_.kind != DocumentDelimiter::kNone && delimiter_.kind != DocumentDelimiter::kLineCount;
    }

    void WriteText(std::string_view text) {
        output_.AppendTransferBuffer(IsRtf()                            ? WriteRtfText(text)
                                     : format_ == FormatIndex::kDosText ? AnsiToOem(text)
                                                                        : ToUtf8(text));
    }

    // The last line of a document ends, even when it is marked as wrapped.
    void WriteParagraphs(std::string& text) {
        if (!text.ends_with(kLineEnd)) text += kLineEnd;
        WriteText(text);
    }

    void WritePageBreak() { output_.AppendTransferBuffer(IsRtf() ? kRtfPageBreak : "\f"); }

    void WriteRtfDelimiter() {
        if (!HasDelimiter()) return;
        if (delimiter_.kind == DocumentDelimiter::kPageBreak) return WritePageBreak();
        // The paragraph mark of a blank line also ends the document's last paragraph, which has none of its own.
        if (IsRtf() && delimiter_.kind == DocumentDelimiter::kBlankLine)
            return output_.AppendTransferBuffer(kRtfParagraphEnd);
        if (IsRtf()) output_.AppendTransferBuffer(kRtfParagraphEnd);  // the last line's own
        WriteText(delimiter_.kind == DocumentDelimiter::kString ? delimiter_.text : kLineEnd);
    }

    void WriteOutputSeparator() {
        const bool byCharacter = doc.header.bSkipLines == header::kSeparateByCharacter;
        const char character = doc.header.bLineChar;
        if (byCharacter && character == header::kPageBreakSeparator) return WritePageBreak();
        if (IsTableFormat(format_)) return;
        if (byCharacter && character >= ' ') WriteText(std::string(kSeparatorLineLength, character).append(kLineEnd));
        for (int line = 0; !byCharacter && line < doc.header.bSkipLines; ++line) WriteText(kLineEnd);
    }

    void EndAnswer() {
        if (format_ == FormatIndex::kDosText) output_.AppendTransferBuffer(kDosDocumentEnd);
        ++count_;
        if (IsPumpDue()) ShowTransferCount(count_);
    }

    const FormatIndex format_;
    TransferBuffer& output_;
    const DocumentDelimiter delimiter_ = ReadDocumentDelimiter();
    RtfFontMap fonts_;
    int64_t count_ = 0;
};

// Each field gives one value, whether the document has it once, often or not at all.
std::string WithFields(std::string request, const std::vector<std::string>& fields) {
    if (request == kEveryDocumentRequest) request.clear();
    for (const std::string& field : fields) request += " {OPT} " + field;
    return request;
}

ExportMode ModeOf(FormatIndex format) {
    if (!IsTableFormat(format)) return ExportMode::kGrid;
    return format == FormatIndex::kCommaSeparated ? ExportMode::kComma : ExportMode::kTab;
}

// False when the request could not run or its sort ran out of room, which has been reported.
bool WriteAnswers(ExportWriter& writer, FormatIndex format, const std::vector<std::string>& fields) {
    const bool table = IsTableFormat(format);
    FileHeader& options = doc.header;
    const ScopedValue request(pRequestText, table ? WithFields(pRequestText, fields) : pRequestText);
    const ScopedValue mode(bExportMode, ModeOf(format));
    const ScopedValue occurrences(options.fAllOccurrences, options.fAllOccurrences && !table);
    const ScopedValue names(options.bFieldNames, options.bFieldNames && !table);
    const ScopedValue image(options.fImageOutput, options.fImageOutput && !table);
    const OnExit endRun(CloseWorkFiles);

    const bool prepared = PrepareRequest();
    if (prepared && StartDocumentScan()) {
        for (ScanAnswer answer; !fUserCancel && (answer = NextMatchingDocument()) != ScanAnswer::kEnd;) {
            if (answer == ScanAnswer::kOutput) writer.WriteOutputArea();
            else writer.ExportDelimitedDocument();
        }
    }
    if (prepared && !HasSortFailed()) return true;
    fUserCancel = true;
    return false;
}

}  // namespace

bool ExportDocuments(const ExportJob& job, FormatIndex format, TransferBuffer& output) {
    ExportWriter writer(format, output);
    // A new document is only in its window, and so is a report's output unless it is very long.
    const bool stored = !doc.fEntryFormShown && !doc.fEntryFormEdit && !doc.fDocChanged;
    if (!stored && (job.scope == ExportScope::kCurrent || job.scope == ExportScope::kReport)) {
        writer.WriteShownDocument();
        writer.Finish();
        return true;
    }
    const SavedView view;
    doc.fEntryFormShown = false;
    bool gathered = true;
    if (job.scope == ExportScope::kCurrent || job.scope == ExportScope::kTagged) {
        if (job.scope == ExportScope::kTagged) GoToTaggedDocument();
        else GoToDocumentAddress(doc.lDocStartAddr);
        writer.ExportDelimitedDocument();
    } else {
        gathered = WriteAnswers(writer, format, job.fields);
    }
    writer.Finish();
    view.Restore();
    return gathered;
}
