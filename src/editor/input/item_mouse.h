#pragma once

#include <optional>

#include "editor/view/item_handles.h"
#include "editor/view/selection.h"
#include "platform/window.h"
#include "store/lines/working_line.h"

// Pictures and objects under the pointer.

struct ItemHit {
    AttributeRun item;
    TextPosition anchor;
    Rect rect;
    std::optional<ItemHandle> handle;  // only of the selected item, in a document that may be changed
};

std::optional<ItemHit> ItemFromPoint(Point point);
Cursor CursorOver(const ItemHit& hit);

// The caret goes to its anchor.
void SelectItem(const ItemHit& hit);

// Gives the item the size of `rect`, as it is to appear in the view.
void ResizeItem(const AttributeRun& item, const Rect& rect);
