/*
 * Keeps slots_, counts_, holes_ and each child's childSlot_ in step through every change. Adding
 * on top and taking out update the tree in place; other inserts and moves pack first, so that slot
 * equals index, then shift the slots. Whatever changes the slots also forgets the remembered
 * look-up.
 */
#include "rt/display/ChildList.h"

#include <algorithm>
#include <bit>

#include "rt/display/DisplayObject.h"

namespace rt {
namespace {

// The lowest set bit, which is also the length of tree block i: 12 gives 4.
int lowBit(int i) { return i & -i; }

}  // namespace

int ChildList::slotIn(const DisplayObject& child) { return child.childSlot_; }

int ChildList::indexOf(const DisplayObject& child) const {
  int slot = slotIn(child);
  if (holes_ == 0) return slot;
  int before = 0;
  // Sums the children in the slots before this one: slot 6 adds counts_[6] and counts_[4].
  for (int i = slot; i > 0; i -= lowBit(i)) before += counts_[i];
  return before;
}

// The slot of the index-th child: a descent through the tree, taking each block that holds
// no more children than are still to be skipped.
int ChildList::slotOf(int index) const {
  int at = 0;
  int last = int(slots_.size());
  // Written without a data-dependent branch: the choice at each level is unpredictable.
  for (int step = int(std::bit_floor(slots_.size())); step > 0; step >>= 1) {
    int next = at + step;
    // A block past the end counts as too large, so it is never taken. Example with slots A, empty,
    // B, C and index 1: block 4 holds 3 and is refused, block 2 holds 1 and is skipped, block 3 is
    // refused, giving slot 2, B.
    int count = next <= last ? counts_[next] : index + 1;
    bool skip = count <= index;
    at = skip ? next : at;
    index -= skip ? count : 0;
  }
  return at;
}

int ChildList::slotNear(int index) const {
  int slot;
  if (lastIndex_ >= 0 && index == lastIndex_ + 1) {
    // Needs no bounds test: a valid index guarantees a child further on.
    for (slot = lastSlot_ + 1; !slots_[slot];) ++slot;
  } else if (lastIndex_ >= 0 && index == lastIndex_ - 1) {
    for (slot = lastSlot_ - 1; !slots_[slot];) --slot;
  } else {
    slot = index == lastIndex_ ? lastSlot_ : slotOf(index);
  }
  lastIndex_ = index;
  lastSlot_ = slot;
  return slot;
}

ChildList::Iterator ChildList::begin() const {
  const Child* first = slots_.data();
  const Child* last = first + slots_.size();
  while (first != last && !*first) ++first;
  return {first, last};
}

void ChildList::addCount(int slot, int delta) {
  // Slot s is tree position s + 1; the loop climbs through each block covering it.
  for (int i = slot + 1; i < int(counts_.size()); i += lowBit(i)) counts_[i] += delta;
}

void ChildList::rebuildCounts() {
  counts_.resize(slots_.size() + 1);
  // Valid only without empty slots, when each block holds as many children as its length.
  for (int i = 1; i < int(counts_.size()); ++i) counts_[i] = lowBit(i);
}

void ChildList::append(Child child) {
  forgetLookUp();
  child->childSlot_ = int(slots_.size());
  slots_.push_back(std::move(child));
  // The new block ends at this slot; it sums the blocks that end inside it.
  int i = int(slots_.size());
  int count = 1;
  // For the fourth slot this adds counts_[3] and counts_[2] to the new child.
  for (int j = i - 1; j > i - lowBit(i); j -= lowBit(j)) count += counts_[j];
  counts_.push_back(count);
}

ChildList::Child ChildList::vacate(int slot) {
  forgetLookUp();
  Child child = std::move(slots_[slot]);
  child->childSlot_ = -1;
  if (slot + 1 == int(slots_.size())) {
    // Blocks that end below a slot never cover it, so the tree just loses its last entries.
    slots_.pop_back();
    counts_.pop_back();
    // Dropping trailing empty slots keeps the last slot occupied.
    while (!slots_.empty() && !slots_.back()) {
      slots_.pop_back();
      counts_.pop_back();
      --holes_;
    }
    return child;
  }
  addCount(slot, -1);
  if (2 * ++holes_ > int(slots_.size())) pack();
  return child;
}

void ChildList::pack() {
  forgetLookUp();
  std::erase(slots_, nullptr);
  for (int i = 0; i < int(slots_.size()); ++i) slots_[i]->childSlot_ = i;
  holes_ = 0;
  rebuildCounts();
}

void ChildList::insert(int index, Child child) {
  if (index == size()) return append(std::move(child));
  forgetLookUp();
  if (holes_) pack();
  slots_.insert(slots_.begin() + index, std::move(child));
  for (int i = index; i < int(slots_.size()); ++i) slots_[i]->childSlot_ = i;
  // With no empty slots the existing blocks stay full after the shift, so only the new last block
  // is added.
  counts_.push_back(lowBit(int(slots_.size())));
}

ChildList::Child ChildList::take(const DisplayObject& child) { return vacate(slotIn(child)); }

void ChildList::move(const DisplayObject& child, int index) {
  int from = indexOf(child);
  if (from == index) return;
  if (index == size() - 1) return append(vacate(slotIn(child)));
  forgetLookUp();
  if (holes_) pack();
  auto at = slots_.begin();
  // Moving 1 to 3 turns A B C D into A C D B. All slots stay full, so the tree is unchanged.
  if (from < index) std::rotate(at + from, at + from + 1, at + index + 1);
  else std::rotate(at + index, at + from, at + from + 1);
  for (int i = std::min(from, index); i <= std::max(from, index); ++i) slots_[i]->childSlot_ = i;
}

void ChildList::swapAt(int indexA, int indexB) {
  int a = holes_ ? slotOf(indexA) : indexA;
  int b = holes_ ? slotOf(indexB) : indexB;
  forgetLookUp();
  // Both slots stay occupied, so no count changes.
  std::swap(slots_[a], slots_[b]);
  slots_[a]->childSlot_ = a;
  slots_[b]->childSlot_ = b;
}

}  // namespace rt
