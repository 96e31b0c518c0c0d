#pragma once

#include "transfer/unheld_characters.h"

#include <optional>
#include <string_view>

#include "editor/view/font_cache.h"
#include "store/lines/document_items.h"
#include "transfer/paragraph_layout.h"

// Turns a stream of characters, items and format changes into lines of the current document: what the formatted
// importers and the pastes share. It wraps while Word Wrap is on, and always continues on a new line before one would
// pass its limits, so a reader need check nothing. CaretInsertion and DocumentImport say where the lines go.
class LineBuilder {
  public:
    virtual ~LineBuilder() = default;
    LineBuilder(const LineBuilder&) = delete;
    LineBuilder& operator=(const LineBuilder&) = delete;

    // The character attributes of what is added from now on. The format's link and paragraph fields do not count.
    const ParagraphFormat& Attributes() const { return attributes_; }
    void SetAttributes(const ParagraphFormat& format);

    // The layout of the line being built and of those to come. After HoldLayout it waits for the next paragraph.
    const ParagraphLayout& Layout() const { return layout_; }
    void SetLayout(const ParagraphLayout& layout);
    void HoldLayout() { layoutHeld_ = true; }

    // Of the text added, the characters that came in as "?"; an import tells of them per document.
    UnheldCharacters& Unheld() { return unheld_; }

    // A tab becomes a tab item, any other control character a blank.
    void AddCharacter(char character);

    // CR LF, LF CR, and a CR or an LF alone each end a paragraph.
    void AddText(std::string_view text);

    // Left out when the document's table is full, and in report design.
    void AddPicture(const PictureEntry& picture);
    void AddObject(OleObjectRecord object);  // which gets a name of its own

    void EndParagraph();

    // Goes on in a new line of the same paragraph.
    void AddSoftBreak() { BreakImportLine(line_.Length(), true); }

    // Behind the text so far; what follows begins a line.
    void AddPageBreak();

    // What is added in between is the link's text; it stays plain when the document's link table is full.
    void BeginLink(const LinkRecord& link);
    void EndLink();

    // Names the line being built, unless it has a name or the name is taken.
    void SetBookmark(std::string_view name);

    bool AtParagraphStart() const { return line_.text.empty() && !continued_; }
    std::string_view LineText() const { return line_.text; }

    // Nothing more is taken: the document, the field or the disk is full.
    bool IsStopped() const { return stopped_; }

  protected:
    LineBuilder() = default;

    // Goes on behind the text of `line`, which is to become line `index`.
    void StartLine(int index, WorkingLine line);
    WorkingLine NewParagraphLine() const;

    // Hands the line being built to the line store.
    void CommitLine();

    // Cuts the line being built at the column and returns the rest, as a line of the same paragraph.
    WorkingLine SplitOffRest(int column);

    // The link being built needs a slot anew: its document is gone.
    void ForgetLinkSlot();

    int MeasureRtfChar(char character);
    bool IsBookmarkOnOtherLine(std::string_view name) const;

    // Stops with a beep when there is nowhere for another line to go.
    bool MayBeginLine();

    enum class NextLine { kHere, kInNewDocument, kNowhere };
    virtual NextLine WhereIsNextLine() const = 0;

    // The line being built has been committed: makes a slot for the next one and returns its index.
    virtual int OpenNextLine() = 0;

    // A one-line field: no line is broken, and only so much is taken.
    struct FieldRoom {
        int characters;
        int runs;
    };

    WorkingLine line_;
    int index_ = 0;
    ParagraphFormat attributes_;
    ParagraphLayout layout_;
    std::optional<FieldRoom> field_;
    bool layoutHeld_ = false;
    bool layoutFixed_ = false;  // SetLayout is ignored
    bool restoring_ = false;    // the text is this document's own, and the file may still list its bookmarks
    bool stopped_ = false;

  private:
    UnheldCharacters unheld_;
    template <class Table, class Item>
    void AddItem(RunCode code, Table& table, const Item& item);
    bool MakeRoom(int width, int itemRuns);
    bool HasRoom(int width, int itemRuns) const;
    int CountChangedAttributes() const;
    void ApplyCharState();
    void Append(char character);
    void MeasureLine();
    int FindBreakColumn() const;
    void BreakImportLine(int column, bool soft);
    bool IsBookmarkNameTaken(std::string_view name) const;

    ParagraphFormat written_;  // in force at the end of the line
    int width_ = 0;            // of the line's text; kept only while Word Wrap is on
    bool continued_ = false;   // the line above is wrapped into this one
    bool pageEnded_ = false;
    int bookmarkColumn_ = 0;
    std::optional<LinkRecord> link_;
    FontKey fontKey_;
    Font font_;
};
