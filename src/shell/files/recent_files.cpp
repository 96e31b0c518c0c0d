/*
 * Keeps the short list of recently used files in order and the menu labels in step with it. Both
 * changes work within the fixed array, so its size stays the same, and each ends by rewriting all
 * labels.
 */
#include "shell/files/recent_files.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/file.h"
#include "shell/commands.h"
#include "shell/files/short_path.h"
#include "shell/menus.h"

void PushRecentFile(const Path& path) {
    // Without a match the last entry is the one that gives way.
    const auto slot = std::find_if(rgszRecentFiles.begin(), rgszRecentFiles.end() - 1,
                                   [&](const Path& entry) { return entry == path || IsSameFile(entry, path); });
    *slot = path;
    // Moves the slot to the front and the entries before it down by one. With A, B, C, D, pushing
    // C gives C, A, B, D, and pushing E overwrites D and gives E, A, B, C.
    std::rotate(rgszRecentFiles.begin(), slot, slot + 1);
    LabelRecentFileItems();
}

void DropRecentFile(int index) {
    std::shift_left(rgszRecentFiles.begin() + index, rgszRecentFiles.end(), 1);
    // The shift leaves the last entry in a moved-from state, so it is emptied explicitly.
    rgszRecentFiles.back().clear();
    LabelRecentFileItems();
}

void LabelRecentFileItems() {
    for (int index = 0; index < kRecentFileCount; ++index) {
        const std::string label =
            fmt::format("&{} {}", index + 1, EscapeMnemonics(ShortenPath(rgszRecentFiles[index])));
        for (const Menu menu : {hMenuMain, hMenuNoDoc}) SetMenuItemText(menu, cmd::kFirstRecentFile + index, label);
    }
}
