/*
 * Asks the user for the file behind an object or link, and turns down paths too long for a link.
 * The filters depend on the object's class, and the dialog opens with the one that suits the
 * current file.
 */
#include "editor/objects/object_files.h"

#include "editor/objects/object_record.h"
#include "editor/objects/strings.h"
#include "platform/file_types.h"
#include "platform/objects.h"
#include "store/lines/document_state.h"

namespace {

std::vector<FileFilter> FillFileTypeFilter(std::string_view className) {
    if (className != kPictureClass) return {{strings::kAllFiles, "*.*"}};
    std::vector<FileFilter> filters = ImageFileFilters();
    std::string all;
    // Joins the patterns with semicolons and none in front: "*.png" and "*.jpg" become
    // "*.png;*.jpg".
    for (const FileFilter& filter : filters) all += (all.empty() ? "" : ";") + filter.patterns;
    filters.insert(filters.begin(), {strings::kAllPictures, all});
    return filters;
}

// The first filter takes all that the others do.
int FindFilter(const std::vector<FileFilter>& filters, const Path& name) {
    // Begins at 1, because filter 0 would match before any narrower one; it is the fallback
    // instead.
    for (int index = 1; index < std::ssize(filters); ++index)
        if (MatchesFilePattern(name.native(), filters[index].patterns)) return index;
    return 0;
}

}  // namespace

std::optional<Path> GetNewLinkName(Window owner, std::string_view title, std::string_view className,
                                   const Path& current) {
    // Begins in the current file's directory if that exists, otherwise in the document's.
    FileDialog request{.owner = owner,
                       .title = std::string(title),
                       .directory = (IsDirectory(current.parent_path()) ? current : doc.szDocPath).parent_path(),
                       .name = current.filename(),
                       .filters = FillFileTypeFilter(className),
                       .fileMustExist = true,
                       .showHelp = false};
    // Has to follow the initialization, since it searches the request's own filters.
    request.filterIndex = FindFilter(request.filters, request.name);
    const std::optional<FileChoice> choice = GetOpenFileName(request);
    return choice ? std::optional(choice->path) : std::nullopt;
}

bool CheckLinkPath(const Path& source) {
    const bool fits = source.native().size() <= kMaxLinkText;
    if (!fits) ShowOleWarning(strings::kLinkPathTooLong);
    return fits;
}
