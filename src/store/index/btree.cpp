/*
 * Builds a B-tree in memory, turns it into a file image, and looks keys up in such a file. Nodes
 * are linked by the file addresses they will have, so the image takes the links over unchanged. An
 * insertion descends with SearchNode and notes its path, then climbs back along it, splitting full
 * nodes until one has room or the root itself has split. A lookup reads one node per level and
 * counts down from the stored height, so it ends even where damaged links run in a circle.
 */
#include "store/index/btree.h"

#include <algorithm>
#include <array>

#include "base/bytes.h"

namespace {

// The head is the node's own address (4 bytes), the bytes in use (2) and the leftmost child (4),
// which leaves 1,014 bytes for entries.
constexpr size_t kNodeSize = 1024, kNodeHeadSize = 10, kEntryAreaSize = kNodeSize - kNodeHeadSize;
constexpr size_t kEntryOverhead = 9;  // child, data, and the 0 behind the key
// The root fills bytes 0 to 1,023. The free node field at 1,024 and the height at 1,028 follow it,
// so the second node starts at 1,030 and not at a multiple of the node size.
constexpr uint32_t kRootAddress = 0, kFirstNodeAddress = 1030, kHeightOffset = 1028;
constexpr uint32_t kNoChild = BTreeEntry::kNoChild, kNoFreeNode = UINT32_MAX;
constexpr int kMaxHeight = 8;

// Index 1 gives 1,030 and index 2 gives 2,054. NodeAt is the inverse and must change with it.
uint32_t AddressOfNode(size_t index) {
    return index == 0 ? kRootAddress : static_cast<uint32_t>(kFirstNodeAddress + (index - 1) * kNodeSize);
}

size_t EntrySize(const BTreeEntry& entry) { return kEntryOverhead + entry.key.size(); }

size_t UsedBytes(const BTreeNode& node) {
    size_t used = 0;
    for (const BTreeEntry& entry : node.entries) used += EntrySize(entry);
    return used;
}

struct Position {
    size_t index;  // of the first entry whose key is not below the one looked for
    bool found;
    uint32_t child;  // where to look further
};

// With the keys B and D, a search for C gives index 1 and B's child, and a search for A gives
// index 0 and the leftmost child. The index is also where a missing key has to be inserted.
Position SearchNode(const BTreeNode& node, std::string_view key) {
    const auto at = std::ranges::lower_bound(node.entries, key, std::less(), &BTreeEntry::key);
    return {static_cast<size_t>(at - node.entries.begin()), at != node.entries.end() && at->key == key,
            at == node.entries.begin() ? node.leftmostChild : std::prev(at)->child};
}

// `to` must be exactly `address` bytes long on entry, since the resize at the end fills the node
// up with zeros to its full size.
void AppendNode(std::string& to, uint32_t address, const BTreeNode& node) {
    AppendU32(to, address);
    AppendU16(to, static_cast<uint16_t>(UsedBytes(node)));
    AppendU32(to, node.leftmostChild);
    for (const BTreeEntry& entry : node.entries) {
        AppendU32(to, entry.child);
        AppendU32(to, entry.data);
        to.append(entry.key).push_back('\0');
    }
    to.resize(address + kNodeSize);
}

// Nothing when it is damaged.
std::optional<BTreeNode> ReadNode(const File& file, uint32_t address) {
    std::array<char, kNodeSize> bytes;
    if (file.ReadAt(address, bytes) != bytes.size()) return {};
    ByteReader head({bytes.data(), bytes.size()});
    const uint32_t ownAddress = head.U32();
    const size_t used = head.U16();
    BTreeNode node{.leftmostChild = head.U32()};

    ByteReader in(head.Bytes(used));
    while (!in.AtEnd()) {
        BTreeEntry entry;
        entry.child = in.U32();
        entry.data = in.U32();
        while (const char c = static_cast<char>(in.U8())) entry.key += c;
        // SearchNode halves its way through the entries, so keys that are equal or out of order
        // would make it miss some.
        if (!node.entries.empty() && entry.key <= node.entries.back().key) return {};
        node.entries.push_back(std::move(entry));
    }
    if (!head.Ok() || !in.Ok() || ownAddress != address) return {};
    return node;
}

// 0 when the file has none that a tree can have.
int ReadHeight(const File& file) {
    std::array<char, sizeof(uint16_t)> field;
    if (file.ReadAt(kHeightOffset, field) != field.size()) return 0;
    const int height = GetU16(field.data());
    return height <= kMaxHeight ? height : 0;
}

}  // namespace

BTreeNode& BTreeBuilder::NodeAt(uint32_t address) {
    return nodes_[address == kRootAddress ? 0 : 1 + (address - kFirstNodeAddress) / kNodeSize];
}

// Adding a node may move all the others, so a reference from NodeAt must not be used after this
// call.
uint32_t BTreeBuilder::AllocNode(BTreeNode node) {
    nodes_.push_back(std::move(node));
    return AddressOfNode(nodes_.size() - 1);
}

uint32_t BTreeBuilder::BTreeInsertOrFind(std::string_view key, uint32_t data) {
    struct Step {
        uint32_t address;
        size_t index;
    };
    std::vector<Step> path;
    for (uint32_t address = kRootAddress; address != kNoChild;) {
        const Position position = SearchNode(NodeAt(address), key);
        if (position.found) return NodeAt(address).entries[position.index].data;
        path.push_back({address, position.index});
        address = position.child;
    }

    // A new key enters at the bottom level and has no child. After a split, `carried` is the entry
    // that rose, with the new upper half as its child.
    BTreeEntry carried{std::string(key), data};
    for (; !path.empty(); path.pop_back()) {
        BTreeNode& node = NodeAt(path.back().address);
        if (UsedBytes(node) + EntrySize(carried) <= kEntryAreaSize) {
            node.entries.insert(node.entries.begin() + path.back().index, std::move(carried));
            return data;
        }
        carried = BTreeSplitNode(path.back().address, path.back().index, std::move(carried));
    }

    // The root has split. It keeps its place, so its lower half moves out too.
    const uint32_t lowerHalf = AllocNode(std::move(nodes_.front()));
    // The old root's halves become the two children of a root with one entry. The tree grows in
    // height only here, which keeps all bottom nodes at the same depth, as BTreeFind expects.
    nodes_.front() = {lowerHalf, {std::move(carried)}};
    ++height_;
    return data;
}

// The node is split at the last entry that starts before the middle of its bytes in use (and 4 more), measured before
// the carried entry goes in, so that a tree made from the same keys is laid out alike by every program that builds it.
// That entry goes up between the halves, unless the carried one belongs just there, and then it goes up itself.
BTreeEntry BTreeBuilder::BTreeSplitNode(uint32_t address, size_t insertAt, BTreeEntry carried) {
    std::vector<BTreeEntry>& entries = NodeAt(address).entries;
    // Ten entries of 100 bytes give 1,000 / 2 + 4 = 504. The entry at index 5 starts at 500 and is
    // the last one below that, so split is 5; without the 4 it would be 4.
    const size_t middle = UsedBytes(NodeAt(address)) / 2 + 4;
    size_t split = 0;
    for (size_t index = 0, start = 0; index < entries.size() && start < middle; start += EntrySize(entries[index++]))
        split = index;

    BTreeEntry rising;
    if (insertAt == split) {
        rising = std::move(carried);
    } else {
        rising = std::move(entries[split]);
        entries.erase(entries.begin() + split);
    }
    // The keys just above the rising entry now come before all others in the upper half, so its
    // old child becomes the leftmost child there.
    BTreeNode upper{rising.child, {std::move_iterator(entries.begin() + split), std::move_iterator(entries.end())}};
    entries.resize(split);
    // The upper half begins behind the entry that rose: with split 5 and insertAt 8, the carried
    // entry goes in at 8 - 5 - 1 = 2.
    if (insertAt < split) entries.insert(entries.begin() + insertAt, std::move(carried));
    else if (insertAt > split) upper.entries.insert(upper.entries.begin() + (insertAt - split - 1), std::move(carried));
    rising.child = AllocNode(std::move(upper));
    return rising;
}

std::string BTreeBuilder::Image() const {
    std::string image;
    AppendNode(image, kRootAddress, nodes_.front());
    AppendU32(image, kNoFreeNode);
    AppendU16(image, static_cast<uint16_t>(height_));
    for (size_t index = 1; index < nodes_.size(); ++index) AppendNode(image, AddressOfNode(index), nodes_[index]);
    return image;
}

bool IsBTreeFile(const File& file) {
    // The height is read first: that succeeds only if the file reaches byte 1,030, so the
    // subtraction cannot wrap around.
    return ReadHeight(file) > 0 && (file.Size() - kFirstNodeAddress) % kNodeSize == 0 && ReadNode(file, kRootAddress);
}

BTreeLookup BTreeFind(const File& file, std::string_view key) {
    uint32_t address = kRootAddress;
    for (int levelsBelow = ReadHeight(file) - 1; levelsBelow >= 0; --levelsBelow) {
        const std::optional<BTreeNode> node = ReadNode(file, address);
        if (!node) break;
        const Position position = SearchNode(*node, key);
        if (position.found) return {BTreeLookup::kFound, node->entries[position.index].data};
        // A key is absent only if the bottom level is reached and has no child there. A child
        // below the bottom level ends the loop, and the outcome is kDamaged.
        if (levelsBelow == 0 && position.child == kNoChild) return {BTreeLookup::kAbsent};
        address = position.child;
    }
    return {BTreeLookup::kDamaged};
}
