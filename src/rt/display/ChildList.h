#pragma once
// The ordered children of a container, built for a crowded layer where play puts shots and
// puffs on top every frame. Children sit in slots; taking one out leaves an empty slot and
// a Fenwick tree over the slots turns a slot into an index and back in O(log n). Adding on
// top, taking out and moving to the top are O(log n) amortised; the slots are packed again
// once half of them are empty, and while none is empty index look-ups are plain array reads.
// With empty slots, walking the indexes one by one (up or down) costs O(1) a step: the last
// look-up is remembered. Inserting or moving anywhere but the top packs the slots and shifts
// them (O(n)).
// Each child keeps its own slot, so the list finds a child's index without a search.
#include <iterator>
#include <memory>
#include <vector>

namespace rt {

class DisplayObject;

class ChildList {
 public:
  using Child = std::shared_ptr<DisplayObject>;

  // Visits the children in order, skipping empty slots.
  class Iterator {
   public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = Child;
    using difference_type = std::ptrdiff_t;
    using pointer = const Child*;
    using reference = const Child&;

    Iterator() = default;
    reference operator*() const { return *at_; }
    pointer operator->() const { return at_; }
    Iterator& operator++() {
      do ++at_;
      while (at_ != end_ && !*at_);
      return *this;
    }
    Iterator& operator--() {
      do --at_;
      while (!*at_);
      return *this;
    }
    bool operator==(const Iterator& o) const { return at_ == o.at_; }

   private:
    friend class ChildList;
    Iterator(const Child* at, const Child* end) : at_(at), end_(end) {}
    const Child* at_ = nullptr;
    const Child* end_ = nullptr;
  };

  ChildList() = default;
  ChildList(const ChildList&) = delete;
  ChildList& operator=(const ChildList&) = delete;

  int size() const { return int(slots_.size()) - holes_; }
  bool empty() const { return size() == 0; }
  // The index must be in 0..size()-1.
  const Child& at(int index) const { return slots_[holes_ ? slotNear(index) : index]; }
  // The child must be in this list.
  int indexOf(const DisplayObject& child) const;

  // index in 0..size(); size() puts the child on top.
  void insert(int index, Child child);
  // Takes the child out of the list and gives it back; it must be in this list.
  Child take(const DisplayObject& child);
  // Moves a child of this list to the index (0..size()-1).
  void move(const DisplayObject& child, int index);
  void swapAt(int indexA, int indexB);

  Iterator begin() const;
  Iterator end() const { return {slots_.data() + slots_.size(), slots_.data() + slots_.size()}; }

 private:
  static int slotIn(const DisplayObject& child);
  int slotOf(int index) const;
  // slotOf, starting from the last look-up when the index is next to it.
  int slotNear(int index) const;
  void forgetLookUp() const { lastIndex_ = -1; }
  void append(Child child);
  Child vacate(int slot);
  void pack();
  void rebuildCounts();
  void addCount(int slot, int delta);

  std::vector<Child> slots_;  // empty slots hold nullptr
  // Fenwick tree over the slots, 1-based: counts_[i] covers the slots (i - lowbit(i), i].
  std::vector<int> counts_{0};
  int holes_ = 0;
  // The last index looked up and its slot; lastIndex_ -1 after any change.
  mutable int lastIndex_ = -1;
  mutable int lastSlot_ = 0;
};

}  // namespace rt
