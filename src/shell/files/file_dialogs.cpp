/*
 * Builds the common part of the dialogs for opening, creating and saving document files. Callers
 * change the request before showing it, and those that need a hook of their own wrap this one so
 * that Help keeps working.
 */
#include "shell/files/file_dialogs.h"

#include "shell/files/strings.h"
#include "shell/help.h"

FileDialog DocumentFileDialog(Window owner, int helpContext) {
    FileDialog request;
    request.owner = owner;
    request.filters = {{strings::kKavrelFiles, kDocumentPattern}, {strings::kAllFiles, "*.*"}};
    request.defaultExtension = kDocumentExtension;
    // The help context is captured by value, since the hook runs after this function has returned.
    request.hook = [helpContext](Window, const Message& message) {
        if (message.id == WM_DIALOGHELP) ShowHelp(helpContext);
        return message.id == WM_DIALOGHELP;
    };
    return request;
}
