/*
 * Imports WordPerfect files with their formatting. ParsePrefix splits off the fonts and the text,
 * and a WpReader made for each file walks through the text's elements, with an overload of Take
 * for each kind. These write into the shared DocumentImport, whose current layout and attributes
 * they change as they go. The reader keeps apart the layout that new paragraphs start with and the
 * changes that hold for the current paragraph alone. Margins go straight into the global `doc`.
 */
#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"
#include "shell/colors.h"
#include "shell/dialog_kit.h"
#include "shell/font_table.h"
#include "store/lines/line_store.h"
#include "transfer/import/chosen_files.h"
#include "transfer/import/document_import.h"
#include "transfer/import/parsers/wp_prefix.h"
#include "transfer/import/parsers/wp_text.h"
#include "transfer/import/readers/readers.h"
#include "transfer/import/strings.h"
#include "transfer/rtf/style_map.h"
#include "transfer/transfer_state.h"

namespace {

constexpr int kIndentStep = 8;  // half an inch, where there is no tab stop
constexpr int kNarrowestLine = 16;

// Printer fonts carry more than the face in their names: "Helvetica 12pt Bold".
constexpr std::string_view kPrinterFaces[]{"Helvetica", "Helv", "Tms Rmn"};

// An installed font keeps its full name. Otherwise a known face within the name stands for it:
// "Helvetica 12pt Bold" is matched as "Helvetica", which must precede "Helv" in the list because
// it contains that too.
std::optional<int> MatchWpFont(const wp::FontDescriptor& font) {
    std::string face = font.name;
    const auto known = std::ranges::find_if(kPrinterFaces, [&](std::string_view name) { return Contains(face, name); });
    if (known != std::end(kPrinterFaces) && !FindInstalledFont(face)) face = *known;
    return rtf::MatchFont({face, font.family});
}

// Tries the name itself, then the installed fonts whose name is part of it, the last in the table
// first, and at the end the match by printer face.
std::optional<int> MatchSoleFont(const std::string& name) {
    if (const auto installed = FindInstalledFont(name)) return installed;
    for (int index = std::ssize(lpFontTable) - 1; index >= 0; --index)
        if (Contains(name, lpFontTable[index].name)) return index;
    return MatchWpFont({name});
}

// The installed font for each font number, and at least for 0.
std::vector<int> CreateWpFont(const wp::Prefix& prefix) {
    if (prefix.fonts.empty()) return {MatchSoleFont(prefix.soleFontName).value_or(doc.newTextFormat.font)};
    std::vector<int> fonts;
    // A font without a match takes the place of none: it gets the index of the first font, so that
    // the numbers of those behind it still fit.
    for (const wp::FontDescriptor& font : prefix.fonts)
        fonts.push_back(MatchWpFont(font).value_or(fonts.empty() ? doc.newTextFormat.font : fonts.front()));
    return fonts;
}

// Builds the lines of one file's documents.
class WpReader {
  public:
    WpReader(const wp::Prefix& prefix, DocumentImport& documents)
        : parser_(prefix.text),
          documents_(documents),
          delimiter_(ReplaceAll(documents.Delimiter().text, "\r\n", "\n")),
          fontNumberMap_(CreateWpFont(prefix)),
          defaults_(documents.Layout()),
          newLines_(defaults_) {
        // Text may come before any font code, so a font is set at once. This needs fontNumberMap_
        // and documents_, which are initialised by then.
        Take(wp::FontChange{});
    }

    // False when the text ends in the middle of a code.
    bool Read() {
        // A cancel ends the loop too, but does not count as damage.
        while (documents_.ReportProgress(parser_.Position())) {
            const std::optional<wp::Element> element = parser_.Next();
            if (!element) break;
            std::visit([this](const auto& content) { Take(content); }, *element);
        }
        return !parser_.IsDamaged();
    }

  private:
    bool DelimitsBy(DocumentDelimiter::Kind kind) const { return documents_.Delimiter().kind == kind; }

    // The delimiter string is tried first. After that, a line end at the start of a paragraph is a
    // blank line, which may itself part documents.
    void Take(char character) {
        if (TakeDelimiter(character)) return;
        if (character != '\n') documents_.AddCharacter(character);
        else if (DelimitsBy(DocumentDelimiter::kBlankLine) && documents_.AtParagraphStart()) StartNewDocument();
        else StartNewImportLine();
    }

    // Ends the document where the delimiter string begins. True when the character is not to be written.
    bool TakeDelimiter(char character) {
        // While delimiterLeft_ is above 0, characters belong to a delimiter already matched, and
        // no new match is tried. With "***" to be removed, the first star starts the new document
        // and leaves 2, and the next two count down to 0 unwritten. A delimiter that is kept is
        // written to the new document, except for a line end that it begins with, which would
        // leave an empty line there.
        const bool begins = delimiterLeft_ == 0;
        if (begins) {
            if (!MatchWpDelimiter(character)) return false;
            StartNewDocument();
            delimiterLeft_ = delimiter_.size();
        }
        --delimiterLeft_;
        return documents_.Delimiter().remove || (begins && character == '\n');
    }

    // Looks ahead with a copy of the parser, so the reader's own position does not move. Codes
    // between the characters are skipped: "E", an attribute code, "N", "D" still matches "END". An
    // empty delimiter matches nothing.
    bool MatchWpDelimiter(char first) const {
        if (!delimiter_.starts_with(first)) return false;
        wp::TextParser ahead = parser_;
        for (size_t matched = 1; matched < delimiter_.size();) {
            const std::optional<wp::Element> element = ahead.Next();
            if (!element) return false;
            const char* character = std::get_if<char>(&*element);
            if (character && *character != delimiter_[matched++]) return false;
        }
        return true;
    }

    // The paragraph is ended before the layout is reset, so it keeps its own indents and
    // alignment.
    void StartNewImportLine() {
        documents_.EndParagraph();
        ResetLayout();
    }

    // The margins met last are put into `doc` again, so that they hold for the next document as
    // well.
    void StartNewDocument() {
        documents_.StoreImportedDocument();
        ResetLayout();
        if (margins_) Take(*margins_);
    }

    // Drops what was set for one paragraph alone; what newLines_ has gathered stays.
    void ResetLayout() {
        documents_.SetLayout(newLines_);
        indents_ = 0;
    }

    template <class Change>
    void ChangeLayout(Change change) {
        ParagraphLayout layout = documents_.Layout();
        change(layout);
        documents_.SetLayout(layout);
    }

    template <class Change>
    void ChangeAttributes(Change change) {
        ParagraphFormat format = documents_.Attributes();
        change(format);
        documents_.SetAttributes(format);
    }

    void Take(wp::Break kind) {
        if (kind == wp::Break::kSoftLine) return documents_.AddSoftBreak();
        if (kind == wp::Break::kPage && DelimitsBy(DocumentDelimiter::kPageBreak)) return StartNewDocument();
        // A line break always ends the paragraph, even an empty one. Other breaks do so only when
        // something has been written, which leaves no empty paragraph before a page break.
        if (kind == wp::Break::kLine || !documents_.AtParagraphStart()) StartNewImportLine();
        if (kind == wp::Break::kPage) documents_.AddPageBreak();
    }

    void Take(const wp::Align& align) {
        if (align.newLines) newLines_.alignment = align.alignment;
        if (align.thisLine) ChangeLayout([&](ParagraphLayout& layout) { layout.alignment = align.alignment; });
    }

    void Take(wp::CenterTab) {
        if (documents_.AtParagraphStart()) return Take(wp::Align{Alignment::kCenter, true, true});
        // In the middle of a line, a tab to a center stop does the work. With indents of 10 and 70
        // the stop is at 40; stops up to and including 40 go, and the new one is put first, which
        // keeps the list in ascending order.
        ChangeLayout([](ParagraphLayout& layout) {
            const TabStop center{static_cast<uint8_t>((layout.leftIndent + layout.rightIndent) / 2), TabType::kCenter};
            // The tab must lead to this stop, not to one before it.
            std::erase_if(layout.tabs, [&](const TabStop& tab) { return tab.position <= center.position; });
            if (layout.tabs.size() < kMaxTabStops) layout.tabs.insert(layout.tabs.begin(), center);
        });
        documents_.AddCharacter('\t');
    }

    // Each further indent in a paragraph leads to the next stop. With stops at 15 and 20, the
    // first indent gives 15, the second 20, and a third, having no stop, 28. Once the paragraph
    // has text, an indent is just a tab, but is still counted.
    void Take(const wp::Indent& indent) {
        const size_t stop = indents_++;
        if (!documents_.AtParagraphStart()) return documents_.AddCharacter('\t');
        ChangeLayout([&](ParagraphLayout& layout) {
            const int left =
                stop < newLines_.tabs.size() ? newLines_.tabs[stop].position : layout.leftIndent + kIndentStep;
            // The right side moves in as far as the left is from its default: with defaults of 10
            // and 75, a left indent of 15 gives 70. Working from the defaults keeps repeated
            // indents from adding up.
            const int right =
                indent.bothSides ? defaults_.rightIndent - (left - defaults_.leftIndent) : layout.rightIndent;
            // An indent that would leave too narrow a line changes nothing.
            if (right - left < kNarrowestLine) return;
            layout.leftIndent = layout.firstIndent = left;
            layout.rightIndent = right;
            DropTabsOutsideMargins(layout);
        });
    }

    // The code stands at the end of the indented paragraph, which keeps its margins.
    void Take(wp::EndOfIndent) {
        if (documents_.AtParagraphStart()) ResetLayout();
    }

    // Positions count from the default left indent: with that at 10, position 5 becomes stop 15.
    // Stops are capped at 255, and one that is not beyond the last is left out, so the list stays
    // ascending and without duplicates.
    void Take(const wp::TabSet& set) {
        newLines_.tabs.clear();
        for (const int position : set.positions) {
            const int stop = std::min<int>(defaults_.leftIndent + position, UINT8_MAX);
            if (newLines_.tabs.empty() || stop > newLines_.tabs.back().position)
                newLines_.tabs.push_back({static_cast<uint8_t>(stop), TabType::kLeft});
        }
        DropTabsOutsideMargins(newLines_);
        // The current paragraph may be indented, so its copy of the stops is cut to its own
        // margins.
        ChangeLayout([&](ParagraphLayout& layout) {
            layout.tabs = newLines_.tabs;
            DropTabsOutsideMargins(layout);
        });
    }

    static void DropTabsOutsideMargins(ParagraphLayout& layout) {
        std::erase_if(layout.tabs, [&](const TabStop& tab) {
            return tab.position <= layout.leftIndent || tab.position >= layout.rightIndent;
        });
    }

    void Take(const wp::Margins& margins) {
        margins_ = margins;
        doc.rgbDocMargins.left = std::min<int>(margins.left, UINT8_MAX);
        doc.rgbDocMargins.right = std::min<int>(margins.right, UINT8_MAX);
    }

    void Take(const wp::Attribute& attribute) {
        ChangeAttributes([&](ParagraphFormat& format) { format.*attribute.field = attribute.on; });
    }

    void Take(Color color) {
        ChangeAttributes([&](ParagraphFormat& format) { format.color = NearestColorNumber(color); });
    }

    void Take(const wp::FontChange& font) {
        ChangeAttributes([&](ParagraphFormat& format) {
            // A number outside the map falls back on entry 0, which CreateWpFont always provides.
            format.font = fontNumberMap_[font.number < std::ssize(fontNumberMap_) ? font.number : 0];
            format.size = font.size > 0 ? font.size : doc.newTextFormat.size;
        });
    }

    // The date becomes fixed text, that of the time of the import. It does not pass through
    // TakeDelimiter, so it cannot end a document.
    void Take(const wp::DateCode& date) {
        for (const char character : wp::ExpandDateCode(date.format, LocalTime())) documents_.AddCharacter(character);
    }

    wp::TextParser parser_;
    DocumentImport& documents_;
    const std::string delimiter_;  // with the line ends that the parser gives
    size_t delimiterLeft_ = 0;     // characters of a delimiter just matched that are still to come
    const std::vector<int> fontNumberMap_;
    // Must stay declared before newLines_, which is initialised from it.
    const ParagraphLayout defaults_;
    ParagraphLayout newLines_;
    size_t indents_ = 0;  // met in this paragraph
    std::optional<wp::Margins> margins_;
};

// Of several files, it is set aside with those of another format, and the others go on.
void ReportEncrypted() {
    if (fMultiFileImport) return lpszMismatchedFiles.push_back(szTransferPath);
    WarningBeep();
    ShowMessage(fmt::format(strings::kWordPerfectEncrypted, PathText(szTransferPath)), MB_ICONHAND);
}

}  // namespace

bool ImportWordPerfect() {
    DocumentImport documents;
    bool sound = true;
    const bool read = ForEachImportFile(FormatIndex::kWordPerfect5, [&](const std::string& bytes) {
        const wp::Prefix prefix = wp::ParsePrefix(bytes);
        if (prefix.encrypted) {
            ReportEncrypted();
            sound = sound && fMultiFileImport;
            return true;
        }
        if (!documents.BeginFile(prefix.text.size())) return false;
        // Read stands first, so that the text is imported even when the prefix is damaged.
        const bool whole = WpReader(prefix, documents).Read() && !prefix.damaged;
        const bool goOn = documents.EndFile();
        if (!whole) ReportDamagedImportFile(szTransferPath, documents.FileAddedText());
        sound = sound && whole;
        return goOn;
    });
    return documents.Finish() && read && sound;
}
