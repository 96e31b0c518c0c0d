/*
 * Runs the save dialog of an export and turns the user's choices into an ExportJob. The scope
 * decides which types are listed, and the profile supplies the last folder and type. While the
 * dialog is open, the hook keeps its controls in step with the selected type and lets the options
 * dialog edit the same job that is returned in the end. Accept then checks the name, completes the
 * job and decides whether the dialog may close. The profile is written only after that, so a
 * cancel leaves it alone.
 */
#include "transfer/export/export_dialog.h"

#include <fmt/format.h>

#include "platform/file.h"
#include "platform/file_dialog.h"
#include "platform/profile.h"
#include "shell/dialog_kit.h"
#include "shell/files/document_windows.h"
#include "shell/frame.h"
#include "shell/help.h"
#include "shell/settings.h"
#include "store/file/header_update.h"
#include "store/lines/document_state.h"
#include "transfer/convert/converter.h"
#include "transfer/export/export_options.h"
#include "transfer/export/strings.h"
#include "transfer/import/delimiter.h"

namespace {

enum Control { kAppend = 1201, kSetOptions = 1202 };

const DialogTemplate kExportDialog{
    "EXPORT", "Export",
    FileDialogLayout(Row{CheckBox{kAppend, "&Append File"}, Stretch{}, Label{"Delimiter:"},
                         Label{kDelimiterDescriptionControl}.MinChars(12), Button{kSetOptions, "&Set Options"}})};

constexpr char kSection[] = "Import Export";
constexpr char kDirectoryKey[] = "Export Directory";
constexpr char kDocumentFileExtension[] = ".kav";

// Two rows may share a format under different labels, as with kAmiPro and kXyWrite, so the row's
// position and not its format stands for the user's choice.
struct ExportType {
    FormatIndex format;
    const char *label, *patterns;
    const char* extension = "";  // for a name without one

    // These formats are bare lines, to which more can be added at the end. RTF, by contrast, is
    // closed by a brace, and nothing may follow it.
    bool CanAppend() const {
        return format == FormatIndex::kText || format == FormatIndex::kDosText || IsTableFormat(format);
    }
};

using enum FormatIndex;

// Positions in the lists are stored in the settings.
constexpr ExportType kUsualTypes[] = {
    {kText, "Text Files (*.TXT)", "*.txt", ".txt"},
    {kDosText, "Kavrel DOS (*.TXT)", "*.txt", ".txt"},
    {kDocumentFile, "Kavrel Windows (*.KAV)", "*.kav", kDocumentFileExtension},
    {kCommaSeparated, "Comma Separated Values (*.TXT)", "*.txt;*.csv", ".txt"},
    {kRtf, "Rich Text Format (*.RTF)", "*.rtf", ".rtf"},
    {kTabDelimited, "Tab Delimited (*.TXT)", "*.txt;*.tsv", ".txt"},
    {kWinWord6, "Word for Windows 6.0 (*.doc)", "*.doc"},
    {kWordPerfect6, "WordPerfect 6.0 (*.doc)", "*.doc"},
};

// These come after the usual types, so that offering them or not leaves the positions of the usual
// ones unchanged.
constexpr ExportType kFurtherTypes[] = {
    {kAmiPro, "AmiPro (*.SAM)", "*.sam"},
    {kAmiPro, "Professional Write Plus (*.*)", "*.*"},
    {kExcel, "Excel 2.1, 3.0 - 4.0 (*.XLS)", "*.xls"},
    {kLotus, "Lotus 123 1.A, 2.0 (*.WKS)", "*.wks"},
    {kQuattroPro, "Quattro Pro 4.0, Windows 1.0 (*.*)", "*.*"},
    {kDosWord, "Microsoft Word (DOS) 3.0 - 6.0 (*.DOC)", "*.doc"},
    {kWinWord2, "Word for Windows 1.0, 2.0 (*.DOC)", "*.doc"},
    {kWordStar, "WordStar 3.3 - 7.0 (*.*)", "*.*"},
    {kWinWordStar, "WordStar for Windows 1.0 - 2.0 (*.*)", "*.*"},
    {kXyWrite, "XyWrite III - IV, Windows 1.0 (*.*)", "*.*"},
    {kXyWrite, "Signature 1.0 (*.*)", "*.*"},
};

std::vector<ExportType> TypesFor(const ExportJob& job) {
    std::vector<ExportType> types(std::begin(kUsualTypes), std::end(kUsualTypes));
    if (AreConverterFormatsOffered()) types.insert(types.end(), std::begin(kFurtherTypes), std::end(kFurtherTypes));
    // The remaining rows close up: kRtf is at position 4 in the full list but at 2 in this one.
    // That is why Run keeps the last type of each list under a key of its own.
    if (!job.TakesManyDocuments()) {
        std::erase_if(
            types, [](const ExportType& type) { return type.format == kDocumentFile || IsTableFormat(type.format); });
    }
    return types;
}

// The captions must stand in the order of ExportScope, whose value is the index.
const char* CaptionOf(ExportScope scope) {
    constexpr const char* kCaptions[] = {strings::kExportCurrentCaption, strings::kExportFileCaption,
                                         strings::kExportTaggedCaption, strings::kExportSelectedCaption,
                                         strings::kExportReportCaption};
    return kCaptions[static_cast<int>(scope)];
}

// The DOS version's text has a separator of its own.
bool NoteFormatInHeader(FormatIndex format) {
    // Other formats leave the header untouched and count as success. A false result keeps the
    // dialog open, because Accept passes it on.
    if (format != kText && format != kDosText) return true;
    return ChangeFileHeader([format](FileHeader& file) {
        file.fTextDelimited = format == kText;
        if (format == kDosText) file.importSettings.delimiterKind = header::kDelimitByText;
    });
}

class TargetChooser {
  public:
    explicit TargetChooser(ExportScope scope) : job_{scope}, types_(TypesFor(job_)) {}

    std::optional<ExportJob> Run() {
        const char* typeKey = job_.TakesManyDocuments() ? "Export Type1" : "Export Type2";
        // A stored position that no longer fits, or a negative one, which becomes huge as a
        // size_t, selects the first type. A 12 saved while all 19 types were listed becomes 0 when
        // only the 8 usual ones are.
        const size_t lastType = GetProfileInt(szIniPath, kSection, typeKey, 0);
        FileDialog request{.owner = hwndFrame,
                           .dialog = &kExportDialog,
                           .title = CaptionOf(job_.scope),
                           .directory = GetProfileString(szIniPath, kSection, kDirectoryKey),
                           .filterIndex = lastType < types_.size() ? static_cast<int>(lastType) : 0,
                           .hook = std::bind_front(&TargetChooser::EXPORTHOOKPROC, this),
                           .accept = std::bind_front(&TargetChooser::Accept, this)};
        // The folder may have been removed or renamed since the last export.
        if (!IsDirectory(request.directory)) request.directory.clear();
        for (const ExportType& type : types_) request.filters.push_back({type.label, type.patterns});
        if (!GetSaveFileName(request)) return std::nullopt;

        const ProfileBatch batch;
        WriteProfileString(szIniPath, kSection, kDirectoryKey, job_.target.parent_path().string());
        // The type as Accept left it, which a typed .kav extension may have changed.
        WriteProfileInt(szIniPath, kSection, typeKey, acceptedType_);
        return job_;
    }

  private:
    // A negative result counts as the first type, so that types_ can be indexed with it.
    static int TypeIndex(Window dialog) { return std::max(GetSelectedItem(dialog, kFileDialogType), 0); }

    // The tick alone is not enough: ShowSettings disables the box for a type that cannot append
    // but does not clear it.
    bool Appends(Window dialog) const { return IsChecked(dialog, kAppend) && types_[TypeIndex(dialog)].CanAppend(); }

    void ShowSettings(Window dialog) const {
        const bool report = job_.scope == ExportScope::kReport;
        Enable(dialog, kAppend, types_[TypeIndex(dialog)].CanAppend());
        Enable(dialog, kSetOptions, !report);
        if (report && doc.header.fTextDelimited)
            SetText(dialog, kDelimiterDescriptionControl, strings::kReportDelimiter);
        else ShowDelimiterSetting(dialog);
    }

    bool EXPORTHOOKPROC(Window dialog, const Message& message) {
        if (message.id == WM_DIALOGHELP) ShowHelp(help::kExport);
        if (message.IsCommand(kSetOptions)) {
            // The options depend on both values: the format decides whether fields can be
            // selected, and appending keeps the delimiter from being stored.
            job_.format = types_[TypeIndex(dialog)].format;
            job_.append = Appends(dialog);
            RunExportOptions(dialog, job_);
        }
        // The delimiter is shown again after the options dialog as well, since that may have
        // stored another.
        if (message.id == WM_INITDIALOG || message.IsCommand(kSetOptions) ||
            message.IsNotice(kFileDialogType, Notice::kSelChange)) {
            ShowSettings(dialog);
        }
        return false;
    }

    // The name is only refused: the dialog stays for another.
    static bool Refuse(Window dialog, const char* text) {
        WarningBeep();
        MessageBox(dialog, text, kProductName, MB_ICONINFORMATION);
        SetFocus(dialog, kFileDialogName);
        return false;
    }

    static bool AgreesToReplace(Window dialog, const Path& path) {
        return MessageBox(dialog, fmt::format(strings::kReplaceQuestion, PathText(path)), strings::kExportCaption,
                          MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) == IDYES;
    }

    // The steps run from silent corrections through refusals to the question, and the header is
    // changed last, so that a name that is turned down leaves no trace in the file. Each false
    // keeps the dialog open.
    bool Accept(Window dialog, Path& path) {
        if (HasExtension(path, kDocumentFileExtension)) {
            // A typed .kav extension outweighs the selected type. Where the scope takes one
            // document or a report, the list has no such type and the name is refused.
            const auto type = std::ranges::find(types_, kDocumentFile, &ExportType::format);
            if (type == types_.end()) return Refuse(dialog, strings::kCannotOutputToKav);
            SelectItem(dialog, kFileDialogType, static_cast<int>(type - types_.begin()));
            ShowSettings(dialog);
        }
        // Read only now, since the step above may have moved the selection.
        acceptedType_ = TypeIndex(dialog);
        // With Rich Text selected, "letter" becomes "letter.rtf". The types that need a converter,
        // other than RTF, have an empty extension and leave the name as typed.
        if (!path.has_extension()) path += types_[acceptedType_].extension;
        job_.target = path;
        job_.format = types_[acceptedType_].format;
        job_.append = Appends(dialog);
        if (FindDocumentWindow(path)) return Refuse(dialog, strings::kCannotOverwriteOpenFile);
        // CheckConverter has told the user why, so no second message is shown.
        if (job_.NeedsConverter() && !CheckConverter(job_.format, Conversion::kExport)) return false;
        if (!FileExists(path)) return NoteFormatInHeader(job_.format);
        // The dialog goes on to refuse a file that cannot be written, and says why; no question should come first.
        if (!IsWritable(path)) return true;
        // Appending destroys nothing and needs no question. A user who declines goes back to the
        // dialog with the header unchanged.
        return (job_.append || AgreesToReplace(dialog, path)) && NoteFormatInHeader(job_.format);
    }

    // Must stay ahead of types_: members are initialized in the order of their declaration, and
    // the list is built from this job's scope.
    ExportJob job_;
    std::vector<ExportType> types_;
    int acceptedType_ = 0;
};

}  // namespace

std::optional<ExportJob> ChooseExportTarget(ExportScope scope) { return TargetChooser(scope).Run(); }
