/*
 * Converts files to and from foreign formats by running soffice on a copy in a temporary folder
 * and reading back what it leaves there. Imports come out as RTF, or as one CSV text for each
 * sheet of a workbook; exports pass one file through the filter that the table names. Both go
 * through a ConverterRun, whose folder lives only as long as the run, so results are handed on as
 * file contents and not as paths. Failures are reported here, while a cancelled run ends without a
 * message.
 */
#include "transfer/convert/converter.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"
#include "platform/file.h"
#include "platform/process.h"
#include "platform/system.h"
#include "shell/dialog_kit.h"
#include "transfer/convert/strings.h"

namespace {

constexpr char kConverterProgram[] = "soffice";
// Holds for one run of the program, not for both attempts together.
constexpr int kTimeLimitSeconds = 300;
constexpr int kAttempts = 2;

constexpr char kToRtf[] = "rtf";
// Commas, double quotes, UTF-8, cells as they are shown, and a file for every sheet.
constexpr char kToSheets[] = "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true,false,false,-1";
// The separator, double quotes, UTF-8, and no formulas: a value that begins with "=" stays text.
constexpr char kFromDelimited[] =
    "--infilter=Text - txt - csv (StarCalc):{},34,76,1,,0,false,false,false,false,false,0,false";

struct Converter {
    FormatIndex format;
    const char* exportFilter = nullptr;  // null: it only reads
};

// Entries without a second value get a null filter, so they are found for import but not for
// export.
constexpr Converter kConverterTable[]{
    {FormatIndex::kWinWord6, "doc:MS Word 97"},
    {FormatIndex::kExcel, "xls:MS Excel 97"},
    {FormatIndex::kWordPerfect6},
    {FormatIndex::kLotus},
    {FormatIndex::kQuattroPro},
    {FormatIndex::kDosWord},
    {FormatIndex::kWinWord2},
    {FormatIndex::kWordPerfect4},
};

// The result points into the static table and stays valid. kLotus, for example, is found for
// kImport but gives null for kExport.
const Converter* FindConverter(FormatIndex format, Conversion direction) {
    const auto found = std::ranges::find(kConverterTable, format, &Converter::format);
    if (found == std::end(kConverterTable)) return nullptr;
    return direction == Conversion::kImport || found->exportFilter ? found : nullptr;
}

// The result is false in every case, so that callers can write "done || Refuse(...)". The pattern
// is chosen at run time and gets one argument, so it may have no more than one field.
bool Refuse(const char* format, std::string_view subject) {
    WarningBeep();
    ShowMessage(fmt::format(fmt::runtime(format), subject), MB_ICONEXCLAMATION);
    return false;
}

std::string FileUrl(const Path& path) {
    std::string url = "file://";
    for (const char c : path.native())
        url += IsAsciiLetter(c) || IsDigit(c) || c == '/' ? std::string(1, c) : fmt::format("%{:02X}", int{c});
    return url;
}

// One run of the converter, with the folder that holds all that it makes.
class ConverterRun {
  public:
    // Making the output folder also makes folder_ above it, which Run needs for its copy of the
    // source.
    ConverterRun() { MakeDirectories(output_); }
    ~ConverterRun() {
        // With an error code, a folder that can't be removed is left behind instead of throwing
        // out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    // A second owner of the same folder would delete it while the first still uses it.
    ConverterRun(const ConverterRun&) = delete;
    ConverterRun& operator=(const ConverterRun&) = delete;

    // The content of the files made. Messages name `subject`.
    std::optional<std::vector<std::string>> Convert(const Path& source, std::vector<std::string> options,
                                                    const Path& subject, const ConverterProgress& progress) {
        ProcessResult result;
        // It exits with 0 even when it could not load the file. On a busy machine its first start with a new profile
        // now and then ends without converting, so a run that made nothing is tried once more.
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            // A cancel or a timeout ends the loop at once; trying again would ignore the user or
            // double a long wait.
            result = Run(source, options, progress);
            if (result.outcome == ProcessResult::kCancelled || result.outcome == ProcessResult::kTimedOut) break;
            if (result.Succeeded())
                if (std::vector<std::string> made = ReadOutput(); !made.empty()) return made;
        }
        if (result.outcome == ProcessResult::kCancelled) return {};
        const bool late = result.outcome == ProcessResult::kTimedOut;
        Refuse(late ? strings::kConversionTimedOut : strings::kConversionFailed, PathText(subject));
        return {};
    }

  private:
    ProcessResult Run(const Path& source, std::vector<std::string> arguments, const ConverterProgress& progress) const {
        // On a copy, for it leaves a lock file beside what it opens.
        const Path copy = folder_ / Path("source").concat(source.extension().native());
        // Read anew for each attempt, so the second one starts from a fresh copy.
        const std::optional<std::string> bytes = ReadWholeFile(source);
        const std::optional<Path> program = FindProgram(kConverterProgram);
        if (!program || !bytes || !WriteWholeFile(copy, *bytes)) return {};

        // The private profile keeps this run apart from the user's own settings and running
        // instance. The caller's options end up between these and the output folder, with the file
        // to convert last.
        arguments.insert(arguments.begin(), {"-env:UserInstallation=" + FileUrl(folder_ / "profile"), "--headless"});
        arguments.insert(arguments.end(), {"--outdir", output_.native(), copy.native()});
        return RunProcess({.program = *program,
                           .arguments = std::move(arguments),
                           .environment = {"TMPDIR=" + folder_.native()},
                           .outputFile = log_,
                           .timeLimitSeconds = kTimeLimitSeconds,
                           .keepWaiting = [&] { return !progress || progress(); }});
    }

    // Only the log tells the order of a workbook's sheets.
    std::vector<std::string> ReadOutput() const {
        // Each file is sorted by where its path first appears in the log: one at offset 40 comes
        // before one at 120. A path that isn't there gives npos and goes last, and without a log
        // the stable sort keeps the listed order.
        const std::string log = ReadWholeFile(log_).value_or("");
        std::vector<Path> files = ListFiles(output_, "*.*");
        std::ranges::stable_sort(files, {}, [&](const Path& file) { return log.find(file.native()); });
        std::vector<std::string> contents;
        for (const Path& file : files) {
            std::optional<std::string> content = ReadWholeFile(file);
            // One unreadable file voids the whole result, since a workbook with a sheet missing
            // would pass for complete. Convert takes the empty list as a run that made nothing.
            if (!content) return {};
            contents.push_back(std::move(*content));
        }
        return contents;
    }

    // Members are initialized in the order of their declaration, so folder_ has to stay ahead of
    // the two paths built from it.
    const Path folder_ = NewTempPath("clp", "");
    const Path output_ = folder_ / "output", log_ = folder_ / "log";
};

}  // namespace

bool IsSpreadsheet(FormatIndex format) {
    return format == FormatIndex::kExcel || format == FormatIndex::kLotus || format == FormatIndex::kQuattroPro;
}

// The format is checked before the program, so a format that has no converter is not reported as a
// missing installation.
bool CheckConverter(FormatIndex format, Conversion direction) {
    if (!FindConverter(format, direction)) {
        const bool importing = direction == Conversion::kImport;
        return Refuse(importing ? strings::kNoImportConverter : strings::kNoExportConverter, FormatName(format));
    }
    return FindProgram(kConverterProgram) || Refuse(strings::kConverterNotInstalled, FormatName(format));
}

std::optional<std::vector<std::string>> ConvertForImport(const Path& source, FormatIndex format,
                                                         const ConverterProgress& progress) {
    // The temporary run is destroyed at the end of this statement, after the contents have been
    // moved into the result.
    return ConverterRun().Convert(source, {"--convert-to", IsSpreadsheet(format) ? kToSheets : kToRtf}, source,
                                  progress);
}

bool ExportThroughConverter(const Path& source, const Path& target, FormatIndex format,
                            const ConverterProgress& progress) {
    // Besides telling the user, this ensures that FindConverter below does not return null.
    if (!CheckConverter(format, Conversion::kExport)) return false;
    const BusyCursor wait;
    std::vector<std::string> options{"--convert-to", FindConverter(format, Conversion::kExport)->exportFilter};
    // The number is the separator's character code: 44 for the comma of a .csv source, 9 for the
    // tab of any other.
    if (IsSpreadsheet(format))
        options.insert(options.begin(), fmt::format(kFromDelimited, int{HasExtension(source, ".csv") ? ',' : '\t'}));
    const auto made = ConverterRun().Convert(source, std::move(options), target, progress);
    if (!made) return false;
    // Convert never returns an empty list, so front() exists. The target is first written here, so
    // a conversion that fails or is cancelled leaves an existing file as it was.
    return WriteWholeFile(target, made->front()) || Refuse(strings::kConvertedFileNotWritten, PathText(target));
}
