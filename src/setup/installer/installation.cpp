/*
 * Searches the list of installed files in order, trying both names of each, so the earliest match
 * wins.
 */
#include "setup/installer/installation.h"

#include "base/text.h"

Path Installation::FindInstalled(const Path& name) const {
    for (const InstalledFile& file : installed) {
        if (EqualsIgnoringCase(file.scriptName.native(), name.native()) ||
            EqualsIgnoringCase(file.path.filename().native(), name.native())) {
            return file.path;
        }
    }
    return {};
}
