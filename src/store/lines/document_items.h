#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "base/path.h"
#include "platform/bitmap.h"
#include "platform/geometry.h"

// What a document's runs name by slot: pictures, objects and links. Each knows where its stored copy lies in the file.

enum class ItemState { kStored, kChanged, kNew };

struct PictureEntry {
    Bitmap bitmap;
    Size points;                        // the size it is shown in
    Rect drawn;                         // where the view last drew it, in the window
    ItemState state = ItemState::kNew;  // kChanged: only `points` differs from the stored copy
    uint32_t address = 0;
};

enum class ObjectType : uint16_t { kLink = 1, kEmbedded = 2, kStatic = 3 };

struct OleObjectRecord {
    ObjectType type = ObjectType::kEmbedded;
    uint16_t linkState = 0;
    std::string name;  // 13 characters are stored
    std::string data;  // the object's stored form, which the document store does not look into
    Rect bounds;       // its size in pixels, from (0, 0)
    Rect position;     // where the view last drew it, in the window
    ItemState state = ItemState::kNew;
    uint32_t address = 0;
};

enum class LinkKind : uint8_t {
    kCurrentDocument = 1,
    kCurrentFile,
    kOtherFile,
    kReportInCurrentFile,
    kReportInOtherFile,
    kMenuCommand,
};

constexpr size_t kMaxLinkBookmark = 31;
constexpr size_t kMaxLinkText = 255;  // of a report's name, and of a path

struct LinkRecord {
    LinkKind kind = LinkKind::kCurrentDocument;
    std::string name;      // of the bookmark or the report
    Path file;             // for the two kinds that lead to another file
    uint32_t command = 0;  // an index into the button catalogue
    ItemState state = ItemState::kNew;
    uint32_t address = 0;
};

constexpr int kLastItemSlot = 254;

// Items by slot. An item stays where it is in memory until its own slot is changed.
template <class Item, int kFirstSlot>
class SlotTable {
  public:
    // Null for an empty slot.
    Item* Find(int slot) {
        const auto found = items_.find(slot);
        return found == items_.end() ? nullptr : &found->second;
    }

    // Takes the lowest empty slot; nothing when there is none.
    std::optional<int> Add(Item item) {
        for (int slot = kFirstSlot; slot <= kLastItemSlot; ++slot)
            if (items_.try_emplace(slot, std::move(item)).second) return slot;
        return {};
    }

    void Put(int slot, Item item) { items_.insert_or_assign(slot, std::move(item)); }
    bool Erase(int slot) { return items_.erase(slot) != 0; }
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }

    // Pairs of slot and item, in the order of the slots.
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }

  private:
    std::map<int, Item> items_;
};

using PictureTable = SlotTable<PictureEntry, 0>;
using OleObjectTable = SlotTable<OleObjectRecord, 0>;
using LinkTable = SlotTable<LinkRecord, 1>;  // link 0 is no link
