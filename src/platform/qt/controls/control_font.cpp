/*
 * Gives a multi-line edit field its font, sized in pixels rather than points; for an unknown id or
 * another kind of control it does nothing.
 */
#include "platform/control_font.h"

#include "platform/qt/bridge.h"
#include "platform/qt/controls/control.h"

void SetControlFont(Window dialog, int id, const FontSpec& font) {
    const Control* control = FindControl(dialog, id);
    if (!control || !control->multiLine) return;
    QFont shown(ToQt(font.face));
    shown.setPixelSize(font.height);
    shown.setBold(font.bold);
    shown.setItalic(font.italic);
    shown.setUnderline(font.underline);
    shown.setStrikeOut(font.strikeout);
    control->multiLine->setFont(shown);
}
