#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

// The first 256 bytes of a document file; docs/file-format.md has the layout. Nothing here touches a file.

// An offset into a document file. 0 means none.
using FileAddress = uint32_t;

constexpr FileAddress kAnchorAddress = 246;  // the empty record that heads the chain of documents
constexpr FileAddress kFileHeaderSize = 256;
constexpr uint64_t kMaxFileSize = 0x7FFFFFFF;
// What a write may take a document file up to. Only a test lowers it, to meet the limit on a small scale.
inline uint64_t fileSizeLimit = kMaxFileSize;
constexpr int kCurrentLayoutVersion = 200;
constexpr int kDosLayoutVersion = 51;
constexpr uint32_t kMaxStoredItems = 32766;  // pictures, and objects

using HeaderBytes = std::array<char, kFileHeaderSize>;

// The byte that says whether records are scrambled: 0 or 1. Any other value is damage, and says nothing either way.
constexpr size_t kScrambleFlagOffset = 9;

// Set in a shared file while a station writes a change that takes more than one write; see FinishUnfinishedChange.
constexpr size_t kChangeUnderwayOffset = 245;

constexpr size_t kTaggedNumberOffset = 89;
constexpr size_t kTaggedDocumentOffset = 225;
constexpr bool IsScrambleFlagSound(char flag) { return flag == 0 || flag == 1; }
using StoredPassword = std::array<char, 8>;

// The values and bits of single fields.
namespace header {

enum ImportPosition : uint8_t {  // with none of them, at the end of the file
    kImportIntoCurrent = 0x10,
    kImportAfterCurrent = 0x20,
    kImportOption = 0x40,
    kImportAfterTagged = 0x80,
};
enum ExportScope : uint8_t { kExportCurrent = 0x20, kExportOption = 0x40, kExportTagged = 0x80 };
enum StampForm : uint8_t { kTwelveHourWithSeconds = 0x02, kTwelveHour = 0x04, kShortWeekday = 0x08 };
enum DateOrder : uint8_t { kDayMonthYear = 1, kMonthDayYear = 2, kYearMonthDay = 3 };
enum AddPosition : uint8_t { kAddAfterCurrent = 0, kAddAtTop = 1, kAddAtEnd = 2 };
enum FontStyle : uint8_t { kBold = 0x01, kItalic = 0x02 };
enum DelimiterKind : uint8_t { kDelimitByText = 0, kNoDelimiter = 1, kDelimitByPageBreak = 2 };

constexpr uint8_t kSeparateByCharacter = 255;  // bSkipLines: the separator is named by bLineChar
constexpr char kPageBreakSeparator = 'P';      // bLineChar

}  // namespace header

// In sixteenths of an inch.
struct PageMargins {
    uint8_t top = 16, bottom = 16, left = 20, right = 20;
    bool operator==(const PageMargins&) const = default;
};

// What ends a document in imported text.
struct ImportSettings {
    uint8_t state = 0;
    uint8_t ignoreLineCount = 0;
    uint8_t lineCount = 0;
    bool byCountOrString = false;  // with kDelimitByText: else a blank line
    uint8_t delimiterKind = header::kNoDelimiter;
};

// Where a page header or footer text is stored.
struct StoredText {
    FileAddress address = 0;
    uint16_t length = 0;  // with its closing 0
};

// What the file keeps for the number of a tagged document whose place is not known.
constexpr uint32_t kUnknownTaggedNumber = 0;

// The defaults are those of a new file before the user's "File Defaults" are applied.
struct FileHeader {
    std::array<char, 7> magic = {'k', 'a', 'v', 'W', 'i', 'S', 0};
    int16_t version = kCurrentLayoutVersion;

    // Security. The passwords are masked while either is set.
    bool hasLockPassword = false, hasEditPassword = false;
    bool scrambled = false;
    StoredPassword editPassword{}, lockPassword{};

    // Contents.
    FileAddress firstRecord = 0;  // the anchor's next link
    FileAddress chainTail = kAnchorAddress;
    FileAddress nextFree = kFileHeaderSize;
    uint8_t changeUnderway = 0;  // as the file has it; 0 in every header that a station writes when its change is done
    FileAddress savedCurrentRecord = 0;  // the current record when the header was last written
    uint32_t liveDocuments = 0;
    FileAddress taggedDocument = 0;
    uint32_t taggedNumber = 0;  // kUnknownTaggedNumber where its place is not known
    FileAddress reportChain = 0, entryFormChain = 0, bookmarkDirectory = 0, delimiterString = 0;
    FileAddress fontTable = 0;
    uint32_t fontTableSize = 0;
    uint32_t pictureCount = 0, objectCount = 0, objectNameCounter = 0;
    uint32_t documentCounter = 1;  // the number last given out by ^N
    StoredText pageHeader, pageFooter;

    // Searches and their output.
    bool fIgnoreCase = true;
    bool fAllOccurrences = true;
    bool fHighlightHits = true;
    uint8_t bHitColors = 15;  // text in the low four bits, background in the high
    bool fImageOutput = false;
    bool bFieldNames = false;
    uint8_t bSkipLines = 0;
    char bLineChar = 0;
    uint8_t bLeftMargin = 0, bRightMargin = 160;  // columns
    uint8_t tabWidth = 5;                         // outside 1 to 32 it counts as 5
    char decimalPlaces = '2';
    double storedValue = 0;  // the "?" of requests
    char chField = '[', chSecondField = ':';

    // Dates and times.
    char dateSeparator = '-';
    uint8_t dateOrder = header::kMonthDayYear;
    char dateCode = 'N';
    uint8_t stampForms = header::kTwelveHour;

    // Editing and printing.
    bool fDataEntryDefault = true;
    bool updateLinksSilently = false;
    uint8_t addPosition = header::kAddAtEnd;
    std::array<char, 32> fontFace{};  // see FontFace
    uint8_t fontStyle = 0, pointSize = 0;
    uint8_t lineLeftMargin = 0, lineFirstMargin = 0, lineRightMargin = 96;  // of new lines
    PageMargins pageMargins;
    bool useFilePageSettings = false;

    // Import and export.
    uint8_t importPosition = 0;
    uint8_t exportScope = 0;
    bool fTextDelimited = true;
    ImportSettings importSettings;

    // The block as it was read, unscrambled. It supplies the bytes that no field stands for.
    HeaderBytes stored = NewFileBytes();

    std::string FontFace() const;
    void SetFontFace(std::string_view face);

    bool HasWindowsMagic() const { return magic[3] == 'W' || magic[3] == 'w'; }
    bool IsOldLayout() const { return version < 100; }

    static HeaderBytes NewFileBytes();
};

// Exactly what the bytes say, without corrections. Both take care of the scrambling of the anchor record.
FileHeader DecodeFileHeader(const HeaderBytes& bytes);
HeaderBytes EncodeFileHeader(const FileHeader& header);

enum class FileKind { kForeign, kCurrent, kTooNew, kDos };

// The stored bytes with the fields that every station changes as it adds to a file taken from `header`: the counts,
// the chain heads, the chain's tail, the next free address and the addresses of the tables. Every other byte stays as
// stored.
HeaderBytes WithSharedFields(HeaderBytes stored, const FileHeader& header);

// The bytes that adding documents may change in a file that others share: those of the shared fields, and the tag's
// number, since a document added in front of the tagged one moves it on.
std::bitset<kFileHeaderSize> AddingChangesBytes();

// The bytes of the other fields in which the two headers differ: whole fields, so that these bytes, laid over another
// header, never make a field part one value and part another.
std::bitset<kFileHeaderSize> ChangedSettings(const FileHeader& before, const FileHeader& after);

// Tells what the magic stands for, and brings the magic and version of a kCurrent file up to date.
FileKind CheckFileMagic(FileHeader& header);

// What stands in for the settings that older files lack.
struct HeaderFallbacks {
    char dateSeparator;
    uint8_t dateOrder;
    char dateCode;
    std::string fixedFontFace;
};

// Fills in what a header of an earlier version leaves empty or uses otherwise.
void CorrectFileHeader(FileHeader& header, const HeaderFallbacks& fallbacks);

// The entry-form addresses of an old-layout file, as stored.
constexpr size_t kOldEntryFormSlots = 10;
std::array<FileAddress, kOldEntryFormSlots> OldEntryFormSlots(const FileHeader& header);

// Zeroes the reserved bytes that a rebuilt file does not inherit.
void ClearReservedBytes(FileHeader& header);
