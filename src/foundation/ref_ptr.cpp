#include "foundation/ref_ptr.h"

namespace {

// The count word of a block: just before a single block, one word further
// back for an array block (whose element count sits just before it).
int32_t* CountWord(const void* p) {
  auto* word = const_cast<int32_t*>(static_cast<const int32_t*>(p)) - 1;
  return *word >= 0 ? word - 1 : word;
}

}  // namespace

void AddRef(const void* p) {
  if (!p || !Heap::InArena(p)) return;
  *CountWord(p) -= 1;
}

void Release(const void* p, BlockDeleter deleter) {
  if (!p || !Heap::InArena(p)) {
    KernelLock::Leave();
    return;
  }
  int32_t* count = CountWord(p);
  *count += 1;
  bool unreferenced = *count == -1;
  KernelLock::Leave();
  if (unreferenced) deleter(const_cast<void*>(p));
}

int32_t RefCountWord(const void* p) {
  if (!p || !Heap::InArena(p)) return 0;
  KernelLockGuard lock;
  return *CountWord(p);
}

bool AddRefUnlessUnreferenced(const void* p) {
  if (!p) return false;
  if (!Heap::InArena(p)) return true;
  int32_t* count = CountWord(p);
  if (*count > -2) return false;
  *count -= 1;
  return true;
}

bool ReleaseUnlessLast(const void* p) {
  if (!p || !Heap::InArena(p)) return true;
  int32_t* count = CountWord(p);
  if (*count > -3) return false;
  *count += 1;
  return true;
}
