/*
 * Pulls elements out of the parser one at a time and turns them into calls on a line builder. Each
 * Step first brings the character style up to date, then gives the content to the Take for its
 * type. Paragraph words collect in paragraph_, and font and colour numbers go through styles_.
 * When a file is imported, the delimiter checks also cut the stream into several documents.
 */
#include "transfer/rtf/reader.h"

#include <algorithm>

#include "base/text.h"
#include "platform/file.h"
#include "shell/dialog_kit.h"
#include "store/lines/document_state.h"
#include "transfer/strings.h"

namespace rtf {
namespace {

constexpr uint32_t kFirstLinkCommand = 1, kLastLinkCommand = 124;

bool IsOpenFile(const Path& path) { return path == doc.szDocPath || IsSameFile(path, doc.szDocPath); }

// The link as seen from the open file: it leads to the same place as it did from the file that it was written from.
std::optional<LinkRecord> ResolveLink(const Link& link) {
    using enum LinkKind;
    const LinkRecord& written = link.record;
    if (written.kind == kMenuCommand) {
        // A command out of range gives no link, so Take begins none and the text comes in without
        // it.
        if (written.command < kFirstLinkCommand || written.command > kLastLinkCommand) return {};
        return LinkRecord{.kind = kMenuCommand, .command = written.command};
    }
    // A link within its own file becomes one to another file when it is inserted elsewhere:
    // written in A for a place in A, it names file A once B is open. One from B to A, read while A
    // is open, becomes a link within the current file.
    const bool toReport = written.kind == kReportInCurrentFile || written.kind == kReportInOtherFile;
    const Path& file = written.kind == kOtherFile || written.kind == kReportInOtherFile ? written.file : link.origin;
    if (IsOpenFile(file))
        return LinkRecord{.kind = toReport ? kReportInCurrentFile : kCurrentFile, .name = written.name};
    return LinkRecord{.kind = toReport ? kReportInOtherFile : kOtherFile, .name = written.name, .file = file};
}

// Clamped to what a byte holds: a negative margin gives 0, and more than 255 units give 255.
uint8_t PageMargin(int twips) { return std::clamp(twips / kTwipsPerUnit, 0, UINT8_MAX); }

}  // namespace

// Starts from the layout that the lines have now. documents_ stays null, so nothing is cut and the
// page margins are left alone.
Reader::Reader(std::string_view source, LineBuilder& lines)
    : parser_(source), lines_(lines), paragraph_(lines.Layout()) {}

// The parser gives one '\n' for a paragraph end, so the delimiter's "\r\n" must shrink to match.
Reader::Reader(std::string_view source, DocumentImport& documents)
    : parser_(source),
      lines_(documents),
      documents_(&documents),
      paragraph_(DefaultLayout()),
      delimiter_(ReplaceAll(documents.Delimiter().text, "\r\n", "\n")) {
    lines_.SetLayout(paragraph_.Layout());
}

bool Reader::Step() {
    if (lines_.IsStopped()) return false;
    const std::optional<Element> element = parser_.Next();
    if (!element) {
        // Gives an empty last line its look, which no element carries.
        UseStyle(parser_.FinalStyle());
        return false;
    }
    UseStyle(element->style);
    // The page break of a new section waits for the first element that is not a command. Until
    // then a word can still cancel it, and a section end with nothing behind it adds no page.
    if (sectionEnded_ && !std::holds_alternative<Command>(element->content)) {
        sectionEnded_ = false;
        Take(Command{Word::kPage, 0});
    }
    if (element->unheld) lines_.Unheld().Add(1);
    std::visit([this](const auto& content) { Take(content); }, element->content);
    return true;
}

void Reader::ReportDamagedObjects() const {
    if (metDamagedObject_) ShowMessage(strings::kObjectNotCreated, MB_ICONEXCLAMATION);
}

void Reader::Take(char character) {
    if (TakeDelimiter(character)) return;
    if (character == '\n') lines_.EndParagraph();
    else lines_.AddCharacter(character == '\t' && doc.fReportDesign ? ' ' : character);
}

void Reader::Take(const Command& command) {
    switch (command.word) {
        case Word::kDefaultFont:
            styles_.SetDefaultFont(command.argument);
            // The same Style may now map to another font, and UseStyle would skip it as unchanged.
            styleInUse_.reset();
            return;
        case Word::kLinkEnd: return lines_.EndLink();
        case Word::kPage:
            // As a delimiter the page break is used up and does not reach either document.
            if (DelimitsBy(DocumentDelimiter::kPageBreak)) return documents_->StoreImportedDocument();
            return lines_.AddPageBreak();
        case Word::kPageBefore:
            // How some writers put a page break: as a property of the paragraph behind it.
            if (lines_.AtParagraphStart()) Take(Command{Word::kPage, 0});
            return;
        // The break itself is left to Step; here only a line already begun is ended, as for a
        // column.
        case Word::kSection: sectionEnded_ = true; [[fallthrough]];
        case Word::kColumn:
            if (!lines_.AtParagraphStart()) lines_.EndParagraph();
            return;
        case Word::kSectionOnSamePage: sectionEnded_ = false; return;
        case Word::kTopMargin:
            if (documents_) doc.rgbDocMargins.top = PageMargin(command.argument);
            return;
        case Word::kBottomMargin:
            if (documents_) doc.rgbDocMargins.bottom = PageMargin(command.argument);
            return;
        case Word::kTabStop:
            if (doc.fReportDesign) return;
            break;
        case Word::kParagraphDefaults:
            // In the middle of a line it begins a table's cell or a footnote, not our paragraph.
            if (!lines_.AtParagraphStart()) lines_.HoldLayout();
            break;
        default: break;
    }
    paragraph_.Apply(command);
    lines_.SetLayout(paragraph_.Layout());
}

void Reader::Take(const FontTable& fonts) {
    styles_.SetFonts(fonts);
    styleInUse_.reset();
}

void Reader::Take(const ColorTable& colors) {
    styles_.SetColors(colors);
    styleInUse_.reset();
}

void Reader::Take(const PictureEntry& picture) { lines_.AddPicture(picture); }

void Reader::Take(const Object& object) {
    // Only noted here, so that many damaged objects give one message at the end.
    metDamagedObject_ |= object.damaged && !doc.fReportDesign;
    if (object.record) lines_.AddObject(*object.record);
    else if (object.result) lines_.AddPicture(*object.result);
}

void Reader::Take(const Bookmark& bookmark) { lines_.SetBookmark(bookmark.name); }

void Reader::Take(const Link& link) {
    if (const auto record = ResolveLink(link)) lines_.BeginLink(*record);
}

void Reader::UseStyle(const Style& style) {
    if (style == styleInUse_) return;
    styleInUse_ = style;
    lines_.SetAttributes(styles_.Map(style));
}

// Ends the document where a delimiter begins. True when the character belongs to one and is not to be written.
bool Reader::TakeDelimiter(char character) {
    // In "a\n\nb" the first '\n' ends the paragraph and the second, at a paragraph's start, ends
    // the document.
    if (DelimitsBy(DocumentDelimiter::kBlankLine) && character == '\n' && lines_.AtParagraphStart()) {
        documents_->StoreImportedDocument();
        return true;
    }
    if (!DelimitsBy(DocumentDelimiter::kString)) return false;
    // With a delimiter of three characters the first call matches and leaves 2, and the next two
    // calls only count down. A delimiter that is kept opens the new document, but without a
    // leading '\n', which would put an empty line there.
    const bool begins = delimiterLeft_ == 0;
    if (begins) {
        if (!MatchRtfDelimiterString(character)) return false;
        documents_->StoreImportedDocument();
        delimiterLeft_ = delimiter_.size();
    }
    --delimiterLeft_;
    return documents_->Delimiter().remove || (begins && character == '\n');
}

// Looks ahead without consuming; `first` is already taken, so distance 0 is the element behind it.
// Elements that are not characters are passed over, so a change of style inside the delimiter does
// not hide it. An empty delimiter never matches, which keeps delimiterLeft_ from being counted
// down below 0.
bool Reader::MatchRtfDelimiterString(char first) {
    if (!delimiter_.starts_with(first)) return false;
    for (size_t matched = 1, distance = 0; matched < delimiter_.size(); ++distance) {
        const Element* element = parser_.Peek(distance);
        if (!element) return false;
        const auto* character = std::get_if<char>(&element->content);
        if (character && *character != delimiter_[matched++]) return false;
    }
    return true;
}

}  // namespace rtf
