#pragma once
// The tasks that run under a timed priority boost. A growable array: an entry
// written past its end enlarges it to one and a half times that entry's index
// plus two. Removing an entry moves the last one into its place, so the
// order is not kept. Not locked: the kernel changes it under the KernelLock.

#include <cstdint>

class Task;

class BoostList {
 public:
  BoostList() = default;
  ~BoostList();
  BoostList(const BoostList&) = delete;
  BoostList& operator=(const BoostList&) = delete;

  // Entry i (0..Count() - 1), or null outside.
  Task* At(int32_t index) const;
  int32_t Count() const { return count_; }
  int32_t Capacity() const { return capacity_; }
  bool Contains(const Task* task) const;

  // Adds an entry at the end, growing the array when it is full. False, with
  // nothing changed, when the heap cannot hold the larger array.
  bool Append(Task* task);
  // Removes entry `index`: the last entry takes its place.
  void RemoveAt(int32_t index);
  // Removes the task's entry when it has one.
  void Remove(const Task* task);

 private:
  bool Grow(int32_t index);

  int32_t count_ = 0;
  int32_t capacity_ = 0;
  Task** items_ = nullptr;
};
