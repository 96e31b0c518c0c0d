/*
 * Places, hits and drags the handles around the selected picture or object. A handle's dx and dy
 * fix both its point on the rectangle and the direction in which a pull enlarges the item.
 * Resizing returns a new rectangle and leaves the document as it is.
 */
#include "editor/view/item_handles.h"

#include <algorithm>
#include <cstdlib>

#include "editor/view/view.h"
#include "store/lines/document_state.h"

namespace {

constexpr int kMinItemSize = 2 * kHandleReach;

Point HandlePoint(const Rect& item, ItemHandle handle) {
    // Adding 1 turns -1, 0 and 1 into 0, 1 and 2 halves: for left 10 and width 100 the points lie
    // at x 10, 60 and 110.
    return {item.left + item.Width() * (handle.dx + 1) / 2, item.top + item.Height() * (handle.dy + 1) / 2};
}

}  // namespace

Rect HandleRect(const Rect& item, ItemHandle handle) {
    const Point point = HandlePoint(item, handle);
    return Rect{point.x, point.y, point.x, point.y}.Inflated(kHandleReach, kHandleReach);
}

std::optional<ItemHandle> HandleAt(const Rect& item, Point point) {
    for (const ItemHandle handle : kItemHandles)
        if (HandleRect(item, handle).Contains(point)) return handle;
    return {};
}

Rect ResizeByHandle(const Rect& item, ItemHandle handle, Point pointer, bool freely) {
    const Point start = HandlePoint(item, handle);
    int wider = (pointer.x - start.x) * handle.dx;
    int higher = (pointer.y - start.y) * handle.dy;
    if (handle.IsCorner() && !freely) {
        // The larger pull sets both changes: a 100 by 40 item pulled 30 right and 10 down becomes
        // 130 by 70. The lower bound keeps the shorter side at kMinItemSize or more.
        const int least = kMinItemSize - std::min(item.Width(), item.Height());
        wider = higher = std::max(std::abs(wider) >= std::abs(higher) ? wider : higher, least);
    }
    Rect resized = item;
    (handle.dx < 0 ? resized.left : resized.right) += handle.dx * std::max(wider, kMinItemSize - item.Width());
    (handle.dy < 0 ? resized.top : resized.bottom) += handle.dy * std::max(higher, kMinItemSize - item.Height());
    return resized;
}

std::optional<Rect> SelectedItemRect() {
    const PictureEntry* picture = doc.fPictureSelected ? doc.pictures->Find(doc.nSelectedPicture) : nullptr;
    const OleObjectRecord* object = doc.fObjectSelected ? doc.objects->Find(doc.nSelectedObject) : nullptr;
    // The caret stands on the anchor of a selected item.
    if ((!picture && !object) || !GetLineTop(doc.wCaretLine)) return {};
    return picture ? picture->drawn : object->position;
}
