#pragma once

#include <optional>

#include "platform/geometry.h"

// The eight squares by which a selected picture or object is resized.

// How far a handle reaches from its point.
constexpr int kHandleReach = 3;

// Which edges a handle moves: -1 the left or top one, 1 the right or bottom one, 0 neither.
struct ItemHandle {
    int dx = 0, dy = 0;
    bool IsCorner() const { return dx != 0 && dy != 0; }
};

constexpr ItemHandle kItemHandles[] = {{1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}};

Rect HandleRect(const Rect& item, ItemHandle handle);
std::optional<ItemHandle> HandleAt(const Rect& item, Point point);

// The rectangle once the handle is at `pointer`. A corner changes width and height by the same amount unless `freely`.
// Opposite edges stay a handle's size apart.
Rect ResizeByHandle(const Rect& item, ItemHandle handle, Point pointer, bool freely);

// Where the selected picture or object was drawn; nothing when none is selected, or its line is out of view.
std::optional<Rect> SelectedItemRect();
