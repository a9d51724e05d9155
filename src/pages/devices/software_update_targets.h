#pragma once
// The devices the Software Update page reprograms: one `UpdateTarget` per
// device (its address, progress, state and bar) in an `UpdateTargetArray`.
// The page guards the list with the EventGenerator mutex: its reply
// listener and its drawing both use it.

#include <cstdint>

#include "foundation/localized_text.h"
#include "foundation/ref_ptr.h"
#include "foundation/string.h"
#include "widgets/progress_bar.h"

struct UpdateTarget {
  enum State : int32_t {
    kReady = 0,
    kBusy = 1,          // receiving blocks, or waiting for the command again
    kWindowStored = 2,
    kComplete = 3,      // or already up to date
    kChecksumError = 4,
  };
  // Complete or failed: its replies no longer move it.
  bool Finished() const { return state == kComplete || state == kChecksumError; }

  uint8_t address = 0;
  uint32_t blocks_done = 0;  // the highest block count the device has taken
  uint32_t next_block = 0;   // where its next window starts
  uint32_t device_id = 0;    // the low 32 bits of its NAME
  uint32_t last_heard_ms = 0;
  int32_t state = kReady;
  RefPtr<ProgressBar> bar;
  String name;  // the first target's only; not shown
  const LocalizedText* status = nullptr;
};

// A growable array of target references.
class UpdateTargetArray {
 public:
  int32_t Count() const { return count_; }
  int32_t Capacity() const { return capacity_; }
  // Appends, growing to count + count / 2 + 1 when full; false when the
  // heap refuses.
  bool Append(const RefPtr<UpdateTarget>& target);
  // The reference at i; an i past the end first extends the count to i + 1
  // (the capacity to i + i / 2 + 2 when needed). Null for a negative i or
  // when the heap refuses.
  RefPtr<UpdateTarget>* At(int32_t i);
  // The reference at i, null past the end (no growth).
  RefPtr<UpdateTarget> Get(int32_t i) const;
  // Moves the references into a new block of n slots (n not below the
  // count); false when the heap refuses.
  bool Reserve(int32_t n);
  // Count 0; the references are let go.
  void Clear();

 private:
  RefPtr<RefPtr<UpdateTarget>> slots_;
  int32_t count_ = 0;
  int32_t capacity_ = 0;
};
