#pragma once

#include "editor/view/selection.h"

// Word wrap. Each does nothing while the Word Wrap setting is off and returns whether text moved between lines. Caret
// and selection follow their text. No line of the paragraphs may be locked; nothing is repainted.

// The paragraphs that the selection touches, or the caret's.
bool ReflowAfterEdit();

// The paragraphs that hold the lines from `firstLine` to `lastLine`.
bool ReflowLines(int firstLine, int lastLine);

// After a change within `line`: from the line before it, and only as far as text moves.
bool ReflowParagraph(int line);

// The first and last line of the paragraph that holds `line`.
int ParagraphStart(int line);
int ParagraphEnd(int line);
