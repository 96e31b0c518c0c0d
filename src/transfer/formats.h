#pragma once

#include <span>

// The one numbering of the formats that are imported and exported.
enum class FormatIndex {
    kText,
    kFormattedText,
    kDosText,
    kCompuServe,
    kCommaSeparated,
    kDbase,
    kFixedPosition,
    kLexis,
    kRtf,
    kTabDelimited,
    kWinWord6,
    kWordPerfect5,
    kWordPerfect6,
    kAmiPro,
    kExcel,
    kLotus,
    kQuattroPro,
    kDosWord,
    kWinWord2,
    kWordPerfect4,
    kWordStar,
    kWinWordStar,
    kXyWrite,
    kDocumentFile,  // our own; only ever exported
};

// The format of the running import or export.
inline FormatIndex nImpExpType = FormatIndex::kText;

// A row of the lists from which the user picks a format to import. Some formats have two.
struct FormatLabel {
    FormatIndex format;
    const char* name;
    const char* filterLabel;  // in the Open dialog
    const char* patterns;
};

// Whether the settings ask for the long lists, with all the formats that need a converter.
bool AreConverterFormatsOffered();

// The rows on offer, and the position of a format's first one among them: 0 when it has none.
std::span<const FormatLabel> OfferedFormats();
int PositionOfFormat(FormatIndex format);

const char* FormatName(FormatIndex format);
