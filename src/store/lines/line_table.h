#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "store/lines/working_line.h"
#include "store/memory/sub_allocator.h"

// The working line that all locks of one line share.
struct OpenLine : std::enable_shared_from_this<OpenLine> {
    WorkingLine line;
    SubBlockHandle record = 0;  // 0 once the line has been deleted
    int locks = 0;
    bool changed = false;
};

// A lock for reading; false when there is no such line. The working line stays valid for the life of the lock, whatever
// happens to the table: the lock follows its line when others are inserted or deleted, and outlives its deletion.
class LineLock {
  public:
    LineLock() = default;
    explicit LineLock(std::shared_ptr<OpenLine> open);
    LineLock(LineLock&&) = default;
    // The last lock stores what a nested LockedLine changed, which can run out of memory.
    ~LineLock() noexcept(false) { ReleaseLine(); }

    explicit operator bool() const { return bool(open_); }
    const WorkingLine& operator*() const { return open_->line; }
    const WorkingLine* operator->() const { return &open_->line; }

    // Ends the lock early, without asking for the line to be stored.
    void ReleaseLine();

  protected:
    std::shared_ptr<OpenLine> open_;
    int unwinding_ = std::uncaught_exceptions();
};

// A lock for writing. The changes are stored when the last lock of the line ends, unless an Unwind ends it.
class LockedLine : public LineLock {
  public:
    using LineLock::LineLock;
    LockedLine(LockedLine&&) = default;
    ~LockedLine() noexcept(false) { UnlockLine(); }

    WorkingLine& operator*() const { return open_->line; }
    WorkingLine* operator->() const { return &open_->line; }

    // Ends the lock early. ReleaseLine does so too, and drops all changes but the height.
    void UnlockLine();
};

// Numbered lines, kept compactly in the sub-allocator. A slot may be empty. Whatever is refused changes nothing.
class LineTable {
  public:
    explicit LineTable(int capacity) : capacity_(capacity) {}
    ~LineTable();
    LineTable(const LineTable&) = delete;
    LineTable& operator=(const LineTable&) = delete;

    // One more than the last slot that was filled.
    int Count() const { return static_cast<int>(slots_.size()); }
    bool Has(int index) const { return index >= 0 && index < Count() && slots_[index] != 0; }

    bool Fill(int index, const LineView& line);    // an empty slot
    bool Insert(int index, const LineView& line);  // moves the later lines on
    bool Erase(int index);                         // moves them back
    void Clear();

    // Copies no text. Good until that line is changed, unlocked or deleted; empty when there is no such line.
    LineView View(int index) const;

    LineLock Read(int index) { return LineLock(Open(index)); }
    LockedLine Lock(int index) { return LockedLine(Open(index)); }

  private:
    std::shared_ptr<OpenLine> Open(int index);
    void DropVoidHandles();

    std::vector<SubBlockHandle> slots_;
    int capacity_;
    int generation_ = 0;  // of the allocator, when the handles were given out
};
