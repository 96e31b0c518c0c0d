/*
 * Moves the focus to the panel before greying the button, so that it does not stay on a disabled
 * control.
 */
#include "search/dialogs/expander.h"

#include "platform/controls.h"

void ExpandDialog(Window dialog, bool expand, int button) {
    Show(dialog, kOptionsPanel, expand);
    if (expand && HasFocus(dialog, button)) SetFocus(dialog, kOptionsPanel);
    Enable(dialog, button, !expand);
}
