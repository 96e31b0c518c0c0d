#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "store/file/file_header.h"
#include "store/lines/trailer.h"

// Between lines and their stored form. A trailer holds only what differs from the state in force, so the lines of one
// document pass through one decoder or encoder in their order, whatever records they lie in.

// A document stores only the margins that differ from these.
constexpr PageMargins kUnstoredMargins{16, 16, 16, 16};

// What is stored once for a document, with its first line.
struct DocumentSettings {
    PageMargins margins = kUnstoredMargins;
    bool landscape = false;
    std::string pageHeader, pageFooter;  // plain text
    AddressTable pictures, objects;      // by slot; 0 for an empty one
    AddressTable links;                  // likewise. These are stored where they start, not as a table.
};

class LineDecoder {
  public:
    // The installed font for an index into the file's font table; nothing when the table has no such entry.
    using FontMap = std::function<std::optional<int>(int)>;

    LineDecoder(const ParagraphFormat& defaults, FontMap fonts) : state_(defaults), fonts_(std::move(fonts)) {}

    // What does not fit a line is cut, and counts as damage.
    WorkingLine Decode(const RecordLine& stored);

    // These tell of the lines decoded so far.
    const DocumentSettings& settings() const { return settings_; }
    bool formatsStored() const { return formatsStored_; }
    bool damaged() const { return damaged_; }

  private:
    void TakeDocumentSettings(const TrailerGroup& group);
    void TakeParagraphFormat(const TrailerGroup& group, WorkingLine& line);
    void TakeAttributes(const TrailerGroup& group);
    void TakeItem(const TrailerGroup& group, WorkingLine& line);
    uint8_t NewLinkSlot(uint32_t address);

    ParagraphFormat state_;
    std::vector<TabStop> tabs_;
    FontMap fonts_;
    DocumentSettings settings_;
    bool formatsStored_ = false;
    bool damaged_ = false;
};

class LineEncoder {
  public:
    // The index in the file's font table for an installed font.
    using FontMap = std::function<int(int)>;

    // Items and links whose slots are empty are left out, and the address tables are stored without those slots.
    LineEncoder(const ParagraphFormat& defaults, DocumentSettings settings, FontMap fonts)
        : state_(defaults), settings_(std::move(settings)), fonts_(std::move(fonts)) {}

    // The line's runs are in the canonical form.
    RecordLine Encode(const LineView& line);

  private:
    TrailerGroup EncodeAttributeGroup(const LineView& line);
    void EncodeAttributeFlags(TrailerGroup& group) const;
    void PutParagraphFormat(const LineView& line, TrailerGroup& group);
    void PutRun(const AttributeRun& run, TrailerGroup& group);

    ParagraphFormat state_;
    std::vector<TabStop> tabs_;
    DocumentSettings settings_;
    FontMap fonts_;
    uint8_t startLink_ = 0;  // of the line before
    bool first_ = true;
};
