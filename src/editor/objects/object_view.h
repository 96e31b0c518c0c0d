#pragma once

#include "platform/surface.h"
#include "store/lines/document_items.h"

// Draws the object, stretched to `target`, on the screen or on paper.
void DrawOleObject(Surface& surface, const OleObjectRecord& object, const Rect& target);
