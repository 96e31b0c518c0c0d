#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file.h"

// A B-tree from keys to numbers, in a file of 1,024-byte nodes; docs/file-format.md has the layout. A tree is built in
// memory, written once, and from then on only read.

constexpr size_t kMaxKeyLength = 99;

struct BTreeEntry {
    static constexpr uint32_t kNoChild = UINT32_MAX;

    std::string key;
    uint32_t data = 0;
    uint32_t child = kNoChild;  // the subtree of the keys between this one and the next
};

struct BTreeNode {
    uint32_t leftmostChild = BTreeEntry::kNoChild;
    std::vector<BTreeEntry> entries;  // in the order of their keys' bytes
};

class BTreeBuilder {
  public:
    // The data that the key has from now on: `data`, unless the key was there already. A key has up to kMaxKeyLength
    // characters, none of them 0.
    uint32_t BTreeInsertOrFind(std::string_view key, uint32_t data);

    // The bytes of the tree's file.
    std::string Image() const;

  private:
    BTreeNode& NodeAt(uint32_t address);
    uint32_t AllocNode(BTreeNode node);
    BTreeEntry BTreeSplitNode(uint32_t address, size_t insertAt, BTreeEntry carried);

    std::vector<BTreeNode> nodes_{1};  // in the order of the file, the root first
    int height_ = 1;
};

// Whether the file has the shape of a tree.
bool IsBTreeFile(const File& file);

struct BTreeLookup {
    enum Outcome { kFound, kAbsent, kDamaged };
    Outcome outcome;
    uint32_t data = 0;
};

BTreeLookup BTreeFind(const File& file, std::string_view key);
